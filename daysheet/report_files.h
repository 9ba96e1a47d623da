#pragma once
// Reading the report files of a sales reading: lines of text and the columns
// of a CSV line. Bytes pass unchanged (code page 932).

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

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
  // opened.
  static std::optional<TextLineReader> Open(const std::filesystem::path& file);

  // The next line; nullopt at the end of the file.
  std::optional<std::string> Next();

 private:
  explicit TextLineReader(std::ifstream stream) : stream_(std::move(stream)) {}

  std::ifstream stream_;
};

// The first line of a file; nullopt when the file cannot be opened or is empty.
std::optional<std::string> FirstLine(const std::filesystem::path& file);

// Column n (from 1) of a CSV line: columns are split at commas; a column
// that begins with a double quote runs to the next double quote followed by
// a comma or the end of the line, a doubled double quote inside it standing
// for one and any other double quote kept; the enclosing quotes are not
// part of it. Nullopt when the line has fewer than n columns.
std::optional<std::string> GetCsvColumn(std::string_view line, int32_t n);

}  // namespace daysheet
