#include "platform/mount_points.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/unique_fd.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

bool SameDevice(const struct statx& a, const struct statx& b) {
  return a.stx_dev_major == b.stx_dev_major && a.stx_dev_minor == b.stx_dev_minor;
}

// A path as the mount table writes it: blank, tab, newline and backslash as
// three octal digits after a backslash.
std::string Unescaped(std::string_view field) {
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string_view digits = field.substr(i + 1, 3);
      if (digits.find_first_not_of("01234567") == std::string_view::npos) {
        text +=
            static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0'));
        i += 3;
        continue;
      }
    }
    text += field[i];
  }
  return text;
}

// Whether the mount table names path as a mount point (its fifth field).
bool ListedAsMountPoint(const fs::path& path) {
  const auto table = ReadWholeFile("/proc/self/mountinfo");
  if (!table)
    return false;
  std::string_view rest = *table;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    for (int field = 0; field < 4 && !line.empty(); ++field) {
      const std::size_t blank = line.find(' ');
      line = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
    }
    if (Unescaped(line.substr(0, line.find(' '))) == path.native())
      return true;
  }
  return false;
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
  if (::statx(folderFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, kWanted, &entry) != 0 ||
      ::statx(folderFd, "", AT_EMPTY_PATH, kWanted, &folder) != 0)
    return false;
  if (!SameDevice(entry, folder))
    return true;
  if ((entry.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0)
    return (entry.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
  const fs::path folderPath = FolderPathOf(folderFd);
  return !folderPath.empty() && ListedAsMountPoint(folderPath / name);
}

bool IsMountPoint(const fs::path& path) {
  const fs::path entry = path.has_filename() ? path : path.parent_path();
  if (!entry.has_filename())
    return false;
  const fs::path parent = entry.has_parent_path() ? entry.parent_path() : fs::path(".");
  const UniqueFd folder(::open(parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  return folder && IsMountPointAt(folder.get(), entry.filename().c_str());
}

}  // namespace platform
