#pragma once
// Scopes that take access away from the tests' own process, for the root
// user too: permission bits changed for one scope, the calling thread
// without the capabilities with which root passes over them, and both
// together for a file or a folder that cannot be opened for reading.
// (ScopedUnwritableFolder, unwritable_folder.h, takes write access away.)

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <utility>

namespace testing_support {

// The permission bits of an existing entry of one type (S_IFREG, S_IFDIR)
// changed for one scope, `removed` taken away and `added` given, and put back
// after it.
class ScopedPermissionBits {
 public:
  ScopedPermissionBits(std::filesystem::path entry, mode_t type, mode_t removed, mode_t added);
  ~ScopedPermissionBits();
  ScopedPermissionBits(const ScopedPermissionBits&) = delete;
  ScopedPermissionBits& operator=(const ScopedPermissionBits&) = delete;

  // False when the entry is missing, of another type, or kept its bits.
  bool changed() const { return changed_; }

 private:
  std::filesystem::path entry_;
  mode_t mode_ = 0;
  bool changed_ = false;
};

// The calling thread's effective capabilities without CAP_DAC_OVERRIDE and
// CAP_DAC_READ_SEARCH, which read and write past permission bits, for one
// scope; put back as they were after it. Only this thread is affected:
// programs it starts as root get them back.
class ScopedWithoutPermissionOverrides {
 public:
  ScopedWithoutPermissionOverrides();
  ~ScopedWithoutPermissionOverrides();
  ScopedWithoutPermissionOverrides(const ScopedWithoutPermissionOverrides&) = delete;
  ScopedWithoutPermissionOverrides& operator=(const ScopedWithoutPermissionOverrides&) = delete;

  // False when the thread's capabilities could not be changed.
  bool setAside() const { return setAside_; }

 private:
  __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3] = {};
  bool setAside_ = false;
};

// An entry of one type that cannot be opened for reading for one scope:
// its permission bits changed (`removed` taken away, `added` given), and
// where that does not stop this process (root), the calling thread also
// without the capabilities that pass over them until the scope ends.
class ScopedUnreadableEntry {
 public:
  ScopedUnreadableEntry(std::filesystem::path entry, mode_t type, mode_t removed, mode_t added);
  ScopedUnreadableEntry(const ScopedUnreadableEntry&) = delete;
  ScopedUnreadableEntry& operator=(const ScopedUnreadableEntry&) = delete;

  // False when neither way could stop reads (a test then skips).
  bool unreadable() const { return unreadable_; }

 private:
  std::filesystem::path entry_;
  ScopedPermissionBits bits_;
  std::optional<ScopedWithoutPermissionOverrides> overrides_;
  bool unreadable_ = false;
};

// A file that cannot be read, as a file of mode 0200 is to an ordinary user.
class ScopedUnreadableFile : public ScopedUnreadableEntry {
 public:
  explicit ScopedUnreadableFile(std::filesystem::path file)
      : ScopedUnreadableEntry(std::move(file), S_IFREG, 07777, 0200) {}
};

// A folder whose entries can be made and renamed (write and search kept for
// its owner) but that cannot be opened for reading: a program can rename a
// file into it but not flush the folder's entries to the device.
class ScopedUnreadableFolder : public ScopedUnreadableEntry {
 public:
  explicit ScopedUnreadableFolder(std::filesystem::path folder)
      : ScopedUnreadableEntry(std::move(folder), S_IFDIR, 0444, 0300) {}
};

}  // namespace testing_support
