#include "platform/named_mutex.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace platform {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kGlobalPrefix = "Global\\";
constexpr std::string_view kLocalPrefix = "Local\\";

// Creates the folder when missing and accepts it only when it is a real folder
// (not a link); a per-user folder must also belong to the user and be private.
bool EnsureLockFolder(const fs::path& folder, bool global) {
  const mode_t mode = global ? 01777 : 0700;
  if (::mkdir(folder.c_str(), mode) == 0) {
    if (global)
      ::chmod(folder.c_str(), mode);  // the umask must not narrow a shared folder
  } else if (errno != EEXIST) {
    return false;
  }
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    return false;
  if (!global && (info.st_uid != ::getuid() || (info.st_mode & 077) != 0))
    return false;
  return true;
}

int FlockRetrying(int fd, int operation) {
  int result;
  do {
    result = ::flock(fd, operation);
  } while (result != 0 && errno == EINTR);
  return result;
}

}  // namespace

fs::path NamedMutexFolder(bool global) {
  if (global)
    return "/tmp/qrm910-global";
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime)
    return fs::path(runtime) / "qrm910";
  return "/tmp/qrm910-" + std::to_string(::getuid());
}

std::unique_ptr<NamedMutex> NamedMutex::Open(std::string_view name) {
  bool global = false;
  if (name.starts_with(kGlobalPrefix)) {
    global = true;
    name.remove_prefix(kGlobalPrefix.size());
  } else if (name.starts_with(kLocalPrefix)) {
    name.remove_prefix(kLocalPrefix.size());
  }
  if (name.empty() || name == "." || name == ".." ||
      name.find_first_of("/\\") != std::string_view::npos ||
      name.find('\0') != std::string_view::npos)
    return nullptr;

  const fs::path folder = NamedMutexFolder(global);
  if (!EnsureLockFolder(folder, global))
    return nullptr;
  const fs::path lockFile = folder / std::string(name);
  // flock needs no write access, so a global lock file that another user
  // created (readable to all after the umask) can still be locked. An existing
  // file is opened without O_CREAT: in a sticky folder with
  // fs.protected_regular set, O_CREAT on another user's file is refused.
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 3; ++attempt) {
    fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0 || errno != ENOENT)
      break;
    fd = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                global ? 0644 : 0600);
    if (fd < 0 && errno != EEXIST)
      break;
  }
  if (fd < 0)
    return nullptr;
  return std::make_unique<NamedMutex>(Key{}, fd, lockFile);
}

NamedMutex::NamedMutex(Key, int fd, fs::path lockFile) : fd_(fd), lockFile_(std::move(lockFile)) {}

NamedMutex::~NamedMutex() {
  ::close(fd_);
}

void NamedMutex::lock() {
  inProcess_.lock();
  FlockRetrying(fd_, LOCK_EX);
}

bool NamedMutex::try_lock() {
  if (!inProcess_.try_lock())
    return false;
  if (FlockRetrying(fd_, LOCK_EX | LOCK_NB) != 0) {
    inProcess_.unlock();
    return false;
  }
  return true;
}

void NamedMutex::unlock() {
  FlockRetrying(fd_, LOCK_UN);
  inProcess_.unlock();
}

}  // namespace platform
