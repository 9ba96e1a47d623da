#pragma once
// What kept a stored file or folder from being written, copied, replaced or
// read for a store: the entry, and why. The writers of stored data hand it up
// to the message that tells the user (a full disk, a named pipe where a file
// should be, another file system mounted inside a stored folder).
//
//   platform::FileFailure failure;
//   if (!platform::ReplaceFileAtomically(path, bytes, failure))
//     ... failure.path, failure.error ...

#include <filesystem>
#include <optional>
#include <system_error>
#include <type_traits>

namespace platform {

// What is wrong with an entry met in a store, where that rather than a failed
// call is the reason (the errors of EntryErrorCategory).
enum class EntryError {
  // Another file system, or a folder mounted a second time (a bind mount),
  // is mounted there: nothing on it is copied, changed or removed.
  kMountPoint = 1,
  kNamedPipe,
  kSocket,
  kDevice,  // a device file
  // A link to a folder it lies in: its copy would never end.
  kLinkBack,
  // A file that is there and readable, but whose content is not what it
  // should be.
  kBadContent,
};

const std::error_category& EntryErrorCategory();
std::error_code make_error_code(EntryError error);

struct FileFailure {
  std::filesystem::path path;  // the entry that failed, as the user knows it
  std::error_code error;       // why: the system's error, or an EntryError
  // Where path leads when it is a symbolic link and the entry at its end
  // failed (/dev/null for a link to it); empty otherwise.
  std::filesystem::path linkTarget{};

  // Whether a failure is known.
  explicit operator bool() const { return static_cast<bool>(error); }
};

// The one answer to "is this entry a file" (and "a folder"), for every
// reader, writer and removal of the suite.
//
// Why an entry of this kind (st_mode, its link followed) is no file to read
// or write: a folder as is_a_directory, a named pipe, a socket or a device
// file as such (EntryError); no error for a file. A link itself (a mode
// that lstat gave) is none either: too_many_symbolic_link_levels, as an
// open that does not follow links tells it.
std::error_code NotAFileError(unsigned mode);

// Why an entry of this kind (st_mode) is no folder: a file as
// not_a_directory, a named pipe, a socket or a device file as such; no
// error for a folder.
std::error_code NotAFolderError(unsigned mode);

// The failure of the entry that named (as the user knows it) leads to,
// target, its links followed: told by named, with target as where its link
// leads where the two differ.
FileFailure FailureThroughLink(const std::filesystem::path& named,
                               const std::filesystem::path& target, std::error_code error);

// Where the symbolic link at path finally leads (links to links followed,
// each name found without regard to case); empty when path is no link.
std::filesystem::path LinkTargetOf(const std::filesystem::path& path);

// The failure of path (as the user knows it) when what stands there, its
// link followed, is no file (NotAFileError), naming where its link leads;
// nullopt for a file, or where nothing is there.
std::optional<FileFailure> NotAFileAt(const std::filesystem::path& path);

// The error of the system call that just failed; an I/O error where it left
// none.
std::error_code LastError();

// The failure of the system call that just failed on path.
FileFailure FailureAt(const std::filesystem::path& path);

// The failure of a file read that just failed on path, or that found no file
// there: what is in its place where that is the reason (NotAFileAt),
// nothing there as such, else the error of the call that failed; named
// with where its link leads.
FileFailure ReadFailureAt(const std::filesystem::path& path);

}  // namespace platform

template <>
struct std::is_error_code_enum<platform::EntryError> : std::true_type {};
