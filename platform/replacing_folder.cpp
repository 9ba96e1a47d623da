#include "platform/replacing_folder.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/mount_points.h"
#include "platform/paths.h"
#include "platform/replacement_work.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

using replacement::kFreshSuffix;
using replacement::kOldSuffix;
using replacement::WorkPath;

std::optional<struct stat> StatusOf(const fs::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0)
    return std::nullopt;
  return status;
}

bool IsFolderEntry(const fs::path& path) {
  const auto status = StatusOf(path);
  return status && S_ISDIR(status->st_mode);
}

// Whether the file system cannot do what renameat2 was asked (then the plain
// renames serve).
bool Unsupported(int error) {
  return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// The commits and recoveries of one folder take turns, also between programs.
UniqueFd LockFolder(const fs::path& folder) {
  UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd)
    replacement::LockExclusive(fd.get());
  return fd;
}

// Copies the bytes of in to out: in the kernel where it can, else through a
// buffer.
bool CopyBytes(int in, int out) {
  bool kernel = true;
  while (kernel) {
    const ssize_t copied = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
    if (copied == 0)
      return true;
    if (copied < 0) {
      if (errno == EINTR)
        continue;
      if (!Unsupported(errno) && errno != EXDEV)
        return false;
      kernel = false;
    }
  }
  char buffer[65536];
  while (true) {
    const ssize_t got = ::read(in, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0)
      return got == 0;
    if (!replacement::WriteAll(out, std::string_view(buffer, static_cast<std::size_t>(got))))
      return false;
  }
}

// Copies the file that from names (a link followed) to the new file to;
// false, failure naming from, when it could not be.
bool CopyFile(const fs::path& from, const fs::path& to, FileFailure& failure) {
  const UniqueFd in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
  UniqueFd out(in ? ::open(to.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0600)
                  : -1);
  struct stat status {};
  if (in && out && CopyBytes(in.get(), out.get()) && ::fstat(in.get(), &status) == 0 &&
      replacement::TakeOwnerAndMode(out.get(), status) && out.Reset())
    return true;
  failure = FailureAt(from);
  return false;
}

// The files and folders of a copy, by device and inode, from the top folder
// down to the one being copied: a link that leads back to one of them would
// make the copy endless.
using FolderChain = std::vector<std::pair<dev_t, ino_t>>;

// Copies the entries of the folder from into the folder to: files and
// folders. A symbolic link is copied as what it names, a file's content or a
// folder's entries, so that nothing written into the copy reaches what lies
// outside it; a link that names nothing (or a loop of links) holds nothing
// and is left out. A mount point, any other kind of entry, or a link back to
// a folder being copied fails the copy, failure naming it.
bool CopyEntries(const fs::path& from, const fs::path& to, FolderChain& chain,
                 FileFailure& failure) {
  std::error_code error;
  for (fs::directory_iterator entry(from, error), end; !error && entry != end;
       entry.increment(error)) {
    const fs::path& source = entry->path();
    const fs::path name = source.filename();
    if (IsReplacementWorkName(name.string()))
      continue;  // an earlier run's leftover is no part of the content
    if (IsMountPoint(source)) {
      failure = {source, EntryError::kMountPoint};
      return false;
    }
    struct stat status {};
    if (::stat(source.c_str(), &status) != 0) {
      if ((errno == ENOENT || errno == ELOOP) && StatusOf(source))
        continue;  // a link to nothing
      failure = FailureAt(source);
      return false;
    }
    const fs::path copy = to / name;
    if (!NotAFileError(status.st_mode)) {
      if (!CopyFile(source, copy, failure))
        return false;
    } else if (S_ISDIR(status.st_mode)) {
      const std::pair folder{status.st_dev, status.st_ino};
      if (std::find(chain.begin(), chain.end(), folder) != chain.end()) {
        failure = {source, EntryError::kLinkBack};
        return false;
      }
      if (::mkdir(copy.c_str(), 0700) != 0) {
        failure = FailureAt(source);
        return false;
      }
      chain.push_back(folder);
      const bool copied = CopyEntries(source, copy, chain, failure);
      chain.pop_back();
      if (!copied)
        return false;
      const UniqueFd made(::open(copy.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW));
      if (!made || !replacement::TakeOwnerAndMode(made.get(), status)) {
        failure = FailureAt(source);
        return false;
      }
    } else {
      failure = {source, NotAFileError(status.st_mode)};
      return false;
    }
    replacement::Step("copied");
  }
  if (error)
    failure = {from, error};
  return !error;
}

