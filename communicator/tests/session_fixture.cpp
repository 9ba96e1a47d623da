/*
 * Sets up a temporary communicator folder and builds the CommandSession on demand over a
 * ScriptedLibrary that shares library_, so tests can script the library before the first call to
 * session(). Load, Run and the log and TMP readers all go through that one session.
 * RecordingObserver turns the worker's reports into text lines under a mutex. HexRecords and
 * CrLfLines build and split the test data.
 */
#include "communicator/tests/session_fixture.h"

#include <algorithm>

namespace communicator_testing {
namespace fs = std::filesystem;

void RecordingObserver::ShowPeer(communicator::LinkMode mode, std::string peer) {
  std::lock_guard<std::mutex> held(mutex_);
  // The mode is written as its number: a USB run reports "peer 2 " with an empty peer, and a
  // serial one "peer 0 000012".
  reports_.push_back("peer " + std::to_string(static_cast<int>(mode)) + " " + peer);
}

void RecordingObserver::SessionDone(int result) {
  std::lock_guard<std::mutex> held(mutex_);
  reports_.push_back("done " + std::to_string(result));
}

std::vector<std::string> RecordingObserver::Reports() {
  std::lock_guard<std::mutex> held(mutex_);
  return reports_;
}

SessionFixture::SessionFixture() {
  dir_.MakeFolder("Communicator/Log");
  dir_.MakeFolder("Communicator/TMP");
  // The fixture keeps ownership of this mutex; the session receives only its raw pointer.
  lock_ = platform::NamedMutex::Open("communicator_tests");
}

SessionFixture::~SessionFixture() = default;

communicator::CommandSession& SessionFixture::session() {
  // The session is built on first use, over a fresh ScriptedLibrary that shares library_ with
  // library().
  if (!session_)
    session_ = std::make_unique<communicator::CommandSession>(
        communicatorDir(), std::make_unique<ScriptedLibrary>(library_), lock_.get());
  return *session_;
}

int SessionFixture::Load(std::string_view commandText) {
  // The command file is written as COMMAND1.CMD in the temporary folder's root before it is
  // loaded.
  return session().LoadCommandFile(dir_.Write("COMMAND1.CMD", commandText));
}

int SessionFixture::Run() {
  session().Start(&observer_);
  session().Wait();
  return session().GetLastResult();
}

std::vector<std::string> SessionFixture::OwnLogLines() const {
  // A missing pw.log means no job was logged, which tests read as no lines.
  if (!dir_.Exists("Communicator/Log/pw.log"))
    return {};
  return CrLfLines(dir_.Read("Communicator/Log/pw.log"));
}

std::vector<std::string> SessionFixture::TempEntries() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir_ / "Communicator/TMP"))
    names.push_back(entry.path().filename().string());
  // Directory iteration order is unspecified, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  return names;
}

std::string HexRecords(std::size_t count, int seed) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  // There are count * 24 bytes, each written as two hex digits. Byte i is (i * 13 + seed * 29) &
  // 0xFF; with seed 1 the first byte is 29, written as "1D".
  for (std::size_t i = 0; i < count * 24; ++i) {
    const unsigned byte = (i * 13 + static_cast<unsigned>(seed) * 29) & 0xFF;
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

std::vector<std::string> CrLfLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find("\r\n");
    if (end == std::string_view::npos) {
      // A last piece with no CR LF is kept with a marker, so a comparison shows the missing line
      // end.
      lines.push_back(std::string(text) + "<no CR LF>");
      break;
    }
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 2);
  }
  return lines;
}

}  // namespace communicator_testing
