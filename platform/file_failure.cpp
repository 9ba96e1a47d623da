#include "platform/file_failure.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

namespace platform {

namespace {

class EntryCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "stored entry"; }
  std::string message(int error) const override {
    switch (static_cast<EntryError>(error)) {
      case EntryError::kMountPoint:
        return "a file system is mounted there";
      case EntryError::kNamedPipe:
        return "a named pipe";
      case EntryError::kSocket:
        return "a socket";
      case EntryError::kDevice:
        return "a device file";
      case EntryError::kLinkBack:
        return "a link to a folder it lies in";
      case EntryError::kBadContent:
        return "content that is not as it should be";
    }
    return "unknown";
  }
};

}  // namespace

const std::error_category& EntryErrorCategory() {
  static const EntryCategory category;
  return category;
}

std::error_code make_error_code(EntryError error) {
  return {static_cast<int>(error), EntryErrorCategory()};
}

std::error_code EntryKindError(unsigned mode) {
  if (S_ISFIFO(mode))
    return EntryError::kNamedPipe;
  if (S_ISSOCK(mode))
    return EntryError::kSocket;
  if (S_ISCHR(mode) || S_ISBLK(mode))
    return EntryError::kDevice;
  return std::make_error_code(std::errc::not_a_directory);
}

std::error_code NoFileError(unsigned mode) {
  if (S_ISDIR(mode))
    return std::make_error_code(std::errc::is_a_directory);
  if (S_ISREG(mode) || S_ISLNK(mode))
    return {};
  return EntryKindError(mode);
}

std::error_code LastError() {
  return {errno != 0 ? errno : EIO, std::generic_category()};
}

FileFailure FailureAt(const std::filesystem::path& path) {
  return {path, LastError()};
}

FileFailure ReadFailureAt(const std::filesystem::path& path) {
  const std::error_code failed = LastError();
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0)
    return FailureAt(path);
  if (const std::error_code kind = NoFileError(status.st_mode))
    return {path, kind};
  return {path, failed};
}

}  // namespace platform
