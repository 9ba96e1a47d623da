/*
 * Reads and writes the hex-text data files by character offset. A record of recordSize bytes takes
 * 2 * recordSize characters, so record n starts at 2 * recordSize * (n - 1). Each call opens its
 * own descriptor through platform::OpenFile and closes it before returning. Every write goes
 * through WriteWithZeros, which fills a gap before the write offset with '0'. WriteDataChars
 * starts that fill at the file's end, while WriteRecord starts it at the end of the last whole
 * record, so a cut tail is overwritten.
 */
#include "vorlin/records/record_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

#include "platform/file_failure.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace vorlin {
namespace {

// Opened without waiting: a named pipe, a socket or a device file in a data
// file's place is refused at once as no file (platform::OpenFile).
platform::UniqueFd OpenForReading(const std::filesystem::path& path) {
  // Callers learn only that the open failed, so the reason is discarded.
  platform::FileFailure ignored;
  return platform::OpenFile(path, platform::FileAccess::kRead, ignored);
}

std::optional<uint64_t> SizeOf(int fd) {
  struct stat status {};
  // A negative reported size is treated like a failed fstat.
  if (::fstat(fd, &status) != 0 || status.st_size < 0)
    return std::nullopt;
  return static_cast<uint64_t>(status.st_size);
}

bool WriteAllAt(int fd, std::string_view text, uint64_t offset) {
  while (!text.empty()) {
    // pwrite may write less than asked; the loop advances text and offset by what was written and
    // retries on EINTR.
    const ssize_t written = ::pwrite(fd, text.data(), text.size(), static_cast<off_t>(offset));
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
    offset += static_cast<uint64_t>(written);
  }
  return true;
}

// Writes text at offset; the file's characters from fillFrom up to offset
// become "0".
bool WriteWithZeros(const std::filesystem::path& path, uint64_t fillFrom, uint64_t offset,
                    std::string_view text, platform::FileFailure& failure) {
  platform::UniqueFd file = platform::OpenFile(path, platform::FileAccess::kReadWrite, failure);
  if (!file)
    return false;
  // Failures are reported against the path as platform::ResolveCase gives it.
  const std::filesystem::path onDisk = platform::ResolveCase(path);
  const std::optional<uint64_t> size = SizeOf(file.get());
  if (!size) {
    failure = platform::FailureAt(onDisk);
    return false;
  }
  bool written = true;
  const std::string zeros(65536, '0');
  // The fill starts at the smaller of fillFrom and the file's end, in chunks of at most 65536.
  // With a 100-character file, fillFrom at its maximum and offset 300, characters 100 to 299
  // become '0'. A start at or past offset fills nothing.
  for (uint64_t at = std::min(fillFrom, *size); written && at < offset; at += zeros.size()) {
    const uint64_t gap = offset - at;
    written = WriteAllAt(
        file.get(), std::string_view(zeros).substr(0, std::min<uint64_t>(gap, zeros.size())), at);
  }
  written = written && WriteAllAt(file.get(), text, offset);
  if (!written)
    failure = platform::FailureAt(onDisk);
  // A failed close also fails the call, but it replaces failure only when the writes succeeded, so
  // an earlier write error stays the one reported.
  if (!file.Reset()) {
    if (written)
      failure = platform::FailureAt(onDisk);
    return false;
  }
  return written;
}

}  // namespace

std::optional<std::filesystem::path> DataSetFilePath(const std::filesystem::path& dataDir,
                                                     std::string_view name,
                                                     std::string_view extension) {
  // Name and extension are converted together, so an extension that is not valid code page 932
  // also yields nullopt.
  auto file = platform::PathFromCp932(std::string(name) + std::string(extension));
  if (!file)
    return std::nullopt;
  return dataDir / *file;
}

std::optional<uint64_t> DataFileChars(const std::filesystem::path& path) {
  const platform::UniqueFd file = OpenForReading(path);
  if (!file)
    return std::nullopt;
  return SizeOf(file.get());
}

std::optional<std::string> ReadDataChars(const std::filesystem::path& path, uint64_t offset,
                                         std::size_t count) {
  const platform::UniqueFd file = OpenForReading(path);
  if (!file)
    return std::nullopt;
  const auto size = SizeOf(file.get());
  if (!size)
    return std::nullopt;
  // An offset at or past the end gives an empty text, not nullopt.
  if (offset >= *size)
    return std::string();
  const uint64_t available = *size - offset;
  std::string text(count < available ? count : static_cast<std::size_t>(available), '\0');
  std::size_t got = 0;
  while (got < text.size()) {
    const ssize_t n =
        ::pread(file.get(), text.data() + got, text.size() - got, static_cast<off_t>(offset + got));
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return std::nullopt;
    }
    // A zero read means the file ended early, and the text is shortened to what arrived.
    if (n == 0)
      break;
    got += static_cast<std::size_t>(n);
  }
  text.resize(got);
  return text;
}

bool WriteDataChars(const std::filesystem::path& path, uint64_t offset, std::string_view text,
                    platform::FileFailure& failure) {
  // With the largest fill start, only the stretch from the file's end up to offset is zero-filled.
  return WriteWithZeros(path, std::numeric_limits<uint64_t>::max(), offset, text, failure);
}

bool WriteDataChars(const std::filesystem::path& path, uint64_t offset, std::string_view text) {
  platform::FileFailure failure;
  return WriteDataChars(path, offset, text, failure);
}

bool WriteRecord(const std::filesystem::path& path, int recordSize, int32_t record,
                 std::string_view text, platform::FileFailure& failure) {
  if (recordSize <= 0 || record < 1) {
    // Bad arguments fail before any file is touched, and failure names the given path.
    failure = {path, std::make_error_code(std::errc::invalid_argument)};
    return false;
  }
  // A missing file counts as 0 characters. With recordSize 4 and a 20-character file there are 2
  // whole records, so wholeEnd is 16. Writing record 5 at offset 32 turns characters 16 to 31 into
  // '0', replacing the 4 cut characters. Writing record 1 at offset 0 fills nothing.
  const auto chars = DataFileChars(path).value_or(0);
  const uint64_t wholeEnd = RecordOffset(recordSize, WholeRecords(chars, recordSize) + 1);
  return WriteWithZeros(path, wholeEnd, RecordOffset(recordSize, record), text, failure);
}

int32_t WholeRecords(uint64_t chars, int recordSize) {
  if (recordSize <= 0)
    return 0;
  // Counts above the int32_t range are clamped to its largest value.
  const uint64_t records = chars / (2 * static_cast<uint64_t>(recordSize));
  constexpr uint64_t kMost = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(records < kMost ? records : kMost);
}

uint64_t RecordOffset(int recordSize, int32_t record) {
  if (recordSize <= 0 || record < 1)
    return 0;
  return 2 * static_cast<uint64_t>(recordSize) * static_cast<uint64_t>(record - 1);
}

std::string FittedRecord(std::string_view text, int recordSize) {
  // A recordSize of 0 or less yields an empty record.
  const std::size_t chars = recordSize > 0 ? 2 * static_cast<std::size_t>(recordSize) : 0;
  std::string record(text.substr(0, chars));
  record.resize(chars, '0');
  return record;
}

}  // namespace vorlin
