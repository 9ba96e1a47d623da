/*
 * Finds the machine's drives. It reads the mount table and keeps the last mount at each mount
 * point. It drops system trees and kernel file systems, then marks each remaining mount removable
 * from its mount path or from its block device's sysfs attributes. ParseMountInfo turns the text
 * into entries, DrivesFromMounts filters and classifies them, and ListDrives applies both to the
 * live /proc and /sys, unless an environment variable supplies the list. The sysfs root is a
 * parameter, so the classification can run against another tree.
 */
#include "platform/drives.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <map>
#include <optional>
#include <system_error>

#include "platform/files.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// File systems of the kernel's own that hold no user files.
constexpr std::array<std::string_view, 21> kKernelFileSystems = {
    "autofs", "binfmt_misc", "bpf",        "cgroup",     "cgroup2",   "configfs", "debugfs",
    "devpts", "devtmpfs",    "efivarfs",   "fusectl",    "hugetlbfs", "mqueue",   "nsfs",
    "proc",   "pstore",      "rpc_pipefs", "securityfs", "selinuxfs", "sysfs",    "tracefs"};

// Matches whole path components only: /media contains /media and /media/usb, but not /mediafiles.
bool IsInside(std::string_view path, std::string_view folder) {
  return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

bool IsSystemTree(std::string_view mountPoint) {
  // Checked before /run, because mounts under /run/media would otherwise be dropped as a system
  // tree.
  if (IsInside(mountPoint, "/run/media"))
    return false;
  for (const std::string_view tree : {"/proc", "/sys", "/dev", "/run", "/var/run", "/var/lock"}) {
    if (IsInside(mountPoint, tree))
      return true;
  }
  return false;
}

bool IsDrive(const MountInfoEntry& mount) {
  return !IsSystemTree(mount.mountPoint) &&
         std::find(kKernelFileSystems.begin(), kKernelFileSystems.end(), mount.fsType) ==
             kKernelFileSystems.end();
}

bool IsOctal(char c) {
  return c >= '0' && c <= '7';
}

// mountinfo writes blank, tab, line end and backslash as "\ooo".
std::string Unescape(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    // The bounds check ensures that all three digits exist; a backslash not followed by three
    // octal digits is kept as it is. For example, \040 becomes byte 32, a blank.
    if (field[i] == '\\' && i + 3 < field.size() && IsOctal(field[i + 1]) &&
        IsOctal(field[i + 2]) && IsOctal(field[i + 3])) {
      out.push_back(static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) |
                                      (field[i + 3] - '0')));
      i += 3;
    } else {
      out.push_back(field[i]);
    }
  }
  return out;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  // Runs of blanks give no empty fields, because end > start skips them; start can reach size + 1,
  // which ends the loop.
  while (start <= line.size()) {
    const std::size_t end = std::min(line.find(' ', start), line.size());
    if (end > start)
      fields.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return fields;
}

