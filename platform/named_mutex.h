#pragma once
// Named mutexes: a lock that every process of the user (or, for names
// starting "Global\", of every user) finds by its name. Each is an flock()ed
// lock file with an in-process mutex beside it, so threads of one process
// exclude each other as well as other processes.

#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>

namespace platform {

class NamedMutex {
 public:
  // Opens the mutex of this name, creating its lock file when needed. Null when
  // the name is empty or holds a path separator (beyond the "Global\" or
  // "Local\" prefix), or when the lock file cannot be made.
  static std::unique_ptr<NamedMutex> Open(std::string_view name);

  struct Key {  // only Open makes mutexes
   private:
    Key() = default;
    friend class NamedMutex;
  };
  NamedMutex(Key, int fd, std::filesystem::path lockFile);

  ~NamedMutex();
  NamedMutex(const NamedMutex&) = delete;
  NamedMutex& operator=(const NamedMutex&) = delete;

  // Lockable, so std::lock_guard and std::unique_lock work on it.
  void lock();
  bool try_lock();
  void unlock();

  const std::filesystem::path& lockFile() const { return lockFile_; }

 private:
  int fd_;
  std::filesystem::path lockFile_;
  std::mutex inProcess_;
};

using NamedMutexLock = std::lock_guard<NamedMutex>;

// Where the lock files of a name live: $XDG_RUNTIME_DIR/qrm910/ (else
// /tmp/qrm910-<uid>/), or /tmp/qrm910-global/ for "Global\" names.
std::filesystem::path NamedMutexFolder(bool global);

}  // namespace platform