bool CopyEntries(const fs::path& from, const fs::path& to, FileFailure& failure) {
  const auto top = StatusOf(from);
  if (!top) {
    failure = FailureAt(from);
    return false;
  }
  FolderChain chain = {{top->st_dev, top->st_ino}};
  return CopyEntries(from, to, chain, failure);
}

// The first mount point in folder or the folders below it (links not
// followed); nullopt for none.
std::optional<fs::path> MountPointIn(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (IsMountPoint(entry->path()))
      return entry->path();
    if (IsFolderEntry(entry->path())) {
      if (auto below = MountPointIn(entry->path()))
        return below;
    }
  }
  return std::nullopt;
}

// Flushes every file and folder below folder, and folder itself; false,
// failure naming the entry, when one could not be (or is a mount point,
// which no commit puts in place).
bool SyncTree(const fs::path& folder, FileFailure& failure) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (IsMountPoint(entry->path())) {
      failure = {entry->path(), EntryError::kMountPoint};
      return false;
    }
    const auto status = StatusOf(entry->path());
    if (!status) {
      failure = FailureAt(entry->path());
      return false;
    }
    if (S_ISDIR(status->st_mode)) {
      if (!SyncTree(entry->path(), failure))
        return false;
    } else if (!NotAFileError(status->st_mode)) {
      const UniqueFd fd(::open(entry->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
      if (!fd || ::fsync(fd.get()) != 0) {
        failure = FailureAt(entry->path());
        return false;
      }
      replacement::Step("synced");
    }
  }
  if (error) {
    failure = {folder, error};
    return false;
  }
  if (!FlushFolder(folder)) {
    failure = FailureAt(folder);
    return false;
  }
  return true;
}

// Removes a work folder of target's after renaming it to a numbered work
// name, so that a program stopped in the middle of the removal leaves a part
// of it that no recovery takes for content, only a leftover. Where it cannot
// be renamed, it stays for the next recovery.
void DropWorkFolder(const fs::path& folder, const fs::path& target) {
  if (const auto aside = replacement::MoveAside(folder, target))
    replacement::RemoveWorkTree(*aside);
}

// Finishes or undoes the swap of target by two renames that a stopped
// program left. The new folder is only named ".new" once it is whole and
// flushed, and the old one only set aside after that: with the old content
// still in its place the swap had not begun and is undone; with the old
// content set aside it is finished.
void RecoverTwoRenames(const fs::path& target) {
  const fs::path fresh = WorkPath(target, kFreshSuffix);
  const fs::path old = WorkPath(target, kOldSuffix);
  if (IsFolderEntry(fresh)) {
    if (StatusOf(target))
      DropWorkFolder(fresh, target);
    else
      ::rename(fresh.c_str(), target.c_str());
  }
  if (IsFolderEntry(old)) {
    if (StatusOf(target))
      DropWorkFolder(old, target);
    else
      ::rename(old.c_str(), target.c_str());
  }
}

// RecoverInterruptedReplacements with the folder's lock held.
void RecoverLocked(const fs::path& folder) {
  std::set<std::string> stems;  // the <name> of each swap's work names
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!IsReplacementWorkName(name))
      continue;
    for (const std::string_view suffix : {kFreshSuffix, kOldSuffix, replacement::kNameSuffix}) {
      if (name.ends_with(suffix))
        stems.insert(name.substr(2, name.size() - 2 - suffix.size()));
    }
  }
  for (const std::string& stem : stems) {
    // A shortened <name> whose note is lost stays as it is: its target is
    // unknown.
    if (const std::optional<std::string> target = replacement::SwapTargetName(folder, stem))
      RecoverTwoRenames(folder / *target);
    replacement::DropSwapNote(folder, stem);
  }
  if (!stems.empty())
    FlushFolder(folder);
  RemoveReplacementLeftovers(folder, WorkEntryKind::kFolder);
}

