#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include "platform/paths.h"
#include "platform/replacement_work.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

int OpenFlags(FileAccess access) {
  switch (access) {
    case FileAccess::kRead:
      return O_RDONLY;
    case FileAccess::kWrite:
      return O_WRONLY | O_CREAT | O_TRUNC;
    case FileAccess::kAppend:
      return O_WRONLY | O_CREAT | O_APPEND;
    case FileAccess::kReadWrite:
      return O_RDWR | O_CREAT;
  }
  return O_RDONLY;
}

// A file or a link (never what it names) is ours to remove; whatever else
// has the name is not, and why.
std::error_code NotRemovableError(mode_t mode) {
  return S_ISLNK(mode) ? std::error_code() : NotAFileError(mode);
}

bool WriteWithAccess(const fs::path& path, std::string_view content, FileAccess access,
                     FileFailure& failure) {
  UniqueFd fd = OpenFile(path, access, failure);
  if (!fd)
    return false;
  if (replacement::WriteAll(fd.get(), content) && fd.Reset())
    return true;
  const std::error_code error = LastError();
  const fs::path onDisk = ResolveCase(path);
  failure = {onDisk, error, LinkTargetOf(onDisk)};
  return false;
}

}  // namespace

UniqueFd OpenFile(const fs::path& path, FileAccess access, FileFailure& failure) {
  const fs::path onDisk = ResolveCase(path);
  // Looked at before it is opened: opening a device may do something of its
  // own, and a named pipe would wait for its other end.
  if (std::optional<FileFailure> refused = NotAFileAt(onDisk)) {
    failure = *std::move(refused);
    return UniqueFd();
  }
  // Without waiting, and never taking a terminal as the program's own,
  // should one come in between.
  UniqueFd fd(::open(onDisk.c_str(), OpenFlags(access) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644));
  struct stat status {};
  if (!fd || ::fstat(fd.get(), &status) != 0) {
    // A named pipe or socket that came in between fails the open (ENXIO):
    // told as what it is.
    const int error = errno;
    const FileFailure failed = FailureAt(onDisk);
    failure = NotAFileAt(onDisk).value_or(failed);
    failure.linkTarget = LinkTargetOf(onDisk);
    errno = error;  // still there for a caller that asks errno why
    return UniqueFd();
  }
  if (const std::error_code kind = NotAFileError(status.st_mode)) {
    failure = {onDisk, kind, LinkTargetOf(onDisk)};
    return UniqueFd();
  }
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags != -1)
    ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  FileFailure ignored;
  return ReadWholeFile(path, ignored);
}

std::optional<std::string> ReadWholeFile(const fs::path& path, FileFailure& failure) {
  FileReader reader(path);
  if (!reader.IsOpen()) {
    failure = reader.failure();
    return std::nullopt;
  }
  std::string content;
  // Room for the whole file at once; a file that grows meanwhile still
  // reads to its end.
  if (const auto size = reader.Size(); size && *size < content.max_size())
    content.reserve(static_cast<std::size_t>(*size));
  char buffer[65536];
  while (true) {
    const auto got = reader.Read(buffer);
    if (!got) {
      const int error = errno;
      const fs::path onDisk = ResolveCase(path);
      errno = error;
      failure = ReadFailureAt(onDisk);
      return std::nullopt;
    }
    content.append(buffer, *got);
    if (*got < sizeof buffer)
      break;
  }
  return content;
}

FileReader::FileReader(const fs::path& path) : fd_(OpenFile(path, FileAccess::kRead, failure_)) {}

std::optional<std::uint64_t> FileReader::Size() const {
  struct stat status {};
  if (!fd_.valid() || ::fstat(fd_.get(), &status) != 0 || status.st_size < 0)
    return std::nullopt;
  return static_cast<std::uint64_t>(status.st_size);
}

std::optional<std::size_t> FileReader::Read(std::span<char> bytes) {
  if (!fd_.valid())
    return std::nullopt;
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = ::read(fd_.get(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0) {
      if (errno == EINTR)
        continue;
      return std::nullopt;
    }
    if (got == 0)
      break;
    filled += static_cast<std::size_t>(got);
  }
  return filled;
}

