#pragma once
// A folder whose entries can be made and renamed but that cannot be opened
// for reading, for one scope, also to the root user: its read permission is
// taken away, and the calling thread (root) does without the capabilities
// that would pass over it. A program can rename a file into such a folder
// but not flush the folder's entries to the device.

#include <sys/types.h>

#include <filesystem>

namespace testing_support {

class ScopedUnreadableFolder {
 public:
  explicit ScopedUnreadableFolder(std::filesystem::path folder);
  ~ScopedUnreadableFolder();
  ScopedUnreadableFolder(const ScopedUnreadableFolder&) = delete;
  ScopedUnreadableFolder& operator=(const ScopedUnreadableFolder&) = delete;

  // False when the folder could still be opened (a test then skips).
  bool unreadable() const { return unreadable_; }

 private:
  std::filesystem::path folder_;
  mode_t mode_ = 0;
  bool chmodded_ = false;
  bool capabilitiesDropped_ = false;
  bool unreadable_ = false;
};

}  // namespace testing_support
