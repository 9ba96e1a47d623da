#pragma once
// A folder whose entries can be made and renamed but that cannot be opened
// for reading, for one scope, also to the root user: its read permission is
// taken away (write and search kept for its owner), and the calling thread
// (root) does without the capabilities that would pass over it. A program
// can rename a file into such a folder but not flush the folder's entries to
// the device.

#include <sys/stat.h>

#include <filesystem>
#include <utility>

#include "platform/testing/permission_scopes.h"

namespace testing_support {

class ScopedUnreadableFolder : public ScopedUnreadableEntry {
 public:
  explicit ScopedUnreadableFolder(std::filesystem::path folder)
      : ScopedUnreadableEntry(std::move(folder), S_IFDIR, 0444, 0300) {}
};

}  // namespace testing_support
