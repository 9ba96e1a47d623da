/*
 * Drives one communicator process, from opening the log lock to the exit code. RunApplication
 * opens the shared log lock, builds the CommandSession and feeds it the link timings before it
 * looks at the arguments. It then parses the command line. A usable command line goes to
 * RunCommandFile, which loads the command file, shows the progress dialog over the session and
 * joins the worker. Only a quiet run turns the session's last result into a result file.
 */
#include "communicator/application.h"

#include <system_error>

#include "communicator/command_line.h"
#include "communicator/command_session.h"
#include "communicator/job_log.h"
#include "communicator/result_codes.h"
#include "communicator/result_file.h"
#include "platform/named_mutex.h"
#include "platform/paths.h"
#include "platform/single_instance.h"

namespace communicator {
namespace fs = std::filesystem;
namespace {

fs::path DefaultResultFile(const fs::path& communicatorDir) {
  return platform::ResolveCase(communicatorDir / "error.txt");
}

// An explicit result file is used exactly as given; only the default error.txt in the communicator
// folder is looked up through ResolveCase.
fs::path ResultPath(const fs::path& communicatorDir, const std::optional<std::string>& given) {
  return given ? fs::path(*given) : DefaultResultFile(communicatorDir);
}

int RunCommandFile(CommandSession& session, const CommandLine& line,
                   const fs::path& communicatorDir, CommunicatorUi& ui) {
  const bool quiet = IsQuietRun(line.options);
  ProgressLogic logic(platform::ResolveCase(communicatorDir / "msgdat" / "message.dat"), !quiet,
                      !HidesCancel(line.options));
  const int loaded = session.LoadCommandFile(fs::path(*line.commandFile));
  // A load failure (1 for bad content, 2 for unreadable) shows the table's message for that code
  // when there is one, and writes no result file, quiet or not.
  if (loaded != kLoadOk) {
    if (const auto message = logic.MessageFor(loaded))
      ui.ShowMessage(*message);
    return -1;
  }
  logic.SetSession(&session);
  ui.RunProgressDialog(logic);
  // The dialog may close before the worker ends; joining here makes GetLastResult read the final
  // result.
  session.Wait();
  if (!quiet)
    return 0;
  return WriteResultFile(session.GetLastResult(), ResultPath(communicatorDir, line.resultFile))
             ? 0
             : -1;
}

}  // namespace

fs::path ProgramFolder() {
  std::error_code ec;
  // /proc/self/exe is the Linux link to the running executable; any error reading it falls back to
  // the current folder.
  const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
  if (ec || !executable.has_parent_path())
    return "./";
  // Appending an empty element adds the trailing separator: /opt/app/comm gives /opt/app/.
  return executable.parent_path() / "";
}

int RunApplication(const std::vector<std::string>& arguments, const fs::path& communicatorDir,
                   std::unique_ptr<PortwireLibrary> library, CommunicatorUi& ui) {
  // Several communicators may run at once; the lock only serialises their logs.
  const auto logLock = platform::NamedMutex::Open(platform::InstanceMutexName(kLogLockBase));
  // logLock is declared before the session, so it is destroyed after it and outlives the borrowed
  // pointer.
  CommandSession session(communicatorDir, std::move(library), logLock.get());
  session.ReadSettings(platform::ResolveCase(communicatorDir / "porvent.ini"));
  // Even with no arguments, the library has been started and the settings read; the session's
  // destructor ends the library on return.
  if (arguments.empty())
    return 0;

  const CommandLine line = ParseCommandLine(arguments);
  // Three or more plain arguments, options over 63 bytes, or options alone write 180 to the given
  // or default result file; the exit code stays 0.
  if (line.bad || !line.commandFile) {
    WriteResultFile(kResultBadRun, ResultPath(communicatorDir, line.resultFile));
    return 0;
  }
  // The -1 from a failed load is dropped: the outcome reaches the caller only through the message
  // box, the dialog or the result file.
  RunCommandFile(session, line, communicatorDir, ui);
  return 0;
}

}  // namespace communicator
