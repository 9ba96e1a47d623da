#pragma once
// A small file system of its own (tmpfs) mounted on a folder for one scope,
// so that a test meets a full disk as the program would: writes that fail
// with "no space left" at any byte, for every process. Mounting needs the
// right to mount (root); tests skip where it is missing.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace testing_support {

class SmallFileSystem {
 public:
  // Mounts a tmpfs of bytes (whole pages) on folder, made when missing;
  // null when it cannot be mounted, whyNot then saying why.
  static std::unique_ptr<SmallFileSystem> Mount(const std::filesystem::path& folder,
                                                std::uint64_t bytes, std::string& whyNot);
  // The same on an existing folder, the file system then holding a copy of
  // what the folder held (which the unmount brings back as it was).
  static std::unique_ptr<SmallFileSystem> MountHolding(const std::filesystem::path& folder,
                                                       std::uint64_t bytes, std::string& whyNot);
  // Unmounts; what was stored on it goes.
  ~SmallFileSystem();
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  // The bytes still free for files.
  std::uint64_t FreeBytes() const;
  // Fills the file system with a hidden file of its own until about bytes
  // are left free; false when it could not.
  bool FillLeaving(std::uint64_t bytes) const;
  // Removes that file again.
  void Unfill() const;

 private:
  explicit SmallFileSystem(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::filesystem::path filler() const { return folder_ / ".filler"; }

  std::filesystem::path folder_;
};

}  // namespace testing_support
