#include "platform/replacement_work.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "platform/file_failure.h"
#include "platform/mount_points.h"
#include "platform/paths.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// Links followed before a path counts as a loop, as the kernel counts.
constexpr int kMaxLinks = 40;
// Names tried before a work entry is given up.
constexpr int kMaxAttempts = 100;
// What follows ".~<name>." in every work name of the suite's own.
constexpr std::string_view kMark = "qrm910-";
// The longest name a file system takes, in bytes.
constexpr std::size_t kNameMax = NAME_MAX;
// The hex digits of the hash that ends a shortened <name>.
constexpr std::size_t kHashDigits = 16;
// A shortened <name>: room for ".~" and the longest suffix, a numbered one
// (".qrm910-" and the ten digits of a 32-bit number).
constexpr std::size_t kShortStemSize = kNameMax - 2 - (1 + kMark.size() + 10);
// Bytes of a character that a shortened <name> may drop after its cut.
constexpr std::size_t kMaxCharacterTail = 3;

static_assert(replacement::kFreshSuffix.size() == replacement::kOldSuffix.size(),
              "both folders of a swap share one <name>");

std::atomic<ReplaceStepHook> stepHook{nullptr};

bool AllDigits(std::string_view text) {
  if (text.empty())
    return false;
  for (const char c : text) {
    if (c < '0' || c > '9')
      return false;
  }
  return true;
}

// The part after ".~<name>.qrm910-", empty when name is no work name.
std::string_view WorkSuffix(std::string_view name) {
  if (!name.starts_with(".~"))
    return {};
  const std::size_t dot = name.rfind('.');
  // ".~" + at least one character of the target's name + "."
  if (dot == std::string_view::npos || dot < 3)
    return {};
  const std::string_view suffix = name.substr(dot + 1);
  return suffix.starts_with(kMark) ? suffix.substr(kMark.size()) : std::string_view();
}

bool IsNumberedWorkName(std::string_view name) {
  return AllDigits(WorkSuffix(name));
}

// FNV-1a: the same for a name in every run and every version.
std::uint64_t NameHash(std::string_view name) {
  std::uint64_t hash = 14695981039346656037u;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211u;
  }
  return hash;
}

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool IsLowerHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// The <name> of a target's name too long to stand whole in a work name: its
// beginning, cut before a character (UTF-8), "~" and the whole name's hash.
std::string ShortenedStem(std::string_view name) {
  std::size_t keep = std::min(name.size(), kShortStemSize - 1 - kHashDigits);
  for (std::size_t back = 0;
       back < kMaxCharacterTail && keep > 0 && keep < name.size() && IsContinuationByte(name[keep]);
       ++back)
    --keep;
  std::string stem(name.substr(0, keep));
  stem += '~';
  const std::uint64_t hash = NameHash(name);
  for (std::size_t digit = kHashDigits; digit-- > 0;)
    stem += "0123456789abcdef"[(hash >> (4 * digit)) & 0xF];
  return stem;
}

// The <name> of the work name ".~<name><suffix>" of a target of that name.
std::string WorkStem(std::string_view name, std::size_t suffixSize) {
  return 2 + name.size() + suffixSize <= kNameMax ? std::string(name) : ShortenedStem(name);
}

// Whether stem has the shape of a shortened <name>; a note then tells its
// target's name.
bool LooksShortened(std::string_view stem) {
  if (stem.size() < kShortStemSize - kMaxCharacterTail || stem.size() > kShortStemSize)
    return false;
  const std::string_view hash = stem.substr(stem.size() - kHashDigits);
  return stem[stem.size() - kHashDigits - 1] == '~' &&
         std::all_of(hash.begin(), hash.end(), IsLowerHex);
}

fs::path NotePath(const fs::path& folder, std::string_view stem) {
  return folder / (".~" + std::string(stem) + std::string(replacement::kNameSuffix));
}

bool IsEntry(const fs::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

// The target's name that the note at path holds; nullopt where it is no
// file of a name's length, or holds no name.
std::optional<std::string> ReadNote(const fs::path& path) {
  const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
  struct stat status {};
  if (!fd || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
      status.st_size > static_cast<off_t>(kNameMax))
    return std::nullopt;
  char bytes[kNameMax + 1];
  std::size_t size = 0;
  while (size < sizeof bytes) {
    const ssize_t got = ::read(fd.get(), bytes + size, sizeof bytes - size);
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0)
      return std::nullopt;
    if (got == 0)
      break;
    size += static_cast<std::size_t>(got);
  }
  const std::string_view name(bytes, size);
  if (name.empty() || name.size() > kNameMax || name == "." || name == ".." ||
      name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos)
    return std::nullopt;
  return std::string(name);
}