bool ParseNumber(std::string_view text, unsigned& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

std::optional<MountInfoEntry> ParseLine(std::string_view line) {
  const std::vector<std::string_view> fields = SplitFields(line);
  // id, parent, major:minor, root, mount point, options, optional fields..., "-", type, source
  if (fields.size() < 9)
    return std::nullopt;
  // The number of optional fields varies, so the separator is searched from field 6 on, after the
  // six fixed fields. Type and source are the two fields after it, which is why at least three
  // must remain.
  const auto separator = std::find(fields.begin() + 6, fields.end(), std::string_view("-"));
  if (fields.end() - separator < 3)
    return std::nullopt;
  MountInfoEntry entry;
  const std::string_view device = fields[2];
  const std::size_t colon = device.find(':');
  // The device field reads major:minor, such as 8:1; a missing colon or a non-numeric half rejects
  // the line.
  if (colon == std::string_view::npos || !ParseNumber(device.substr(0, colon), entry.major) ||
      !ParseNumber(device.substr(colon + 1), entry.minor))
    return std::nullopt;
  entry.root = Unescape(fields[3]);
  entry.mountPoint = Unescape(fields[4]);
  entry.fsType = Unescape(separator[1]);
  entry.source = Unescape(separator[2]);
  return entry;
}

// The sysfs folder of the mount's block device; empty when it has none.
fs::path BlockDeviceFolder(const MountInfoEntry& mount, const fs::path& sysfsRoot) {
  std::error_code ec;
  const fs::path byNumber =
      sysfsRoot / "dev/block" / (std::to_string(mount.major) + ":" + std::to_string(mount.minor));
  // canonical resolves the numbered entry to the device's real folder, whose path then shows the
  // bus the device hangs on.
  if (fs::exists(byNumber, ec))
    return fs::canonical(byNumber, ec);
  // File systems such as btrfs report an anonymous device number; their source names the device.
  if (mount.source.starts_with("/dev/")) {
    // Only the last component of the source is used: /dev/sda1 gives class/block/sda1.
    const fs::path byName = sysfsRoot / "class/block" / fs::path(mount.source).filename();
    if (fs::exists(byName, ec))
      return fs::canonical(byName, ec);
  }
  return {};
}

bool AttributeIsOne(const fs::path& file) {
  const auto content = ReadWholeFile(file);
  // Only a first byte of '1' counts; an unreadable or empty attribute means not removable.
  return content && !content->empty() && content->front() == '1';
}

bool ReportsRemovable(const fs::path& device) {
  std::error_code ec;
  if (fs::exists(device / "removable", ec))
    return AttributeIsOne(device / "removable");
  // A partition: the whole disk above it knows.
  return fs::exists(device / "partition", ec) && AttributeIsOne(device.parent_path() / "removable");
}

bool SitsOnUsbOrMmc(const fs::path& device, const fs::path& sysfsRoot) {
  std::error_code ec;
  // Canonical like the device folder, so lexically_relative yields only the components below the
  // sysfs root, and a usb or mmc step anywhere on that path makes the drive removable.
  const fs::path root = fs::canonical(sysfsRoot, ec);
  for (const fs::path& part : device.lexically_relative(root)) {
    const std::string name = part.string();
    if (name.starts_with("usb") || name.starts_with("mmc"))
      return true;
  }
  return false;
}

bool IsRemovable(const MountInfoEntry& mount, const fs::path& sysfsRoot) {
  // Mounts under the media folders count as removable without any look at sysfs.
  if (IsInside(mount.mountPoint, "/media") || IsInside(mount.mountPoint, "/run/media"))
    return true;
  const fs::path device = BlockDeviceFolder(mount, sysfsRoot);
  // A mount whose block device cannot be found is not removable.
  return !device.empty() && (ReportsRemovable(device) || SitsOnUsbOrMmc(device, sysfsRoot));
}

std::vector<Drive> DrivesFromEnvironment(std::string_view list) {
  std::vector<Drive> drives;
  std::size_t start = 0;
  while (start <= list.size()) {
    // Empty pieces from a doubled or trailing colon are skipped: "/a::/b" gives /a and /b, both
    // removable.
    const std::size_t end = std::min(list.find(':', start), list.size());
    if (end > start)
      drives.push_back({fs::path(std::string(list.substr(start, end - start))), true});
    start = end + 1;
  }
  return drives;
}

}  // namespace

std::vector<MountInfoEntry> ParseMountInfo(std::string_view text) {
  std::vector<MountInfoEntry> entries;
  std::size_t start = 0;
  // The last line needs no newline, and a malformed line is dropped without stopping the lines
  // after it.
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (auto entry = ParseLine(text.substr(start, end - start)))
      entries.push_back(std::move(*entry));
    start = end + 1;
  }
  return entries;
}

std::vector<Drive> DrivesFromMounts(const std::vector<MountInfoEntry>& mounts,
                                    const fs::path& sysfsRoot) {
  // Later mounts hide earlier ones at the same place; the map keeps path order.
  std::map<std::string, const MountInfoEntry*> visible;
  // A later entry overwrites an earlier one at the same point. The stored pointers stay valid only
  // while mounts does, and it outlives the map here.
  for (const MountInfoEntry& mount : mounts)
    visible[mount.mountPoint] = &mount;
  std::vector<Drive> drives;
  for (const auto& [mountPoint, mount] : visible) {
    if (IsDrive(*mount))
      drives.push_back({fs::path(mountPoint), IsRemovable(*mount, sysfsRoot)});
  }
  return drives;
}

std::vector<Drive> ListDrives() {
  // Once the variable is set, even to an empty value, it replaces detection entirely.
  if (const char* configured = std::getenv("QRM910_DRIVES"))
    return DrivesFromEnvironment(configured);
  const auto mountInfo = ReadWholeFile("/proc/self/mountinfo");
  // An unreadable mount table gives no drives rather than an error.
  if (!mountInfo)
    return {};
  std::vector<Drive> drives = DrivesFromMounts(ParseMountInfo(*mountInfo), "/sys");
  // Drops mount points that are no folder now, or whose type cannot be checked.
  std::erase_if(drives, [](const Drive& drive) {
    std::error_code ec;
    return !fs::is_directory(drive.mountPath, ec);
  });
  return drives;
}

}  // namespace platform
