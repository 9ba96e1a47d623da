#include "daysheet/report_files.h"

#include "platform/cp932.h"
#include "platform/paths.h"

namespace daysheet {

std::optional<TextLineReader> TextLineReader::Open(const std::filesystem::path& file) {
  std::ifstream stream(platform::ResolveCase(file), std::ios::binary);
  if (!stream.is_open())
    return std::nullopt;
  return TextLineReader(std::move(stream));
}

std::optional<std::string> TextLineReader::Next() {
  std::streambuf* buffer = stream_.rdbuf();
  if (!stream_.good() || buffer->sgetc() == std::char_traits<char>::eof())
    return std::nullopt;
  std::string line;
  bool dropped = false;
  for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof() && c != '\n';
       c = buffer->sbumpc()) {
    // One byte more than kept, for a CR before the line feed.
    if (line.size() <= kLineBytes)
      line += static_cast<char>(c);
    else
      dropped = true;
  }
  if (!dropped && !line.empty() && line.back() == '\r')
    line.pop_back();
  line.resize(platform::CutCp932(line, kLineBytes).size());
  return line;
}

std::optional<std::string> FirstLine(const std::filesystem::path& file) {
  auto reader = TextLineReader::Open(file);
  if (!reader)
    return std::nullopt;
  return reader->Next();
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
    if (at >= line.size())
      return std::nullopt;
    ++at;  // the comma
  }
}

}  // namespace daysheet
