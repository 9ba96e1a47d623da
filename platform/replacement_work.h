#pragma once
// What the replacements of stored data (ReplacingFileWriter in files.h,
// ReplacingFolder in replacing_folder.h) leave beside their target while
// they work, and how a later run tells what a stopped program left from what
// another running program is still writing.
//
// Names in the target's folder, each marked "qrm910-" as the suite's own:
//   ".~<name>.qrm910-<number>"  a temporary file or work folder; its writer
//                        holds an flock on it for as long as it works on it;
//   ".~<name>.qrm910-new", ".~<name>.qrm910-old"  the two folders of a swap
//                        by two renames, where the file system cannot
//                        exchange two folders;
//   ".~<name>.qrm910-name"  beside those two, while they are there, a file
//                        holding the target's name where <name> is shortened
//                        (below), so that a swap cut between its renames
//                        finds its way back to the target's name.
// Nothing else is ever removed, also where a name looks like these without
// the mark (".~report.txt.20261214", ".~photos.new" are a user's).
//
// A name may be 255 bytes long. Where the work name would be longer, <name>
// is shortened to the target's first bytes (a whole number of characters)
// followed by "~" and 16 hex digits of a hash of its whole name, 235 bytes
// in all, so that two long names with the same beginning keep apart. Names
// that fit are never shortened.

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/unique_fd.h"

namespace platform {

// Whether name is one of the names above: listings of stored data leave
// such entries out.
bool IsReplacementWorkName(std::string_view name);

// What a sweep of leftovers removes: a file writer removes temporary files
// only, a folder's replacement its work folders only.
enum class WorkEntryKind { kFile, kFolder };

// Removes the temporary files or work folders ".~<name>.qrm910-<number>" in
// folder that stopped programs left; those another running program is still
// writing stay.
void RemoveReplacementLeftovers(const std::filesystem::path& folder, WorkEntryKind kind);

// The fault-injection seam of the replacements: only tests set it (to stop a
// program at every moment of a replacement), the suite never does. Called
// with the step's name after each step at which the program may be stopped
// (killed, a power cut) and must still leave the old data or the new, whole.
// Null (the default): nothing is called.
using ReplaceStepHook = void (*)(std::string_view step);
void SetReplaceStepHook(ReplaceStepHook hook);

// The pieces that the two replacements share.
namespace replacement {

// The suffixes of the two folders of a swap by two renames, and of the file
// that names its target where their names are shortened.
inline constexpr std::string_view kFreshSuffix = ".qrm910-new";
inline constexpr std::string_view kOldSuffix = ".qrm910-old";
inline constexpr std::string_view kNameSuffix = ".qrm910-name";

// The work name ".~<name><suffix>" of target, beside it, <name> shortened
// where the whole would be too long a name (above).
std::filesystem::path WorkPath(const std::filesystem::path& target, std::string_view suffix);

// The <name> of target's swap names (shortened where they would be too long).
std::string SwapStem(const std::filesystem::path& target);

// Before a swap by two renames of target: where the swap's work names are
// shortened, writes the target's name into the file ".~<name>.qrm910-name"
// beside it and flushes its content (its entry goes to the device with the
// next flush of the folder). True when written, or where no name is
// shortened; false, error then saying why, when it could not be.
bool NoteSwapTarget(const std::filesystem::path& target, std::error_code& error);
// Removes the note of the swap names ".~<stem>.qrm910-new" and
// ".~<stem>.qrm910-old" in folder once neither folder is there.
void DropSwapNote(const std::filesystem::path& folder, std::string_view stem);
// The target's name in folder of the swap folders ".~<stem>.qrm910-new" and
// ".~<stem>.qrm910-old": the name the note of a shortened stem holds (only
// one whose work names have that stem), else stem itself; nullopt for a
// shortened stem without its note, whose target cannot be known.
std::optional<std::string> SwapTargetName(const std::filesystem::path& folder,
                                          std::string_view stem);

// The path with its symbolic links followed to the entry they finally name
// (which need not exist), each name found without regard to case; nullopt
// for a loop of links.
std::optional<std::filesystem::path> FollowLinks(const std::filesystem::path& path);

// The path with its folder named: "./name" for a bare name, so that the
// folder that is flushed, locked and swept beside a target is "." and not
// nothing, on which every call fails.
std::filesystem::path InItsFolder(const std::filesystem::path& path);

// A new work entry ".~<name>.qrm910-<number>" beside the target, held under
// an exclusive flock (lock) from before any other program can take it for a
// leftover until lock is closed. For a file, fd is open for writing. Nullopt
// when it could not be made, error then saying why.
struct WorkEntry {
  std::filesystem::path path;
  UniqueFd fd;
  UniqueFd lock;
};
std::optional<WorkEntry> CreateWorkFile(const std::filesystem::path& target, mode_t mode,
                                        std::error_code& error);
std::optional<WorkEntry> CreateWorkFolder(const std::filesystem::path& target, mode_t mode,
                                          std::error_code& error);

// Renames the entry to a new numbered work name of target (unlocked, so
// any sweep may take it) and returns that name; nullopt when it could not
// be renamed, the entry then where it was.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& entry,
                                               const std::filesystem::path& target);

// Takes an exclusive flock on fd, waiting for its holder and going on after
// a signal; false where it cannot be taken (a file system without locks).
bool LockExclusive(int fd);

// Gives the file or folder open as fd the owner and group of from (where the
// program may) and its permission bits. True also where the file system
// cannot keep permission bits but reports from's bits already (a FAT card).
bool TakeOwnerAndMode(int fd, const struct stat& from);

// Removes a work folder and everything below it, but for mount points: one
// stays as it is, nothing on it changed, and so do the folders that hold it
// (a work folder that is one stays whole). Its folders may carry a read-only
// target's permission bits: those the program owns are made writable first,
// so that their entries can go.
void RemoveWorkTree(const std::filesystem::path& folder);

// Writes all of bytes to fd, going on after a signal; false on a failure.
bool WriteAll(int fd, std::string_view bytes);

// Calls the test hook, if any.
void Step(std::string_view step);

}  // namespace replacement
}  // namespace platform
