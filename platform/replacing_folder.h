#pragma once
// A folder of files that belong together (a sales reading, a saved set),
// replaced as a whole: the new content is built in a work folder beside it
// and swapped in at once, so that readers, and the next run after a kill or
// a power cut at any moment, find the old folder whole or the new one whole.
//
//   platform::ReplacingFolder folder(target);   // the old files copied in
//   if (!folder.IsOpen()) ...                   // nothing changed
//   WriteWholeFile(folder.work() / "A.DAT", a); // any writes into work()
//   DeleteFileQuietly(folder.work() / "B.DAT");
//   if (!folder.Commit()) ...                   // the old folder as it was
//
// The swap is one exchange of the two folders' names (renameat2
// RENAME_EXCHANGE); where the file system cannot exchange, two renames
// through ".~<name>.qrm910-new" and ".~<name>.qrm910-old", which the next
// replacement in that folder, or RecoverInterruptedReplacements, finishes
// or undoes (<name> shortened for a long name, replacement_work.h).
//
// Symbolic links inside the folder: the work folder starts from a copy of
// what each link names (a file's content and permission bits, a folder's
// entries), never from the link, so that nothing outside the folder changes
// before the commit, nor after a replacement that failed. After a commit the
// folder holds that copy, with what was written over it, as a plain file or
// folder in the link's place; the file or folder the link named stays as it
// was. A link that names nothing is left out of the copy; a link back to a
// folder being copied fails the replacement. A target that is itself a link
// keeps it: the folder it names is replaced.
//
// Mount points: nothing on a file system mounted in the folder (nor on a
// folder mounted there a second time) is ever copied, changed or removed. A
// target that is a mount point, or that holds one, is refused: the
// replacement does not open, and failure() names the mount point. Any other
// entry than a file, a folder or a link (a named pipe, a socket, a device
// file) is refused as well.
//
// Two replacements of one folder at once (in one program or two): each
// starts from the folder as it was when it opened, their commits take turns,
// each puts its whole folder in place and reports success, and the one that
// commits last wins; what the other wrote is gone unless the later one
// started from it. A replacement whose target lies in a work folder (its own
// program's, which holds the lock that it would wait for, or another's) is
// refused at once: it is not open.

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>

#include "platform/file_failure.h"
#include "platform/unique_fd.h"

namespace platform {

class ReplacingFolder {
 public:
  // What the work folder holds at the start.
  enum class Start {
    kOldFiles,  // a copy of the target's entries (nothing for a new target)
    kEmpty,
  };
  // How Commit swaps the folders. kTwoRenames is what Commit falls back to
  // where the file system refuses an exchange (tests choose it to see that
  // way taken).
  enum class Swap { kExchange, kTwoRenames };

  // target: the folder to replace or to make; its parent must exist. A
  // target that is a symbolic link keeps it: the folder it names is
  // replaced. Interrupted replacements beside the target are first finished
  // or undone.
  explicit ReplacingFolder(const std::filesystem::path& target, Start start = Start::kOldFiles,
                           Swap swap = Swap::kExchange);
  // Without a successful Commit, removes the work folder.
  ~ReplacingFolder();
  ReplacingFolder(const ReplacingFolder&) = delete;
  ReplacingFolder& operator=(const ReplacingFolder&) = delete;

  // False when the work folder could not be made or filled (a full disk, a
  // target that is no folder, a link back into the folder, a mount point or
  // an entry that is no file, folder or link in it, a target inside a work
  // folder); nothing was changed.
  bool IsOpen() const { return lock_.valid(); }
  // The folder to write the new content into: a hidden
  // ".~<name>.qrm910-<number>" beside the target, which nothing else reads
  // or removes while this object holds it.
  const std::filesystem::path& work() const { return work_; }
  // Flushes every file of the work folder to the device, gives it the
  // target's permission bits and puts it in the target's place, flushes the
  // parent folder, then removes the old content. True when the new content
  // is in place; false when it could not be put there, or the parent folder
  // could not be flushed after it was (the new content is then taken out
  // again), the target then as it was unless left() says otherwise (where
  // taking the new content out failed too, it may still be in place).
  bool Commit();
  // Why the replacement did not open, or why its commit failed: the entry,
  // named as it lies in the target (never in the work folder), and the
  // reason (the system's error, or what is wrong with the entry).
  const FileFailure& failure() const { return failure_; }
  // What a replacement that did not open, or whose commit failed, left in
  // the target's place. Where putting the old content back failed too, it
  // says what the target's place was then found to hold.
  enum class Left {
    // The target with its old content (for a new target: still nothing).
    kAsItWas,
    // The new content whole: the commit failed after putting it in place
    // (the parent folder could not be flushed) and it could not be taken
    // out again. It stays, unflushed: a power cut may still take it back.
    kNewInPlace,
    // Neither, or nothing could be seen (a card pulled between the
    // renames): the target's place holds the new content or nothing, beside
    // it what the next RecoverInterruptedReplacements in its folder finishes
    // or undoes.
    kUnfinished,
  };
  Left left() const { return left_; }
  // For a message: the path in the target that a path in work() stands for;
  // any other path as it is.
  std::filesystem::path TargetPathOf(const std::filesystem::path& inWork) const;

 private:
  bool PlaceNew();
  bool SwapWithTarget();
  bool SwapByTwoRenames();
  bool RenameTwice();
  void Discard();
  // Notes the failure of the call that just failed on path; false.
  bool Fail(const std::filesystem::path& path);
  // Notes whether a step that puts the old content back succeeded; where it
  // failed, what the target's place holds.
  void NoteUndo(bool undone);
  Left InPlace() const;

  // A folder as the device and inode that it was at the commit's start.
  struct Identity {
    dev_t device;
    ino_t inode;
    static Identity Of(const struct stat& status) { return {status.st_dev, status.st_ino}; }
    bool Is(const struct stat& status) const {
      return device == status.st_dev && inode == status.st_ino;
    }
  };

  // The target as it was named (its case found), and the folder it names.
  std::filesystem::path named_;
  std::filesystem::path target_;
  std::filesystem::path work_;
  Swap swap_;
  FileFailure failure_;
  Left left_ = Left::kAsItWas;
  // The target's parent folder and old content as the commit found them.
  std::optional<Identity> parent_;
  std::optional<Identity> old_;
  // Held on the work folder from its making until it is in place or removed.
  UniqueFd lock_;
};

// Finishes or undoes the replacements of folders in folder that stopped
// programs left (a swap by two renames cut between them), and removes the work
// folders there that no running program still holds (the suite's own names
// alone, see replacement_work.h). Programs call it where they meet stored
// folders (at start, or before they list or open them), so that they find each
// whole.
void RecoverInterruptedReplacements(const std::filesystem::path& folder);

}  // namespace platform
