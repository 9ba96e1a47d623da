#pragma once
// A folder that refuses new files and changes for one scope, as a folder
// without write permission does, for the root user too: its write permission
// is taken away, and where that does not stop this process (root), the folder
// is bind-mounted read-only in a mount namespace of the calling thread's own
// (programs it starts inherit it). Writes then fail with EACCES or EROFS.

#include <filesystem>

#include "platform/testing/permission_scopes.h"

namespace testing_support {

class ScopedUnwritableFolder {
 public:
  explicit ScopedUnwritableFolder(std::filesystem::path folder);
  ~ScopedUnwritableFolder();
  ScopedUnwritableFolder(const ScopedUnwritableFolder&) = delete;
  ScopedUnwritableFolder& operator=(const ScopedUnwritableFolder&) = delete;

  // False when neither way could stop writes (a test then skips).
  bool unwritable() const { return unwritable_; }

 private:
  std::filesystem::path folder_;
  ScopedPermissionBits bits_;
  bool mounted_ = false;
  bool unwritable_ = false;
};

}  // namespace testing_support