// Whether path lies in a work folder (or is one): a replacement there
// would wait for ever for the lock that its own program holds on it, or
// write into what another program holds.
bool InsideWorkFolder(const fs::path& path) {
  for (const fs::path& name : path) {
    if (IsReplacementWorkName(name.string()))
      return true;
  }
  return false;
}

}  // namespace

ReplacingFolder::ReplacingFolder(const fs::path& target, Start start, Swap swap)
    : named_(ResolveCase(target)), swap_(swap) {
  const std::optional<fs::path> resolved = replacement::FollowLinks(named_);
  if (!resolved) {
    failure_ = {target, std::make_error_code(std::errc::too_many_symbolic_link_levels)};
    return;
  }
  if (InsideWorkFolder(*resolved)) {
    failure_ = {*resolved, std::make_error_code(std::errc::device_or_resource_busy)};
    return;
  }
  target_ = replacement::InItsFolder(*resolved);
  RecoverInterruptedReplacements(target_.parent_path());
  const auto existing = StatusOf(target_);
  if (const std::error_code kind =
          existing ? NotAFolderError(existing->st_mode) : std::error_code()) {
    failure_ = FailureThroughLink(named_, target_, kind);
    return;
  }
  // Nothing on another file system is taken into the copy, nor moved aside
  // with the old content, where no removal would ever reach it.
  if (existing && IsMountPoint(target_)) {
    failure_ = {target_, EntryError::kMountPoint};
    return;
  }
  if (existing && start == Start::kEmpty) {
    if (const std::optional<fs::path> mount = MountPointIn(target_)) {
      failure_ = {*mount, EntryError::kMountPoint};
      return;
    }
  }
  // A replacement is private until it takes the target's permission bits; a
  // new folder is made as any folder is.
  std::error_code error;
  std::optional<replacement::WorkEntry> work =
      replacement::CreateWorkFolder(target_, existing ? 0700 : 0777, error);
  if (!work) {
    failure_ = {target_, error};
    return;
  }
  work_ = std::move(work->path);
  lock_ = std::move(work->lock);
  if (existing && start == Start::kOldFiles && !CopyEntries(target_, work_, failure_))
    Discard();
}

ReplacingFolder::~ReplacingFolder() {
  Discard();
}

fs::path ReplacingFolder::TargetPathOf(const fs::path& inWork) const {
  if (work_.empty())
    return inWork;
  const fs::path relative = inWork.lexically_relative(work_);
  if (relative.empty() || *relative.begin() == "..")
    return inWork;
  return relative == "." ? target_ : target_ / relative;
}

bool ReplacingFolder::Commit() {
  if (!lock_.valid())
    return false;
  const UniqueFd parentLock = LockFolder(target_.parent_path());
  const auto existing = StatusOf(target_);
  struct stat parent {};
  parent_.reset();
  if (parentLock && ::fstat(parentLock.get(), &parent) == 0)
    parent_ = Identity::Of(parent);
  old_.reset();
  if (existing)
    old_ = Identity::Of(*existing);
  const std::error_code kind = existing ? NotAFolderError(existing->st_mode) : std::error_code();
  bool ready = !kind;
  if (kind)
    failure_ = FailureThroughLink(named_, target_, kind);
  if (ready && existing && !replacement::TakeOwnerAndMode(lock_.get(), *existing))
    ready = Fail(target_);
  if (ready) {
    FileFailure synced;
    ready = SyncTree(work_, synced);
    if (!ready)
      failure_ = {TargetPathOf(synced.path), synced.error};
  }
  if (!ready) {
    Discard();
    return false;
  }
  replacement::Step("work folder synced");
  const bool placed = !existing                  ? PlaceNew()
                      : swap_ == Swap::kExchange ? SwapWithTarget()
                                                 : SwapByTwoRenames();
  if (!placed) {
    Discard();
    return false;
  }
  work_.clear();
  lock_.Reset();
  return true;
}

// Each way of putting the work folder in place ends by flushing the parent
// folder; where that fails it takes the new content back out of the
// target's place, so that the target is as it was (what the work folder's
// name then holds is discarded).

bool ReplacingFolder::PlaceNew() {
  bool placed =
      ::renameat2(AT_FDCWD, work_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) == 0;
  if (!placed && Unsupported(errno) && !StatusOf(target_))
    placed = ::rename(work_.c_str(), target_.c_str()) == 0;
  if (!placed)
    return Fail(target_);
  replacement::Step("new in place");
  if (FlushFolder(target_.parent_path()))
    return true;
  Fail(target_.parent_path());
  NoteUndo(::rename(target_.c_str(), work_.c_str()) == 0);
  return false;
}

