/*
 * Works out why an entry cannot serve as a file or folder and packs that, with the path and any
 * link target, into a FileFailure. Entry kinds that no system call reports get their own error
 * category, while folders and links map onto standard errno conditions. LastError and the failure
 * helpers built on it read errno, so they must run right after the call that failed.
 */
#include "platform/file_failure.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <utility>

#include "platform/replacement_work.h"

namespace platform {

namespace {

class EntryCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "stored entry"; }
  std::string message(int error) const override {
    // Each message completes a sentence about the entry; a value outside the enum falls through to
    // "unknown".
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

std::error_code NotAFileError(unsigned mode) {
  if (S_ISREG(mode))
    return {};
  if (S_ISDIR(mode))
    return std::make_error_code(std::errc::is_a_directory);
  if (S_ISFIFO(mode))
    return EntryError::kNamedPipe;
  if (S_ISSOCK(mode))
    return EntryError::kSocket;
  if (S_ISCHR(mode) || S_ISBLK(mode))
    return EntryError::kDevice;
  // Whatever mode is left, such as a link's own mode from lstat, is reported as a loop, as an open
  // that refuses to follow links would report it.
  return std::make_error_code(std::errc::too_many_symbolic_link_levels);
}

std::error_code NotAFolderError(unsigned mode) {
  if (S_ISDIR(mode))
    return {};
  // Here a link counts as no folder, unlike in NotAFileError.
  if (S_ISREG(mode) || S_ISLNK(mode))
    return std::make_error_code(std::errc::not_a_directory);
  return NotAFileError(mode);
}

FileFailure FailureThroughLink(const std::filesystem::path& named,
                               const std::filesystem::path& target, std::error_code error) {
  // A bare name is its folder's "./name".
  const bool same = replacement::InItsFolder(named) == replacement::InItsFolder(target);
  return {named, error, same ? std::filesystem::path() : target};
}

std::filesystem::path LinkTargetOf(const std::filesystem::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
    return {};
  return replacement::FollowLinks(path).value_or(std::filesystem::path());
}

std::optional<FileFailure> NotAFileAt(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0)
    return std::nullopt;
  if (const std::error_code error = NotAFileError(status.st_mode))
    return FileFailure{path, error, LinkTargetOf(path)};
  return std::nullopt;
}

std::error_code LastError() {
  // An errno of 0 becomes EIO, so the code is never empty and the failure stays true.
  return {errno != 0 ? errno : EIO, std::generic_category()};
}

FileFailure FailureAt(const std::filesystem::path& path) {
  return {path, LastError()};
}

FileFailure ReadFailureAt(const std::filesystem::path& path) {
  // The failed call's error is taken first, because the stat below overwrites errno.
  FileFailure failure{path, LastError()};
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0)
    failure.error = LastError();  // nothing there, or no way to it
  else if (const std::error_code kind = NotAFileError(status.st_mode))
    failure.error = kind;
  failure.linkTarget = LinkTargetOf(path);
  return failure;
}

}  // namespace platform
