/*
 * Reads report files as lines through a 4096-byte buffer, and picks single columns out of CSV
 * lines. Open hands back a reader, and Next pulls bytes from NextByte until a line feed. Once the
 * end is reached or a read fails, that state sticks, so every later call returns nullopt.
 * FirstLine is Open followed by one Next.
 */
#include "daysheet/report_files.h"

#include <unistd.h>

#include <cerrno>

#include "platform/cp932.h"
#include "platform/files.h"

namespace daysheet {

std::optional<TextLineReader> TextLineReader::Open(const std::filesystem::path& file) {
  // Not blocking on a pipe: what is no file is no file to read.
  platform::FileFailure ignored;
  platform::UniqueFd fd = platform::OpenFile(file, platform::FileAccess::kRead, ignored);
  if (!fd)
    return std::nullopt;
  return TextLineReader(std::move(fd));
}

int TextLineReader::NextByte() {
  // The buffer is refilled only once it is used up, and never again after the end or a failure.
  if (at_ == filled_) {
    if (ended_ || failed_)
      return -1;
    ssize_t got = 0;
    do {
      got = ::read(fd_.get(), buffer_.data(), buffer_.size());
    } while (got < 0 && errno == EINTR);
    if (got <= 0) {
      (got == 0 ? ended_ : failed_) = true;
      return -1;
    }
    at_ = 0;
    filled_ = static_cast<std::size_t>(got);
  }
  // The cast keeps bytes 0x80 and above non-negative, so a lead byte of a double-byte character is
  // not taken for -1.
  return static_cast<unsigned char>(buffer_[at_++]);
}

std::optional<std::string> TextLineReader::Next() {
  int c = NextByte();
  if (c < 0)
    return std::nullopt;
  std::string line;
  bool dropped = false;
  for (; c >= 0 && c != '\n'; c = NextByte()) {
    // One byte more than kept, for a CR before the line feed.
    if (line.size() <= kLineBytes)
      line += static_cast<char>(c);
    else
      dropped = true;
  }
  // A failure part way through a line discards what was gathered rather than passing it on as a
  // whole line.
  if (failed_)
    return std::nullopt;
  // The CR is stripped only when nothing was dropped, since on an overlong line the last byte kept
  // is not the one before the line feed.
  if (!dropped && !line.empty() && line.back() == '\r')
    line.pop_back();
  line.resize(platform::CutCp932(line, kLineBytes).size());
  return line;
}

std::optional<std::string> FirstLine(const std::filesystem::path& file) {
  auto reader = TextLineReader::Open(file);
  if (!reader)
    return std::nullopt;
  return reader->Next();  // nullopt as well when the read failed
}

std::optional<std::string> GetCsvColumn(std::string_view line, int32_t n) {
  std::size_t at = 0;
  for (int32_t column = 1;; ++column) {
    std::string text;
    if (at < line.size() && line[at] == '"') {
      ++at;
      while (at < line.size()) {
        if (line[at] != '"') {
          text += line[at++];
        } else if (at + 1 == line.size() || line[at + 1] == ',') {
          ++at;  // the closing quote
          break;
        } else if (line[at + 1] == '"') {
          text += '"';
          at += 2;
        } else {
          text += line[at++];
        }
      }
    } else {
      const std::size_t comma = line.find(',', at);
      const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
      text = std::string(line.substr(at, end - at));
      at = end;
    }
    if (column == n)
      return text;
    // A trailing comma still opens one more, empty, column.
    if (at >= line.size())
      return std::nullopt;
    ++at;  // the comma
  }
}

}  // namespace daysheet
