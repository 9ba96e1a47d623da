#pragma once
// A folder mounted inside stored data for one scope, in either of the two
// ways a user may have done it: a file system of its own (a small tmpfs, on
// another device), or a folder of the same file system mounted a second time
// (a bind mount, on the same device as the folder it shows). The mount goes
// at the end of the scope wherever it has been moved meanwhile (with a
// folder renamed around it). Mounting needs the right to mount (root); tests
// skip where it is missing.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace testing_support {

enum class MountKind { kOwnFileSystem, kSecondMount };

// Both kinds, for a table of cases, with their names.
struct NamedMountKind {
  MountKind kind;
  std::string_view name;
};
inline constexpr NamedMountKind kMountKinds[] = {
    {MountKind::kOwnFileSystem, "a file system of its own"},
    {MountKind::kSecondMount, "a folder of the same file system mounted again"},
};

class ScopedFolderMount {
 public:
  // Mounts onto the folder onto (made when missing): a small tmpfs, or the
  // folder source (made when missing) a second time. Null when it cannot be
  // mounted, whyNot then saying why.
  static std::unique_ptr<ScopedFolderMount> Mount(MountKind kind,
                                                  const std::filesystem::path& source,
                                                  const std::filesystem::path& onto,
                                                  std::string& whyNot);
  // Unmounts, wherever the mount is now (a tmpfs's files go with it).
  ~ScopedFolderMount();
  ScopedFolderMount(const ScopedFolderMount&) = delete;
  ScopedFolderMount& operator=(const ScopedFolderMount&) = delete;

 private:
  explicit ScopedFolderMount(std::uint64_t id) : id_(id) {}

  std::uint64_t id_;  // the kernel's mount ID
};

}  // namespace testing_support
