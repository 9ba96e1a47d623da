#pragma once
// One run of the communicator: the tool has written its command file, starts
// the communicator on it, waits for it to end and reads the number it left in
// its result file. Each failure is shown to the user here.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/file_failure.h"
#include "tool_common/process_wait.h"
#include "tool_common/text_catalogue.h"
#include "tool_common/tool_paths.h"
#include "tool_common/ui_services.h"

namespace tool {

// The result codes the tools tell apart.
inline constexpr int16_t kRunSucceeded = 151;
inline constexpr int16_t kRunCancelled = 113;
inline constexpr int16_t kUsbOpenFailed = 85;

// The number in a result file: one decimal integer that fits 16 bits, with
// blanks and line ends around it. Nullopt for a missing file or other text.
std::optional<int16_t> ReadResultCode(const std::filesystem::path& resultFile);

// The paths, the catalogue, the services and the waiter outlive the run.
class CommunicatorRun {
 public:
  CommunicatorRun(const ToolPaths& paths, const TextCatalogue& catalogue, UiServices& ui,
                  ProcessWaiter& waiter);

  // <CommunicatorDir>communicator, <TempDir><command file name> and
  // <CommunicatorDir>error.txt.
  std::filesystem::path ProgramPath() const;
  std::filesystem::path CommandFilePath() const;
  std::filesystem::path ResultFilePath() const;

  // RunCommunicator: true only when the communicator ran and reported 151.
  // Under the hourglass: the old result file deleted, the communicator started
  // and waited for; then its result checked. A start failure shows message 1
  // of the communication kind followed by the program's path. An old result
  // file that cannot be deleted, or anything else under the result file's
  // name (a folder, a named pipe, a socket, a device file), which is left as
  // it is, starts no run: the user is told, the entry named as it is on disk
  // (and what it is). While a run is under way a second call starts nothing
  // and gives false.
  bool RunCommunicator();
  // DeleteResultFile: every case variant of the result file ("ERROR.TXT"
  // too, which the communicator would find), so that an old result cannot be
  // taken for the new one; the first entry still under the name and why
  // (one that is no file is never removed), nullopt when none is.
  std::optional<platform::FileFailure> DeleteResultFile() const;
  // StartCommunicatorAndWait: started with "/p" and the command file's path
  // and waited for; false when it could not be started.
  bool StartCommunicatorAndWait();
  // CheckCommunicatorResult: 151 true; 113 false without a message; 85 message
  // 2; any other number, or no result file, message 3.
  bool CheckCommunicatorResult();
  // DeleteCommandFile: before a new command file is written.
  void DeleteCommandFile() const;
  // ShowCommandFileFailure: the command file could not be written, so no run
  // starts: the user is told, the file named and, where failure knows it,
  // why (an entry in the way, such as a named pipe, as what it is).
  void ShowCommandFileFailure(const platform::FileFailure& failure) const;

 private:
  void ShowError(std::string text);

  const ToolPaths& paths_;
  const TextCatalogue& catalogue_;
  UiServices& ui_;
  ProcessWaiter& waiter_;
  bool running_ = false;
};

}  // namespace tool
