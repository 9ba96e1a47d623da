/*
 * Tells whether a folder entry is a mount point: by device numbers first, then by the kernel's
 * mount-root attribute, and only where that is missing by the mount table.
 */
#include "platform/mount_points.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "platform/files.h"
#include "platform/unique_fd.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

bool SameDevice(const struct statx& a, const struct statx& b) {
  return a.stx_dev_major == b.stx_dev_major && a.stx_dev_minor == b.stx_dev_minor;
}

// Whether the mount table names path as a mount point.
bool ListedAsMountPoint(const fs::path& path) {
  const auto table = ReadWholeFile("/proc/self/mountinfo");
  if (!table)
    return false;
  const std::vector<MountInfoEntry> mounts = ParseMountInfo(*table);
  return std::any_of(mounts.begin(), mounts.end(), [&](const MountInfoEntry& mount) {
    return mount.mountPoint == path.native();
  });
}

// The path of the folder open as fd, empty where it cannot be told.
fs::path FolderPathOf(int fd) {
  std::error_code error;
  fs::path path = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
  return error ? fs::path() : path;
}

}  // namespace

bool IsMountPointAt(int folderFd, const char* name) {
  constexpr unsigned kWanted = STATX_TYPE | STATX_INO;
  struct statx entry {};
  struct statx folder {};
  // The empty path with AT_EMPTY_PATH stats the folder fd itself; either stat failing answers
  // false.
  if (::statx(folderFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, kWanted, &entry) != 0 ||
      ::statx(folderFd, "", AT_EMPTY_PATH, kWanted, &folder) != 0)
    return false;
  if (!SameDevice(entry, folder))
    return true;
  // A bind mount shares its folder's device, so the mount-root attribute decides wherever the mask
  // shows the kernel reports it.
  if ((entry.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0)
    return (entry.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
  // The folder's path, read back from /proc/self/fd and joined with name, must match a listed
  // mount point exactly.
  const fs::path folderPath = FolderPathOf(folderFd);
  return !folderPath.empty() && ListedAsMountPoint(folderPath / name);
}

bool IsMountPoint(const fs::path& path) {
  // A trailing separator ("/mnt/data/") is dropped by parent_path, giving "/mnt/data"; a root path
  // has no name and answers false.
  const fs::path entry = path.has_filename() ? path : path.parent_path();
  if (!entry.has_filename())
    return false;
  const fs::path parent = entry.has_parent_path() ? entry.parent_path() : fs::path(".");
  const UniqueFd folder(::open(parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  return folder && IsMountPointAt(folder.get(), entry.filename().c_str());
}

}  // namespace platform