bool SameEntry(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether path still names the file that fd has open.
bool StillNames(int fd, const fs::path& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         SameEntry(opened, named);
}

// Takes the exclusive lock, waiting for a program that checks the entry for a
// leftover; true when the entry is then still ours. A file system without
// locks leaves the entry unlocked, and no other program removes it either.
bool HoldLock(int lock, const fs::path& path) {
  replacement::LockExclusive(lock);
  return StillNames(lock, path);
}

// Removes the work entry at path, of the kind asked for, when no program
// holds its lock, keeping the lock while it removes, so that no writer can
// take the entry meanwhile.
void RemoveIfAbandoned(const fs::path& path, WorkEntryKind kind) {
  const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
  struct stat status {};
  if (!fd || ::fstat(fd.get(), &status) != 0)
    return;
  const std::error_code otherKind = kind == WorkEntryKind::kFile ? NotAFileError(status.st_mode)
                                                                 : NotAFolderError(status.st_mode);
  if (otherKind)
    return;
  if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 || !StillNames(fd.get(), path))
    return;
  if (S_ISDIR(status.st_mode))
    replacement::RemoveWorkTree(path);
  else
    ::unlink(path.c_str());
}

// The names in the folder open as fd, but "." and "..".
std::vector<std::string> NamesIn(int fd) {
  std::vector<std::string> names;
  DIR* const folder = ::fdopendir(::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder)
    return names;
  while (const dirent* entry = ::readdir(folder)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..")
      names.emplace_back(name);
  }
  ::closedir(folder);
  return names;
}

// Gives an entry that is a folder the owner's read, write and search bits
// (it may carry a read-only target's), by name, so that even one that cannot
// be opened can be emptied; false when it is no folder.
bool OpenForRemoval(int folderFd, const char* name, const struct stat& status) {
  if (!S_ISDIR(status.st_mode))
    return false;
  if ((status.st_mode & S_IRWXU) != S_IRWXU)
    ::fchmodat(folderFd, name, (status.st_mode & 07777) | S_IRWXU, 0);
  return true;
}

// Removes what the folder open as fd holds, the folders below it emptied
// first. A mount point stays, and nothing on it is changed: another file
// system, or a folder of the user's mounted a second time. Links are never
// followed.
void RemoveEntries(int fd) {
  for (const std::string& name : NamesIn(fd)) {
    struct stat entry {};
    if (IsMountPointAt(fd, name.c_str()) ||
        ::fstatat(fd, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
      continue;
    if (!OpenForRemoval(fd, name.c_str(), entry)) {
      ::unlinkat(fd, name.c_str(), 0);
      continue;
    }
    const UniqueFd folder(
        ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder)
      RemoveEntries(folder.get());
    ::unlinkat(fd, name.c_str(), AT_REMOVEDIR);
  }
}

fs::path NumberedWorkPath(const fs::path& target, std::random_device& random) {
  return replacement::WorkPath(target, "." + std::string(kMark) + std::to_string(random()));
}

}  // namespace

bool IsReplacementWorkName(std::string_view name) {
  const std::string_view suffix = WorkSuffix(name);  // after the mark
  const std::size_t marked = 1 + kMark.size();       // "." and the mark
  return suffix == replacement::kFreshSuffix.substr(marked) ||
         suffix == replacement::kOldSuffix.substr(marked) ||
         suffix == replacement::kNameSuffix.substr(marked) || AllDigits(suffix);
}

void RemoveReplacementLeftovers(const fs::path& folder, WorkEntryKind kind) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (IsNumberedWorkName(entry->path().filename().string()))
      RemoveIfAbandoned(entry->path(), kind);
  }
}

void SetReplaceStepHook(ReplaceStepHook hook) {
  stepHook = hook;
}