bool WriteWholeFile(const fs::path& path, std::string_view content) {
  FileFailure ignored;
  return WriteWholeFile(path, content, ignored);
}

bool WriteWholeFile(const fs::path& path, std::string_view content, std::error_code& error) {
  FileFailure failure;
  const bool written = WriteWholeFile(path, content, failure);
  error = failure.error;
  return written;
}

bool WriteWholeFile(const fs::path& path, std::string_view content, FileFailure& failure) {
  return WriteWithAccess(path, content, FileAccess::kWrite, failure);
}

bool AppendToFile(const fs::path& path, std::string_view content) {
  FileFailure ignored;
  return WriteWithAccess(path, content, FileAccess::kAppend, ignored);
}

bool ReplaceFileAtomically(const fs::path& path, std::string_view content) {
  FileFailure ignored;
  return ReplaceFileAtomically(path, content, ignored);
}

bool ReplaceFileAtomically(const fs::path& path, std::string_view content, FileFailure& failure) {
  ReplacingFileWriter writer(path);
  if (writer.IsOpen() && writer.Write(content) && writer.Commit())
    return true;
  failure = writer.failure();
  return false;
}

ReplacingFileWriter::ReplacingFileWriter(const fs::path& target, ReplaceFlush flush)
    : named_(ResolveCase(target)), flush_(flush) {
  const std::optional<fs::path> resolved = replacement::FollowLinks(named_);
  if (!resolved) {
    failure_ = {named_, std::make_error_code(std::errc::too_many_symbolic_link_levels)};
    return;
  }
  target_ = replacement::InItsFolder(*resolved);
  struct stat existing {};
  const bool replacing = ::lstat(target_.c_str(), &existing) == 0;
  // Nothing is written for a target that no file can replace.
  if (const std::error_code kind =
          replacing ? NotAFileError(existing.st_mode) : std::error_code()) {
    failure_ = FailureThroughLink(named_, target_, kind);
    return;
  }
  RemoveReplacementLeftovers(target_.parent_path(), WorkEntryKind::kFile);
  // The new content is nobody's to read before it takes the replaced file's
  // permission bits at the commit.
  const mode_t mode = replacing ? 0600 : 0644;
  std::error_code error;
  std::optional<replacement::WorkEntry> work = replacement::CreateWorkFile(target_, mode, error);
  if (!work) {
    failure_ = FailureThroughLink(named_, target_, error);
    return;
  }
  temporary_ = std::move(work->path);
  fd_ = std::move(work->fd);
  lock_ = std::move(work->lock);
}

ReplacingFileWriter::~ReplacingFileWriter() {
  Discard();
}

bool ReplacingFileWriter::Write(std::string_view bytes) {
  return fd_.valid() && (replacement::WriteAll(fd_.get(), bytes) || FailOnTarget());
}

bool ReplacingFileWriter::WriteAt(std::uint64_t offset, std::string_view bytes) {
  if (!fd_.valid())
    return false;
  while (!bytes.empty()) {
    const ssize_t written =
        ::pwrite(fd_.get(), bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return FailOnTarget();
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
    offset += static_cast<std::uint64_t>(written);
  }
  return true;
}

bool ReplacingFileWriter::Commit() {
  if (!fd_.valid())
    return false;
  // A write that failed left the file short: it never takes the target's place.
  if (failure_) {
    Discard();
    return false;
  }
  struct stat existing {};
  const bool replacing = ::lstat(target_.c_str(), &existing) == 0;
  const bool flush =
      flush_ == ReplaceFlush::kAlways || (flush_ == ReplaceFlush::kOverAFile && replacing);
  // What came in the target's place meanwhile and is no file stays.
  const std::error_code kind = replacing ? NotAFileError(existing.st_mode) : std::error_code();
  if (kind)
    failure_ = FailureThroughLink(named_, target_, kind);
  const bool ok = !kind && (!replacing || replacement::TakeOwnerAndMode(fd_.get(), existing)) &&
                  (!flush || ::fsync(fd_.get()) == 0) && fd_.Reset();
  if (ok)
    replacement::Step("file written");
  else
    FailOnTarget();
  fd_.Reset();
  // Exchanged with the old file, which then waits under the temporary name
  // until the folder is flushed: a folder that cannot be flushed gets it back.
  const bool exchanged =
      ok && replacing &&
      ::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) == 0;
  if (!exchanged && (!ok || ::rename(temporary_.c_str(), target_.c_str()) != 0)) {
    FailOnTarget();
    ::unlink(temporary_.c_str());
    lock_.Reset();
    return false;
  }
  replacement::Step("file renamed");
  // The new name outlives a power cut only once the folder is flushed.
  const bool placed =
      !flush || FlushFolder(target_.parent_path()) || Fail(FailureAt(target_.parent_path()));
  if (!placed) {
    if (exchanged)
      ::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE);
    else if (!replacing)
      ::rename(target_.c_str(), temporary_.c_str());
  }
  if (exchanged || !placed)
    ::unlink(temporary_.c_str());
  lock_.Reset();
  return placed;
}

