#pragma once
// A communicator folder in a temporary folder (with Log/ and TMP/), a command
// session on the scripted library, and helpers to load and run command files.

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "communicator/command_session.h"
#include "communicator/tests/scripted_library.h"
#include "platform/named_mutex.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"

namespace communicator_testing {

// Keeps the worker's reports.
class RecordingObserver : public communicator::SessionObserver {
 public:
  void ShowPeer(communicator::LinkMode mode, std::string peer) override;
  void SessionDone(int result) override;
  std::vector<std::string> Reports();

 private:
  std::mutex mutex_;
  std::vector<std::string> reports_;  // "peer <mode> <text>", "done <result>"
};

class SessionFixture {
 public:
  SessionFixture();
  ~SessionFixture();

  const testing_support::TempDir& dir() const { return dir_; }
  std::filesystem::path communicatorDir() const { return dir_ / "Communicator/"; }
  LibraryState& library() { return *library_; }
  communicator::CommandSession& session();

  // Writes the command file and loads it.
  int Load(std::string_view commandText);
  // Runs the loaded file on the worker thread and waits; the mapped result.
  int Run();
  RecordingObserver& observer() { return observer_; }

  std::vector<std::string> OwnLogLines() const;
  // The names in Communicator/TMP/.
  std::vector<std::string> TempEntries() const;

 private:
  testing_support::TempDir dir_;
  testing_support::ScopedEnv tmp_{"TMP", std::nullopt};
  std::shared_ptr<LibraryState> library_ = std::make_shared<LibraryState>();
  std::unique_ptr<platform::NamedMutex> lock_;
  std::unique_ptr<communicator::CommandSession> session_;
  RecordingObserver observer_;
};

// count records of 24 bytes (the fields 10 and 14 of the tests' layout
// header) as hexadecimal text, their bytes varied by seed.
std::string HexRecords(std::size_t count, int seed);

// The lines of a text with CR LF line ends (the last line end required).
std::vector<std::string> CrLfLines(std::string_view text);

}  // namespace communicator_testing
