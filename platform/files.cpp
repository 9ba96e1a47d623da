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

// A named pipe, a socket or a device file: an entry that a file written in
// its place would silently take the place of, and that is no one's to take.
bool IsSpecialEntry(mode_t mode) {
  return S_ISFIFO(mode) || S_ISSOCK(mode) || S_ISCHR(mode) || S_ISBLK(mode);
}

bool WriteWithFlags(const fs::path& path, std::string_view content, int flags,
                    std::error_code& error) {
  UniqueFd fd(::open(ResolveCase(path).c_str(), flags | O_WRONLY | O_CLOEXEC, 0644));
  if (fd && replacement::WriteAll(fd.get(), content) && fd.Reset())
    return true;
  error = LastError();
  return false;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  FileReader reader(path);
  if (!reader.IsOpen())
    return std::nullopt;
  std::string content;
  // Room for the whole file at once; a file that grows meanwhile still
  // reads to its end.
  if (const auto size = reader.Size(); size && *size < content.max_size())
    content.reserve(static_cast<std::size_t>(*size));
  char buffer[65536];
  while (true) {
    const auto got = reader.Read(buffer);
    if (!got)
      return std::nullopt;
    content.append(buffer, *got);
    if (*got < sizeof buffer)
      break;
  }
  return content;
}

FileReader::FileReader(const fs::path& path)
    : fd_(::open(ResolveCase(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
  // Opened without waiting, so that a named pipe or socket in a file's place
  // cannot hold the program until some writer comes: such an entry is no file
  // to read, nor is a device file (one may never end). Anything else reads as
  // it would have.
  struct stat status {};
  if (!fd_.valid() || ::fstat(fd_.get(), &status) != 0 || IsSpecialEntry(status.st_mode)) {
    fd_ = UniqueFd();
    return;
  }
  const int flags = ::fcntl(fd_.get(), F_GETFL);
  if (flags != -1)
    ::fcntl(fd_.get(), F_SETFL, flags & ~O_NONBLOCK);
}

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
  std::error_code ignored;
  return WriteWholeFile(path, content, ignored);
}

bool WriteWholeFile(const fs::path& path, std::string_view content, std::error_code& error) {
  error.clear();
  return WriteWithFlags(path, content, O_CREAT | O_TRUNC, error);
}

bool WriteWholeFile(const fs::path& path, std::string_view content, FileFailure& failure) {
  std::error_code error;
  if (WriteWholeFile(path, content, error))
    return true;
  failure = {ResolveCase(path), error};
  return false;
}

bool AppendToFile(const fs::path& path, std::string_view content) {
  std::error_code ignored;
  return WriteWithFlags(path, content, O_CREAT | O_APPEND, ignored);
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
    : flush_(flush) {
  const std::optional<fs::path> resolved = replacement::FollowLinks(target);
  if (!resolved) {
    failure_ = {target, std::make_error_code(std::errc::too_many_symbolic_link_levels)};
    return;
  }
  target_ = *resolved;
  struct stat existing {};
  const bool replacing = ::lstat(target_.c_str(), &existing) == 0;
  // Nothing is written for a target that no file can replace.
  if (const std::error_code kind = replacing ? NoFileError(existing.st_mode) : std::error_code()) {
    failure_ = {target_, kind};
    return;
  }
  RemoveReplacementLeftovers(target_.parent_path(), WorkEntryKind::kFile);
  // The new content is nobody's to read before it takes the replaced file's
  // permission bits at the commit.
  const mode_t mode = replacing ? 0600 : 0644;
  std::error_code error;
  std::optional<replacement::WorkEntry> work = replacement::CreateWorkFile(target_, mode, error);
  if (!work) {
    failure_ = {target_, error};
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
  return fd_.valid() && (replacement::WriteAll(fd_.get(), bytes) || Fail(target_));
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
      return Fail(target_);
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
  const bool special = replacing && IsSpecialEntry(existing.st_mode);
  if (special)
    failure_ = {target_, EntryKindError(existing.st_mode)};
  const bool ok = !special && (!replacing || replacement::TakeOwnerAndMode(fd_.get(), existing)) &&
                  (!flush || ::fsync(fd_.get()) == 0) && fd_.Reset();
  if (ok)
    replacement::Step("file written");
  else
    Fail(target_);
  fd_.Reset();
  // Exchanged with the old file, which then waits under the temporary name
  // until the folder is flushed: a folder that cannot be flushed gets it back.
  const bool exchanged =
      ok && replacing && S_ISREG(existing.st_mode) &&
      ::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) == 0;
  if (!exchanged && (!ok || ::rename(temporary_.c_str(), target_.c_str()) != 0)) {
    Fail(target_);
    ::unlink(temporary_.c_str());
    lock_.Reset();
    return false;
  }
  replacement::Step("file renamed");
  // The new name outlives a power cut only once the folder is flushed.
  const bool placed = !flush || FlushFolder(target_.parent_path()) || Fail(target_.parent_path());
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

bool ReplacingFileWriter::Fail(const fs::path& path) {
  if (!failure_)
    failure_ = FailureAt(path);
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
  if (::lstat(target.c_str(), &status) == 0 && !NoFileError(status.st_mode))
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
    if (const std::error_code kind = NoFileError(status.st_mode)) {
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
  std::error_code ec;
  return fs::is_regular_file(ResolveCase(path), ec);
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
  errno = 0;
  const auto content = ReadWholeFile(from);
  if (!content) {
    failure = FailureAt(ResolveCase(from));
    return false;
  }
  return WriteWholeFile(to, *content, failure);
}

}  // namespace platform
