/*
 * Mounts a tmpfs or a second mount of a folder for one scope, keeping only the kernel's mount ID.
 * At the end it looks that ID up in /proc/self/mountinfo and detaches the mount wherever it now
 * is, so a mount whose folder was renamed is still found.
 */
#include "platform/testing/folder_mount.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace testing_support {
namespace fs = std::filesystem;

namespace {

// A path as the mount table writes it, its octal escapes undone.
std::string Unescaped(const std::string& field) {
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // The table writes a space as \040: a backslash with three octal digits becomes one byte, so
    // "a\040b" reads "a b".
    if (field[i] == '\\' && i + 3 < field.size()) {
      text += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
      i += 3;
    } else {
      text += field[i];
    }
  }
  return text;
}

// Where the mount of that ID is mounted now; empty when it is not.
fs::path MountPointOf(std::uint64_t id) {
  std::ifstream table("/proc/self/mountinfo");
  for (std::string line; std::getline(table, line);) {
    std::istringstream fields(line);
    std::uint64_t mountId = 0;
    std::string parent, device, root, point;
    // A mountinfo line begins with the mount ID, parent ID, device, root and mount point.
    if (fields >> mountId >> parent >> device >> root >> point && mountId == id)
      return Unescaped(point);
  }
  return {};
}

}  // namespace

std::unique_ptr<ScopedFolderMount> ScopedFolderMount::Mount(MountKind kind, const fs::path& source,
                                                            const fs::path& onto,
                                                            std::string& whyNot) {
  std::error_code error;
  fs::create_directories(onto, error);
  const bool mounted =
      kind == MountKind::kOwnFileSystem
          ? ::mount("tmpfs", onto.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1M,mode=0755") == 0
      : fs::create_directories(source, error) || fs::is_directory(source, error)
          ? ::mount(source.c_str(), onto.c_str(), nullptr, MS_BIND, nullptr) == 0
          : false;
  if (!mounted) {
    whyNot = "cannot mount a folder (" + std::string(std::strerror(errno)) +
             "): the test needs the right to mount, as root has";
    return nullptr;
  }
  struct statx status {};
  // Without its ID the mount could not be found later, so it is detached at once.
  if (::statx(AT_FDCWD, onto.c_str(), 0, STATX_MNT_ID, &status) != 0 ||
      (status.stx_mask & STATX_MNT_ID) == 0) {
    ::umount2(onto.c_str(), MNT_DETACH);
    whyNot = "the kernel does not tell a mount's ID";
    return nullptr;
  }
  return std::unique_ptr<ScopedFolderMount>(new ScopedFolderMount(status.stx_mnt_id));
}

ScopedFolderMount::~ScopedFolderMount() {
  const fs::path point = MountPointOf(id_);
  if (!point.empty())
    ::umount2(point.c_str(), MNT_DETACH);
}

}  // namespace testing_support
