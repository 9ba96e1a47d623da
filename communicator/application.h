#pragma once
// The communicator's start-up: one command file per process. It makes the log
// lock, the command session (which starts the link library) and reads the link
// timings, then reads the command line, loads the command file, runs it inside
// the progress dialog and, in a quiet run, writes the result file. Bad
// arguments write 180; a command file that cannot be loaded writes nothing.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "communicator/portwire_library.h"
#include "communicator/progress_logic.h"
#include "communicator/result_messages.h"

namespace communicator {

// The windows of a run.
class CommunicatorUi {
 public:
  virtual ~CommunicatorUi() = default;
  // A message box without an owner window (loading failures).
  virtual void ShowMessage(const ResultMessage& message) = 0;
  // Shows the progress dialog modally; returns when it has closed.
  virtual void RunProgressDialog(ProgressLogic& logic) = 0;
};

// The folder of the running program with a trailing separator, or "./" when
// the program's path cannot be read.
std::filesystem::path ProgramFolder();

// arguments are those after the program path. Returns the process's exit code (0).
int RunApplication(const std::vector<std::string>& arguments,
                   const std::filesystem::path& communicatorDir,
                   std::unique_ptr<PortwireLibrary> library, CommunicatorUi& ui);

}  // namespace communicator
