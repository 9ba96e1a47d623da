/*
 * Changes an entry's permission bits and the calling thread's effective capabilities for one
 * scope, each undone by its destructor only when it took effect; ScopedUnreadableEntry chains the
 * two and drops the capabilities only when the new bits alone still let this process open the
 * entry.
 */
#include "platform/testing/permission_scopes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace testing_support {

namespace {

// The calling thread's own capabilities (pid 0), not the process's.
__user_cap_header_struct ThisThread() {
  return {_LINUX_CAPABILITY_VERSION_3, 0};
}

bool CanOpen(const std::filesystem::path& entry, mode_t type) {
  const int fd = open(entry.c_str(), O_RDONLY | O_CLOEXEC | (type == S_IFDIR ? O_DIRECTORY : 0));
  if (fd < 0)
    return false;
  close(fd);
  return true;
}

}  // namespace

ScopedPermissionBits::ScopedPermissionBits(std::filesystem::path entry, mode_t type, mode_t removed,
                                           mode_t added)
    : entry_(std::move(entry)) {
  struct stat status {};
  if (stat(entry_.c_str(), &status) != 0 || (status.st_mode & S_IFMT) != type)
    return;
  // Permission, set-id and sticky bits are kept, so the destructor puts them all back.
  mode_ = status.st_mode & 07777;
  // For a folder of 0755 with removed 0444 and added 0300, the new mode is (0755 & ~0444) | 0300 =
  // 0311.
  changed_ = chmod(entry_.c_str(), (mode_ & ~removed) | added) == 0;
}

ScopedPermissionBits::~ScopedPermissionBits() {
  if (changed_)
    chmod(entry_.c_str(), mode_);
}

ScopedWithoutPermissionOverrides::ScopedWithoutPermissionOverrides() {
  __user_cap_header_struct header = ThisThread();
  if (syscall(SYS_capget, &header, saved_) != 0)
    return;
  __user_cap_data_struct lowered[_LINUX_CAPABILITY_U32S_3];
  std::copy(std::begin(saved_), std::end(saved_), std::begin(lowered));
  // Both capabilities are below 32, so only the first word's effective set changes; the permitted
  // set stays, which lets the destructor raise them again.
  lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
  header = ThisThread();
  setAside_ = syscall(SYS_capset, &header, lowered) == 0;
}

ScopedWithoutPermissionOverrides::~ScopedWithoutPermissionOverrides() {
  if (!setAside_)
    return;
  __user_cap_header_struct header = ThisThread();
  syscall(SYS_capset, &header, saved_);
}

// entry_ is declared before bits_, so it is already moved in when bits_ is built from it.
ScopedUnreadableEntry::ScopedUnreadableEntry(std::filesystem::path entry, mode_t type,
                                             mode_t removed, mode_t added)
    : entry_(std::move(entry)), bits_(entry_, type, removed, added) {
  if (!bits_.changed())
    return;
  // Still openable means the bits alone do not stop this process (root); overrides_ is declared
  // after bits_, so the capabilities come back before the bits do.
  if (CanOpen(entry_, type))
    overrides_.emplace();
  unreadable_ = !CanOpen(entry_, type);
}

}  // namespace testing_support
