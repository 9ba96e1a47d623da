/*
 * Starts programs with posix_spawnp from an argument vector, tracks their end, and opens documents
 * through xdg-open. ChildProcess holds a pid until its exit code is stored. After that, HasEnded
 * and Wait return without calling waitpid again. A move hands the pid over. Dropping a child that
 * was never reaped hands it to a detached waiting thread.
 */
#include "platform/process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

#include "platform/hex.h"
#include "platform/paths.h"

// Passed to posix_spawnp, so the child inherits this process's environment.
extern char** environ;

namespace platform {
namespace fs = std::filesystem;

namespace {

class SpawnActions {
 public:
  // ok_ records whether init succeeded. The destructor and ChangeFolder both check it, so an
  // uninitialized actions object is never used or destroyed.
  SpawnActions() { ok_ = posix_spawn_file_actions_init(&actions_) == 0; }
  ~SpawnActions() {
    if (ok_)
      posix_spawn_file_actions_destroy(&actions_);
  }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;

  bool ChangeFolder(const fs::path& folder) {
    return ok_ && posix_spawn_file_actions_addchdir_np(&actions_, folder.c_str()) == 0;
  }
  bool ok() const { return ok_; }
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
  bool ok_ = false;
};

// A normal exit gives its code and a signal gives -1. Other states give nullopt, which the callers
// turn into -1.
std::optional<int> DecodeStatus(int status) {
  if (WIFEXITED(status))
    return WEXITSTATUS(status);
  if (WIFSIGNALED(status))
    return -1;
  return std::nullopt;
}

}  // namespace

std::optional<ChildProcess> ChildProcess::Start(const fs::path& program,
                                                const std::vector<std::string>& arguments,
                                                const fs::path& workingFolder) {
  SpawnActions actions;
  if (!actions.ok())
    return std::nullopt;
  if (!workingFolder.empty() && !actions.ChangeFolder(workingFolder))
    return std::nullopt;

  std::vector<std::string> argv;
  argv.reserve(arguments.size() + 1);
  argv.push_back(program.string());
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  // The pointers are taken only after argv is complete, so no later growth of argv can move the
  // strings under them.
  std::vector<char*> pointers;
  for (std::string& argument : argv)
    pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  pid_t pid = -1;
  const int rc =
      posix_spawnp(&pid, program.c_str(), actions.get(), nullptr, pointers.data(), environ);
  if (rc != 0)
    return std::nullopt;
  return ChildProcess(pid);
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(other.pid_), exitCode_(other.exitCode_) {
  // The source is left with -1, so its destructor and Release do nothing.
  other.pid_ = -1;
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
  if (this != &other) {
    Release();
    pid_ = other.pid_;
    exitCode_ = other.exitCode_;
    other.pid_ = -1;
  }
  return *this;
}

ChildProcess::~ChildProcess() {
  Release();
}

void ChildProcess::Release() {
  // Only a child that was never reaped is waited for. The thread captures the pid by value because
  // this object is gone by the time it runs.
  if (pid_ > 0 && !exitCode_) {
    // Reap it when it ends, so that no zombie stays behind.
    std::thread([pid = pid_] {
      int status = 0;
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  }
  pid_ = -1;
}

bool ChildProcess::HasEnded() {
  if (exitCode_ || pid_ <= 0)
    return true;
  int status = 0;
  pid_t rc;
  do {
    rc = waitpid(pid_, &status, WNOHANG);
  } while (rc < 0 && errno == EINTR);
  if (rc == 0)
    return false;
  // When waitpid returns -1 for any error except EINTR, -1 is stored, so the process counts as
  // ended and waitpid is not called for it again.
  exitCode_ = rc == pid_ ? DecodeStatus(status).value_or(-1) : -1;
  return true;
}

void ChildProcess::Wait() {
  if (exitCode_ || pid_ <= 0)
    return;
  int status = 0;
  pid_t rc;
  do {
    rc = waitpid(pid_, &status, 0);
  } while (rc < 0 && errno == EINTR);
  exitCode_ = rc == pid_ ? DecodeStatus(status).value_or(-1) : -1;
}

ShellOpening ShellOpen(const fs::path& target, const fs::path& workingFolder) {
  std::error_code ec;
  // Found without regard to letter case, as every file the suite opens.
  const fs::path existing = ResolveCase(target);
  if (existing.empty() || !fs::exists(existing, ec))
    return {std::nullopt, OpenFailure::kMissing};
  // A working folder that is gone does not keep the document from opening.
  const fs::path resolvedFolder = ResolveCase(workingFolder);
  // is_directory is false for an empty or missing folder. The empty path then makes the child
  // start in this process's folder.
  const fs::path folder = fs::is_directory(resolvedFolder, ec) ? resolvedFolder : fs::path();
  std::optional<ChildProcess> opener = ChildProcess::Start("xdg-open", {FileUrl(existing)}, folder);
  if (!opener)
    return {std::nullopt, OpenFailure::kNoOpener};
  return {std::move(opener), std::nullopt};
}

// The default case also covers -1, which a process ended by a signal stores.
std::optional<OpenFailure> OpenFailureOfExit(int exitCode) {
  // xdg-open's exit codes: 2 a file does not exist, 3 no program for the
  // type ("a required tool could not be found"), 1 and 4 other failures.
  switch (exitCode) {
    case 0:
      return std::nullopt;
    case 2:
      return OpenFailure::kMissing;
    case 3:
      return OpenFailure::kNoProgram;
    default:
      return OpenFailure::kFailed;
  }
}

std::string FileUrl(const fs::path& path) {
  std::error_code ec;
  const std::string absolute = fs::absolute(path, ec).lexically_normal().string();
  std::string url = "file://";
  for (const char c : absolute) {
    const auto byte = static_cast<unsigned char>(c);
    const bool kept = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                      (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' ||
                      c == '~' || c == '/';
    if (kept) {
      url.push_back(c);
    } else {
      char hex[2];
      PutUpperHexByte(byte, hex);
      url.push_back('%');
      url.append(hex, 2);
    }
  }
  return url;
}

}  // namespace platform
