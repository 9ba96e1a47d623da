/*
 * Sets a regular file's mode to 0200 and, when the chmod failed or left the file readable, drops
 * CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH from the calling thread's effective set; the destructor
 * puts back the capabilities first and the saved mode after, each only if it was changed.
 */
#include "platform/testing/unreadable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace testing_support {

namespace {

bool CanRead(const std::filesystem::path& file) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  close(fd);
  return true;
}

// The calling thread's own capabilities (pid 0), not the process's.
__user_cap_header_struct ThisThread() {
  return {_LINUX_CAPABILITY_VERSION_3, 0};
}

}  // namespace

ScopedUnreadableFile::ScopedUnreadableFile(std::filesystem::path file) : file_(std::move(file)) {
  struct stat status {};
  if (stat(file_.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
    return;
  mode_ = status.st_mode & 07777;
  chmodded_ = chmod(file_.c_str(), 0200) == 0;
  // When the mode alone stops reads, the capabilities are left untouched.
  if (chmodded_ && !CanRead(file_)) {
    unreadable_ = true;
    return;
  }
  __user_cap_header_struct header = ThisThread();
  if (syscall(SYS_capget, &header, capabilities_) != 0)
    return;
  __user_cap_data_struct lowered[_LINUX_CAPABILITY_U32S_3];
  std::copy(std::begin(capabilities_), std::end(capabilities_), std::begin(lowered));
  // Both capabilities sit in the first 32-bit word, so only lowered[0] changes.
  lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
  header = ThisThread();
  capabilitiesSetAside_ = syscall(SYS_capset, &header, lowered) == 0;
  // A file still readable after both steps leaves unreadable_ false.
  unreadable_ = capabilitiesSetAside_ && !CanRead(file_);
}

ScopedUnreadableFile::~ScopedUnreadableFile() {
  if (capabilitiesSetAside_) {
    __user_cap_header_struct header = ThisThread();
    syscall(SYS_capset, &header, capabilities_);
  }
  if (chmodded_)
    chmod(file_.c_str(), mode_);
}

}  // namespace testing_support
