/*
 * Splits a file into lines with one byte of look-ahead held in pending_. Next consumes a line's
 * CR, LF or CR LF through SkipLineEnd, and keeps a byte read too far for the next call.
 */
#include "portwire/forms/text_lines.h"

namespace portwire {

std::optional<TextLineReader> TextLineReader::Open(const std::filesystem::path& path) {
  auto file = InputFile::Open(path);
  if (!file)
    return std::nullopt;
  return TextLineReader(std::move(*file));
}

void TextLineReader::SkipLineEnd(int first) {
  if (first != '\r')
    return;
  const int next = file_.Get();
  // A lone CR followed by another byte keeps that byte for the next line; CR LF is consumed as one
  // line end.
  if (next >= 0 && next != '\n')
    pending_ = next;
}

std::optional<std::string> TextLineReader::Next(std::size_t limit) {
  std::string line;
  while (true) {
    int c = pending_;
    pending_ = -1;
    if (c < 0)
      c = file_.Get();
    if (c < 0) {
      // A last line without a line end is still returned.
      if (line.empty())
        return std::nullopt;
      return line;
    }
    if (c == '\r' || c == '\n') {
      SkipLineEnd(c);
      return line;
    }
    line += static_cast<char>(c);
    // The byte after a cut line is peeked, so a line of exactly limit characters takes its own
    // line end and gives no empty line after it. A limit of 0 never matches, so the line is never
    // cut.
    if (line.size() == limit) {
      const int next = file_.Get();
      if (next == '\r' || next == '\n') {
        SkipLineEnd(next);
      } else {
        pending_ = next;
      }
      return line;
    }
  }
}

}  // namespace portwire
