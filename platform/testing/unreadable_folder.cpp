#include "platform/testing/unreadable_folder.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <utility>

namespace testing_support {

namespace {

// The capabilities with which root reads any folder.
constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// Takes the overrides out of the calling thread's effective capabilities, or
// puts back those it is permitted; false when the set could not be changed.
bool SetOverrides(bool on) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (syscall(SYS_capget, &header, data) != 0)
    return false;
  if (on)
    data[0].effective |= kOverrides & data[0].permitted;
  else
    data[0].effective &= ~kOverrides;
  return syscall(SYS_capset, &header, data) == 0;
}

bool CanOpen(const std::filesystem::path& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return false;
  close(fd);
  return true;
}

}  // namespace

ScopedUnreadableFolder::ScopedUnreadableFolder(std::filesystem::path folder)
    : folder_(std::move(folder)) {
  struct stat status {};
  if (stat(folder_.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
    return;
  mode_ = status.st_mode & 07777;
  chmodded_ = chmod(folder_.c_str(), (mode_ & ~static_cast<mode_t>(0444)) | 0300) == 0;
  if (chmodded_ && CanOpen(folder_) && geteuid() == 0)
    capabilitiesDropped_ = SetOverrides(false);
  unreadable_ = chmodded_ && !CanOpen(folder_);
}

ScopedUnreadableFolder::~ScopedUnreadableFolder() {
  if (capabilitiesDropped_)
    SetOverrides(true);
  if (chmodded_)
    chmod(folder_.c_str(), mode_);
}

}  // namespace testing_support
