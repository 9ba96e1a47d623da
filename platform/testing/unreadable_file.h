#pragma once
// A file that cannot be read for one scope, as a file of mode 0200 is to an
// ordinary user, for the root user too: its mode is set to 0200, and where
// that does not stop this process (root), the calling thread also sets aside
// the capabilities that read past permissions until the scope ends.

#include <sys/stat.h>

#include <filesystem>
#include <utility>

#include "platform/testing/permission_scopes.h"

namespace testing_support {

class ScopedUnreadableFile : public ScopedUnreadableEntry {
 public:
  explicit ScopedUnreadableFile(std::filesystem::path file)
      : ScopedUnreadableEntry(std::move(file), S_IFREG, 07777, 0200) {}
};

}  // namespace testing_support
