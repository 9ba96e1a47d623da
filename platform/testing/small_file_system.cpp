/*
 * Mounts a size-limited tmpfs over a folder, optionally carrying the folder's content across
 * through a copy in a temporary folder, measures free space with statvfs, fills it with a filler
 * file down to a chosen margin, and detaches the mount when the object goes.
 */
#include "platform/testing/small_file_system.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/testing/temp_dir.h"

namespace testing_support {
namespace fs = std::filesystem;

std::unique_ptr<SmallFileSystem> SmallFileSystem::Mount(const fs::path& folder, std::uint64_t bytes,
                                                        std::string& whyNot) {
  std::error_code error;
  fs::create_directories(folder, error);
  // For bytes of 65536 the options read "size=65536,mode=0755".
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    whyNot = "cannot mount a small tmpfs (" + std::string(std::strerror(errno)) +
             "): the test needs the right to mount, as root has";
    return nullptr;
  }
  return std::unique_ptr<SmallFileSystem>(new SmallFileSystem(folder));
}

std::unique_ptr<SmallFileSystem> SmallFileSystem::MountHolding(const fs::path& folder,
                                                               std::uint64_t bytes,
                                                               std::string& whyNot) {
  const TempDir aside;
  const fs::path copy = aside / "copy";
  std::error_code error;
  // Copied before mounting, because the mount hides what the folder held.
  fs::copy(folder, copy, fs::copy_options::recursive, error);
  if (error) {
    whyNot = "cannot copy " + folder.string() + ": " + error.message();
    return nullptr;
  }
  auto mounted = Mount(folder, bytes, whyNot);
  // When Mount fails, error is still clear from the first copy, so the null result goes back with
  // Mount's whyNot.
  if (mounted)
    fs::copy(copy, folder, fs::copy_options::recursive, error);
  if (error) {
    whyNot = "cannot copy " + folder.string() + " onto its small file system: " + error.message();
    // mounted is destroyed here, which unmounts the file system again.
    return nullptr;
  }
  return mounted;
}

// MNT_DETACH takes the mount away even while files on it are still open.
SmallFileSystem::~SmallFileSystem() {
  ::umount2(folder_.c_str(), MNT_DETACH);
}

std::uint64_t SmallFileSystem::FreeBytes() const {
  struct statvfs status {};
  if (::statvfs(folder_.c_str(), &status) != 0)
    return 0;
  return static_cast<std::uint64_t>(status.f_bavail) * status.f_frsize;
}

bool SmallFileSystem::FillLeaving(std::uint64_t bytes) const {
  const int fd = ::open(filler().c_str(), O_CREAT | O_WRONLY | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0)
    return false;
  const std::vector<char> block(4096, 'x');
  bool ok = true;
  // With 12288 bytes free and bytes of 4096, if each write takes one 4096-byte page, two writes
  // leave 4096 and the loop stops; a failed FreeBytes reads as 0 and ends it too.
  while (ok && FreeBytes() > bytes) {
    const std::uint64_t over = FreeBytes() - bytes;
    const std::size_t size = over < block.size() ? static_cast<std::size_t>(over) : block.size();
    // A short write, as on a full file system, ends the loop as a failure.
    ok = ::write(fd, block.data(), size) == static_cast<ssize_t>(size);
  }
  return ::close(fd) == 0 && ok;
}

void SmallFileSystem::Unfill() const {
  ::unlink(filler().c_str());
}

}  // namespace testing_support