namespace replacement {

fs::path WorkPath(const fs::path& target, std::string_view suffix) {
  return target.parent_path() /
         (".~" + WorkStem(target.filename().string(), suffix.size()) + std::string(suffix));
}

bool NoteSwapTarget(const fs::path& target, std::error_code& error) {
  const std::string name = target.filename().string();
  const std::string stem = SwapStem(target);
  if (stem == name)
    return true;
  const fs::path note = NotePath(target.parent_path(), stem);
  // An earlier note of this name is a stopped swap's, already recovered.
  struct stat earlier {};
  if (::lstat(note.c_str(), &earlier) == 0) {
    if (!S_ISREG(earlier.st_mode)) {
      error = NotAFileError(earlier.st_mode);
      return false;
    }
    ::unlink(note.c_str());
  }
  UniqueFd fd(::open(note.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (fd && WriteAll(fd.get(), name) && ::fsync(fd.get()) == 0 && fd.Reset()) {
    Step("target noted");
    return true;
  }
  error = LastError();
  ::unlink(note.c_str());
  return false;
}

std::string SwapStem(const fs::path& target) {
  return WorkStem(target.filename().string(), kFreshSuffix.size());
}

void DropSwapNote(const fs::path& folder, std::string_view stem) {
  const std::string swap = ".~" + std::string(stem);
  if (IsEntry(folder / (swap + std::string(kFreshSuffix))) ||
      IsEntry(folder / (swap + std::string(kOldSuffix))))
    return;
  const fs::path note = NotePath(folder, stem);
  struct stat status {};
  if (::lstat(note.c_str(), &status) == 0 && S_ISREG(status.st_mode))
    ::unlink(note.c_str());
}

std::optional<std::string> SwapTargetName(const fs::path& folder, std::string_view stem) {
  if (const std::optional<std::string> name = ReadNote(NotePath(folder, stem));
      name && *name != stem && WorkStem(*name, kFreshSuffix.size()) == stem)
    return name;
  if (LooksShortened(stem))
    return std::nullopt;
  return std::string(stem);
}

std::optional<fs::path> FollowLinks(const fs::path& path) {
  fs::path current = ResolveCase(path);
  for (int links = 0; links <= kMaxLinks; ++links) {
    std::error_code error;
    const fs::path link = fs::read_symlink(current, error);
    if (error)
      return current;  // no link (or nothing there): the entry itself
    current = ResolveCase(link.is_absolute() ? link : current.parent_path() / link);
  }
  return std::nullopt;
}

fs::path InItsFolder(const fs::path& path) {
  return path.has_parent_path() ? path : fs::path(".") / path;
}

std::optional<WorkEntry> CreateWorkFile(const fs::path& target, mode_t mode,
                                        std::error_code& error) {
  std::random_device random;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    WorkEntry work{NumberedWorkPath(target, random), {}, {}};
    work.fd = UniqueFd(
        ::open(work.path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, mode));
    if (!work.fd) {
      if (errno == EEXIST)
        continue;
      error = LastError();
      return std::nullopt;
    }
    // A lock of its own, so that the written file can be closed (and its
    // errors seen) while the lock still keeps it from cleaners.
    work.lock = UniqueFd(::open(work.path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (work.lock && HoldLock(work.lock.get(), work.path) && StillNames(work.fd.get(), work.path))
      return work;
    // Taken for a leftover before the lock was held: gone, try another name.
  }
  error = std::make_error_code(std::errc::file_exists);
  return std::nullopt;
}

std::optional<WorkEntry> CreateWorkFolder(const fs::path& target, mode_t mode,
                                          std::error_code& error) {
  std::random_device random;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    WorkEntry work{NumberedWorkPath(target, random), {}, {}};
    if (::mkdir(work.path.c_str(), mode) != 0) {
      if (errno == EEXIST)
        continue;
      error = LastError();
      return std::nullopt;
    }
    work.lock =
        UniqueFd(::open(work.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW));
    if (work.lock && HoldLock(work.lock.get(), work.path))
      return work;
  }
  error = std::make_error_code(std::errc::file_exists);
  return std::nullopt;
}

std::optional<fs::path> MoveAside(const fs::path& entry, const fs::path& target) {
  std::random_device random;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    fs::path aside = NumberedWorkPath(target, random);
    if (::renameat2(AT_FDCWD, entry.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
      return aside;
    if (errno == EEXIST)
      continue;
    // A file system that cannot keep a name from being taken: the plain
    // rename, over nothing that is there.
    struct stat taken {};
    if ((errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) ||
        ::lstat(aside.c_str(), &taken) == 0)
      return std::nullopt;
    if (::rename(entry.c_str(), aside.c_str()) == 0)
      return aside;
    return std::nullopt;
  }
  return std::nullopt;
}

bool LockExclusive(int fd) {
  int result;
  do {
    result = ::flock(fd, LOCK_EX);
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

bool TakeOwnerAndMode(int fd, const struct stat& from) {
  // Owner first: a change of owner clears the set-ID bits that the mode then
  // sets again. Only a privileged program may give a file away.
  [[maybe_unused]] const int owned = ::fchown(fd, from.st_uid, from.st_gid);
  const mode_t bits = from.st_mode & 07777;
  if (::fchmod(fd, bits) == 0)
    return true;
  struct stat now {};
  return ::fstat(fd, &now) == 0 && (now.st_mode & 07777) == bits;
}

void RemoveWorkTree(const fs::path& folder) {
  struct stat status {};
  if (IsMountPoint(folder) || ::lstat(folder.c_str(), &status) != 0 ||
      !OpenForRemoval(AT_FDCWD, folder.c_str(), status))
    return;
  const UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd)
    return;
  RemoveEntries(fd.get());
  ::rmdir(folder.c_str());
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void Step(std::string_view step) {
  if (const ReplaceStepHook hook = stepHook.load())
    hook(step);
}

}  // namespace replacement
}  // namespace platform
