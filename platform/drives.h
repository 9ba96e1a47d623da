#pragma once
// The PC's drives: the mount points of the running system, each marked
// removable or not, in mount-path order. A drive is named by its mount path.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Drive {
  std::filesystem::path mountPath;
  bool removable = false;

  bool operator==(const Drive&) const = default;
};

// One line of /proc/<pid>/mountinfo, its escapes ("\040" for a blank) decoded.
struct MountInfoEntry {
  unsigned major = 0;
  unsigned minor = 0;
  std::string root;        // the folder of the file system that is mounted
  std::string mountPoint;  // where it is mounted
  std::string fsType;
  std::string source;  // the device or other mount source

  bool operator==(const MountInfoEntry&) const = default;
};

// Parses mountinfo text; malformed lines are skipped.
std::vector<MountInfoEntry> ParseMountInfo(std::string_view text);

// The drives among the mounts, in mount-path order. Kernel and system trees
// (/proc, /sys, /dev, /run but /run/media) and kernel file systems are no
// drives; of a mount point mounted over, the last mount counts. A drive is
// removable when it is mounted under /media or /run/media, or when its block
// device (found below sysfsRoot) reports itself removable or sits on USB or MMC.
std::vector<Drive> DrivesFromMounts(const std::vector<MountInfoEntry>& mounts,
                                    const std::filesystem::path& sysfsRoot);

// The drives of this machine, from /proc/self/mountinfo and /sys, leaving out
// mount points that are not folders. When QRM910_DRIVES is set, its
// ":"-separated folders are the drives instead, all removable, in the listed
// order (tests); set but empty, there is no drive at all.
std::vector<Drive> ListDrives();

}  // namespace platform