bool ReplacingFolder::SwapWithTarget() {
  if (::renameat2(AT_FDCWD, work_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) != 0)
    return Unsupported(errno) ? SwapByTwoRenames() : Fail(target_);
  replacement::Step("swapped");
  if (!FlushFolder(target_.parent_path())) {
    Fail(target_.parent_path());
    NoteUndo(::renameat2(AT_FDCWD, work_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) == 0);
    return false;
  }
  // The work folder's name now holds the old content.
  replacement::RemoveWorkTree(work_);
  replacement::Step("old removed");
  return true;
}

bool ReplacingFolder::SwapByTwoRenames() {
  // Where the swap's names are shortened, a note names the target for as
  // long as either of them is there.
  std::error_code noted;
  if (!replacement::NoteSwapTarget(target_, noted)) {
    failure_ = {target_, noted};
    return false;
  }
  const bool swapped = RenameTwice();
  replacement::DropSwapNote(target_.parent_path(), replacement::SwapStem(target_));
  return swapped;
}

bool ReplacingFolder::RenameTwice() {
  const fs::path parent = target_.parent_path();
  const fs::path fresh = WorkPath(target_, kFreshSuffix);
  const fs::path old = WorkPath(target_, kOldSuffix);
  // Named ".new" only whole and flushed, and the old set aside only once
  // that name is flushed: a stopped program's swap is then undone at the
  // next recovery before the old is set aside, finished after.
  if (::rename(work_.c_str(), fresh.c_str()) != 0)
    return Fail(target_);
  replacement::Step("new named");
  // Back to the work name, which Discard removes; where even that fails,
  // the next recovery drops it, the old content being in place.
  const auto takeBackFresh = [&] { ::rename(fresh.c_str(), work_.c_str()); };
  if (!FlushFolder(parent)) {
    Fail(parent);
    takeBackFresh();
    return false;
  }
  if (::rename(target_.c_str(), old.c_str()) != 0) {
    Fail(target_);
    takeBackFresh();
    return false;
  }
  replacement::Step("old set aside");
  if (::rename(fresh.c_str(), target_.c_str()) != 0) {
    Fail(target_);
    NoteUndo(::rename(old.c_str(), target_.c_str()) == 0);
    takeBackFresh();
    return false;
  }
  replacement::Step("new in place");
  if (!FlushFolder(parent)) {
    Fail(parent);
    NoteUndo(::rename(target_.c_str(), work_.c_str()) == 0 &&
             ::rename(old.c_str(), target_.c_str()) == 0);
    return false;
  }
  DropWorkFolder(old, target_);
  replacement::Step("old removed");
  return true;
}

bool ReplacingFolder::Fail(const fs::path& path) {
  failure_ = FailureAt(path);
  return false;
}

void ReplacingFolder::NoteUndo(bool undone) {
  left_ = undone ? Left::kAsItWas : InPlace();
}

ReplacingFolder::Left ReplacingFolder::InPlace() const {
  // A parent folder that is gone, or another one under its name (a card
  // pulled), shows nothing of what the device holds.
  struct stat parent {};
  if (!parent_ || ::stat(target_.parent_path().c_str(), &parent) != 0 || !parent_->Is(parent))
    return Left::kUnfinished;
  struct stat placed {};
  if (::lstat(target_.c_str(), &placed) != 0)
    return !old_ && errno == ENOENT ? Left::kAsItWas : Left::kUnfinished;
  struct stat fresh {};
  if (::fstat(lock_.get(), &fresh) == 0 && Identity::Of(fresh).Is(placed))
    return Left::kNewInPlace;
  if (old_ && old_->Is(placed))
    return Left::kAsItWas;
  return Left::kUnfinished;
}

void ReplacingFolder::Discard() {
  if (!lock_.valid())
    return;
  replacement::RemoveWorkTree(work_);
  work_.clear();
  lock_.Reset();
}

void RecoverInterruptedReplacements(const fs::path& folder) {
  const UniqueFd lock = LockFolder(folder);
  if (lock)
    RecoverLocked(folder);
}

}  // namespace platform
