#pragma once
// Child processes started from an argument vector (never through a shell), and
// the shell's "open" verb (xdg-open).

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class ChildProcess {
 public:
  // Starts program with arguments (argv[1] on) in workingFolder (empty: this
  // process's folder). A program name without "/" is searched in PATH.
  // Nullopt when the program cannot be started.
  static std::optional<ChildProcess> Start(const std::filesystem::path& program,
                                           const std::vector<std::string>& arguments,
                                           const std::filesystem::path& workingFolder = {});

  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&& other) noexcept;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // A process still running is left to run and reaped in the background.
  ~ChildProcess();

  pid_t id() const { return pid_; }

  // Polls with a zero time-out: true once the process has ended.
  bool HasEnded();
  // Blocks until the process has ended.
  void Wait();
  // The exit code once ended; -1 when a signal ended it.
  std::optional<int> ExitCode() const { return exitCode_; }

 private:
  explicit ChildProcess(pid_t pid) : pid_(pid) {}
  void Release();

  pid_t pid_ = -1;
  std::optional<int> exitCode_;
};

// Why the desktop's "open" verb could not open a file or folder.
enum class OpenFailure {
  kMissing,    // the file or folder does not exist
  kNoOpener,   // xdg-open could not be started (xdg-utils is not installed)
  kNoProgram,  // xdg-open found no program for the file's type
  kFailed,     // xdg-open or the program it started failed
};

// A started open verb, or why nothing was started.
struct ShellOpening {
  std::optional<ChildProcess> opener;  // the running xdg-open
  std::optional<OpenFailure> failure;  // set when nothing was started
};

// Opens an existing file or folder (its name found without regard to letter
// case) with the desktop's "open" verb: xdg-open on its "file://" URL (so that no handler takes it
// for an option or a web address), started in workingFolder (empty: this process's folder) and not
// waited for. Callers may watch the opener's end (OpenFailureOfExit) or leave
// it to run.
ShellOpening ShellOpen(const std::filesystem::path& target,
                       const std::filesystem::path& workingFolder = {});

// What the exit code of an ended xdg-open says: nullopt for success.
std::optional<OpenFailure> OpenFailureOfExit(int exitCode);

// A path's absolute form as a "file://" URL, every byte outside the
// unreserved characters and "/" percent-encoded.
std::string FileUrl(const std::filesystem::path& path);

}  // namespace platform
