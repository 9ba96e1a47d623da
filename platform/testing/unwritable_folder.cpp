#include "platform/testing/unwritable_folder.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace testing_support {

namespace {

// Whether a new file can be made in the folder (it is removed again).
bool CanCreateFileIn(const std::filesystem::path& folder) {
  const std::string probe = (folder / ".write-probe").string();
  const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0)
    return false;
  close(fd);
  unlink(probe.c_str());
  return true;
}

}  // namespace

ScopedUnwritableFolder::ScopedUnwritableFolder(std::filesystem::path folder)
    : folder_(std::move(folder)), bits_(folder_, S_IFDIR, 0222, 0) {
  if (bits_.changed() && !CanCreateFileIn(folder_)) {
    unwritable_ = true;
    return;
  }
  std::error_code error;
  if (!std::filesystem::is_directory(folder_, error))
    return;
  // Root writes regardless of permissions: a read-only view of the folder,
  // private to this thread, so that nothing outside the test sees it.
  if (unshare(CLONE_NEWNS) != 0 ||
      mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    return;
  }
  mounted_ = true;
  if (mount(nullptr, folder_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0)
    unwritable_ = !CanCreateFileIn(folder_);
}

ScopedUnwritableFolder::~ScopedUnwritableFolder() {
  if (mounted_)
    umount2(folder_.c_str(), MNT_DETACH);
}

}  // namespace testing_support
