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

// Opens a document with the desktop's "open" verb (xdg-open), not waiting for
// the viewer. False when xdg-open could not be started; what the viewer does
// with the document is not reported.
bool ShellOpen(const std::filesystem::path& document,
               const std::filesystem::path& workingFolder = {});

// A folder's absolute path as a "file://" URL, every byte outside the
// unreserved characters and "/" percent-encoded.
std::string FolderUrl(const std::filesystem::path& folder);

// Opens a folder in the desktop's file manager (xdg-open on its "file://"
// URL, so that no handler can take it for an option or a web address); the
// started xdg-open, which callers may leave to run. Nullopt, starting
// nothing, when the path names no existing folder; nullopt too when xdg-open
// could not be started.
std::optional<ChildProcess> ExploreFolder(const std::filesystem::path& folder);

}  // namespace platform
