#pragma once
// Reading the report files of a sales reading: lines of text and the columns
// of a CSV line. Bytes pass unchanged (code page 932).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/unique_fd.h"

namespace daysheet {

// A line keeps at most this many bytes, cut without splitting a double-byte
// character; the rest of a longer line is read and dropped, so the lines
// still count as in the file.
inline constexpr std::size_t kLineBytes = 1023;

// The lines of a text file in order, without their CR LF or LF; a last line
// without a line end counts as well.
class TextLineReader {
 public:
  // The file found without regard to letter case; nullopt when it cannot be
  // opened or is no regular file (a folder, a pipe).
  static std::optional<TextLineReader> Open(const std::filesystem::path& file);

  // The next line; nullopt at the end of the file, or when the file could
  // not be read on (failed() tells).
  std::optional<std::string> Next();
  // A read failed (an I/O error): the file is one that cannot be read.
  bool failed() const { return failed_; }

 private:
  explicit TextLineReader(platform::UniqueFd fd) : fd_(std::move(fd)), buffer_(kBufferBytes) {}
  // The next byte; -1 at the end or on a failure.
  int NextByte();

  static constexpr std::size_t kBufferBytes = 4096;
  platform::UniqueFd fd_;
  std::vector<char> buffer_;
  std::size_t at_ = 0;
  std::size_t filled_ = 0;
  bool ended_ = false;
  bool failed_ = false;
};

// The first line of a file; nullopt when the file cannot be opened or read,
// or is empty.
std::optional<std::string> FirstLine(const std::filesystem::path& file);

// Column n (from 1) of a CSV line: columns are split at commas; a column
// that begins with a double quote runs to the next double quote followed by
// a comma or the end of the line, a doubled double quote inside it standing
// for one and any other double quote kept; the enclosing quotes are not
// part of it. Nullopt when the line has fewer than n columns.
std::optional<std::string> GetCsvColumn(std::string_view line, int32_t n);

}  // namespace daysheet