bool ReplacingFileWriter::FailOnTarget() {
  return Fail(FailureThroughLink(named_, target_, LastError()));
}

bool ReplacingFileWriter::Fail(FileFailure failure) {
  if (!failure_)
    failure_ = std::move(failure);
  return false;
}

void ReplacingFileWriter::Discard() {
  if (!fd_.valid())
    return;
  fd_.Reset();
  ::unlink(temporary_.c_str());
  lock_.Reset();
}

void DeleteFileQuietly(const fs::path& path) {
  const fs::path target = ResolveCase(path);
  struct stat status {};
  // Only a file or a link is ours to remove; whatever else has the name stays.
  if (::lstat(target.c_str(), &status) == 0 && !NotRemovableError(status.st_mode))
    ::unlink(target.c_str());
}

std::vector<FileFailure> DeleteFileInEveryCase(const fs::path& path) {
  const std::string leaf = path.filename().string();
  const fs::path folder = ResolveCase(path.parent_path());
  std::vector<fs::path> named;
  std::error_code ec;
  fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
  if (ec) {
    // A folder that cannot be listed (search permission only) still finds
    // the name as given, and so would every later lookup.
    named.push_back(folder / leaf);
  }
  for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
    if (EqualsIgnoringAsciiCase(it->path().filename().string(), leaf))
      named.push_back(it->path());
  }
  std::sort(named.begin(), named.end(), [](const fs::path& a, const fs::path& b) {
    return NameLess(a.filename().string(), b.filename().string());
  });
  std::vector<FileFailure> left;
  for (const fs::path& file : named) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0)
      continue;
    // Not a file of ours to remove: the name stays taken.
    if (const std::error_code kind = NotRemovableError(status.st_mode)) {
      left.push_back({file, kind});
      continue;
    }
    if (::unlink(file.c_str()) != 0 && errno != ENOENT)
      left.push_back(FailureAt(file));
  }
  return left;
}

bool FlushFolder(const fs::path& folder) {
  const UniqueFd fd(::open(ResolveCase(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd && ::fsync(fd.get()) == 0;
}

bool IsFile(const fs::path& path) {
  struct stat status {};
  return ::stat(ResolveCase(path).c_str(), &status) == 0 && !NotAFileError(status.st_mode);
}

bool IsFolder(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(ResolveCase(path), ec);
}

bool CopyWholeFile(const fs::path& from, const fs::path& to) {
  std::error_code ignored;
  return CopyWholeFile(from, to, ignored);
}

bool CopyWholeFile(const fs::path& from, const fs::path& to, std::error_code& error) {
  FileFailure failure;
  const bool copied = CopyWholeFile(from, to, failure);
  error = failure.error;
  return copied;
}

bool CopyWholeFile(const fs::path& from, const fs::path& to, FileFailure& failure) {
  const auto content = ReadWholeFile(from, failure);
  return content && WriteWholeFile(to, *content, failure);
}

}  // namespace platform
