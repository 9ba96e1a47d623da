#include "platform/replacing_folder.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <set>
#include <string>
#include <system_error>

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

void RemoveTree(const fs::path& path) {
  std::error_code error;
  fs::remove_all(path, error);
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

bool CopyFile(const fs::path& from, const fs::path& to) {
  const UniqueFd in(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  UniqueFd out(::open(to.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (!in || !out)
    return false;
  struct stat status {};
  const bool copied = CopyBytes(in.get(), out.get()) && ::fstat(in.get(), &status) == 0 &&
                      replacement::TakeOwnerAndMode(out.get(), status);
  return out.Reset() && copied;
}

// Copies the entries of the folder from into the folder to: files, links and
// folders; any other kind of entry cannot be carried over and fails the copy.
bool CopyEntries(const fs::path& from, const fs::path& to) {
  std::error_code error;
  for (fs::directory_iterator entry(from, error), end; !error && entry != end;
       entry.increment(error)) {
    const fs::path name = entry->path().filename();
    if (IsReplacementWorkName(name.string()))
      continue;  // an earlier run's leftover is no part of the content
    const auto status = StatusOf(entry->path());
    if (!status)
      return false;
    const fs::path copy = to / name;
    if (S_ISREG(status->st_mode)) {
      if (!CopyFile(entry->path(), copy))
        return false;
    } else if (S_ISLNK(status->st_mode)) {
      const fs::path link = fs::read_symlink(entry->path(), error);
      if (error || ::symlink(link.c_str(), copy.c_str()) != 0)
        return false;
    } else if (S_ISDIR(status->st_mode)) {
      if (::mkdir(copy.c_str(), 0700) != 0 || !CopyEntries(entry->path(), copy))
        return false;
      const UniqueFd folder(::open(copy.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW));
      if (!folder || !replacement::TakeOwnerAndMode(folder.get(), *status))
        return false;
    } else {
      return false;
    }
    replacement::Step("copied");
  }
  return !error;
}

// Flushes every file and folder below folder, and folder itself.
bool SyncTree(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const auto status = StatusOf(entry->path());
    if (!status)
      return false;
    if (S_ISDIR(status->st_mode)) {
      if (!SyncTree(entry->path()))
        return false;
    } else if (S_ISREG(status->st_mode)) {
      const UniqueFd fd(::open(entry->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
      if (!fd || ::fsync(fd.get()) != 0)
        return false;
      replacement::Step("synced");
    }
  }
  return !error && replacement::SyncFolder(folder);
}

// Finishes or undoes the swap of target by two renames that a stopped
// program left. The new folder is only named ".new" once it is whole and
// flushed, so it is finished whenever it is there.
void RecoverTwoRenames(const fs::path& target) {
  const fs::path fresh = WorkPath(target, kFreshSuffix);
  const fs::path old = WorkPath(target, kOldSuffix);
  if (IsFolderEntry(fresh)) {
    if (!StatusOf(target)) {
      ::rename(fresh.c_str(), target.c_str());
    } else if (!StatusOf(old)) {
      if (::rename(target.c_str(), old.c_str()) == 0 &&
          ::rename(fresh.c_str(), target.c_str()) != 0)
        ::rename(old.c_str(), target.c_str());
    } else {
      RemoveTree(fresh);  // no telling which is which: the target stays
    }
  }
  if (IsFolderEntry(old)) {
    if (StatusOf(target))
      RemoveTree(old);
    else
      ::rename(old.c_str(), target.c_str());
  }
}

// RecoverInterruptedReplacements with the folder's lock held.
void RecoverLocked(const fs::path& folder) {
  std::set<std::string> swapped;  // the targets' names
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!IsReplacementWorkName(name) || !IsFolderEntry(entry->path()))
      continue;
    for (const std::string_view suffix : {kFreshSuffix, kOldSuffix}) {
      if (name.ends_with(suffix))
        swapped.insert(name.substr(2, name.size() - 2 - suffix.size()));
    }
  }
  for (const std::string& name : swapped)
    RecoverTwoRenames(folder / name);
  if (!swapped.empty())
    replacement::SyncFolder(folder);
  RemoveReplacementLeftovers(folder);
}

}  // namespace

ReplacingFolder::ReplacingFolder(const fs::path& target, Start start, Swap swap) : swap_(swap) {
  const std::optional<fs::path> resolved = replacement::FollowLinks(target);
  if (!resolved)
    return;
  target_ = *resolved;
  RecoverInterruptedReplacements(target_.parent_path());
  const auto existing = StatusOf(target_);
  if (existing && !S_ISDIR(existing->st_mode))
    return;
  // A replacement is private until it takes the target's permission bits; a
  // new folder is made as any folder is.
  std::optional<replacement::WorkEntry> work =
      replacement::CreateWorkFolder(target_, existing ? 0700 : 0777);
  if (!work)
    return;
  work_ = std::move(work->path);
  lock_ = std::move(work->lock);
  if (existing && start == Start::kOldFiles && !CopyEntries(target_, work_))
    Discard();
}

ReplacingFolder::~ReplacingFolder() {
  Discard();
}

bool ReplacingFolder::Commit() {
  if (!lock_.valid())
    return false;
  const fs::path parent = target_.parent_path();
  const UniqueFd parentLock = LockFolder(parent);
  const auto existing = StatusOf(target_);
  bool ready = !existing || S_ISDIR(existing->st_mode);
  if (ready && existing)
    ready = replacement::TakeOwnerAndMode(lock_.get(), *existing);
  ready = ready && SyncTree(work_);
  if (!ready) {
    Discard();
    return false;
  }
  replacement::Step("work folder synced");
  bool placed;
  if (!existing) {
    placed = ::renameat2(AT_FDCWD, work_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) == 0;
    if (!placed && Unsupported(errno) && !StatusOf(target_))
      placed = ::rename(work_.c_str(), target_.c_str()) == 0;
    if (placed) {
      replacement::Step("new in place");
      replacement::SyncFolder(parent);
    }
  } else {
    placed = swap_ == Swap::kExchange ? SwapWithTarget() : SwapByTwoRenames();
  }
  if (!placed) {
    Discard();
    return false;
  }
  work_.clear();
  lock_.Reset();
  return true;
}

bool ReplacingFolder::SwapWithTarget() {
  if (::renameat2(AT_FDCWD, work_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) != 0)
    return Unsupported(errno) && SwapByTwoRenames();
  replacement::Step("swapped");
  replacement::SyncFolder(target_.parent_path());
  // The work folder's name now holds the old content.
  RemoveTree(work_);
  replacement::Step("old removed");
  return true;
}

bool ReplacingFolder::SwapByTwoRenames() {
  const fs::path parent = target_.parent_path();
  const fs::path fresh = WorkPath(target_, kFreshSuffix);
  const fs::path old = WorkPath(target_, kOldSuffix);
  // Named ".new" only whole and flushed: from here on a stopped program's
  // swap is finished at the next recovery.
  if (::rename(work_.c_str(), fresh.c_str()) != 0)
    return false;
  replacement::Step("new named");
  replacement::SyncFolder(parent);
  const auto undoFresh = [&] {
    if (::rename(fresh.c_str(), work_.c_str()) != 0)
      RemoveTree(fresh);
  };
  if (::rename(target_.c_str(), old.c_str()) != 0) {
    undoFresh();
    return false;
  }
  replacement::Step("old set aside");
  if (::rename(fresh.c_str(), target_.c_str()) != 0) {
    ::rename(old.c_str(), target_.c_str());
    undoFresh();
    return false;
  }
  replacement::Step("new in place");
  replacement::SyncFolder(parent);
  RemoveTree(old);
  replacement::Step("old removed");
  return true;
}

void ReplacingFolder::Discard() {
  if (!lock_.valid())
    return;
  RemoveTree(work_);
  work_.clear();
  lock_.Reset();
}

void RecoverInterruptedReplacements(const fs::path& folder) {
  const UniqueFd lock = LockFolder(folder);
  if (lock)
    RecoverLocked(folder);
}

}  // namespace platform
