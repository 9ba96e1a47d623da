#pragma once
// Mount points met inside stored folders. The replacements never copy,
// change or remove anything on a file system mounted there, nor on a folder
// mounted there a second time (a bind mount, which keeps the device of the
// folder it shows).
//
// A mount point is an entry on another device than the folder holding it, or
// the root of a mount: the kernel tells that of each entry (statx,
// STATX_ATTR_MOUNT_ROOT), with nothing to parse and whatever the entry's name
// holds; where the kernel does not (before Linux 5.8), the mount table
// /proc/self/mountinfo is read.

#include <filesystem>

namespace platform {

// Whether the entry name of the folder open as folderFd is a mount point; a
// symbolic link is looked at itself, not followed. False when the entry
// cannot be looked at.
bool IsMountPointAt(int folderFd, const char* name);

// The same for a path: its last name in its parent folder (that folder
// reached through any links on the way).
bool IsMountPoint(const std::filesystem::path& path);

}  // namespace platform
