#include "tallyview/core/text_lines.h"

#include "platform/files.h"

namespace tallyview {

std::optional<std::string> ReadFirstLine(const std::filesystem::path& file) {
  std::optional<std::string> content = platform::ReadWholeFile(file);
  if (!content || content->empty())
    return std::nullopt;
  content->resize(content->find_first_of("\r\n") == std::string::npos
                      ? content->size()
                      : content->find_first_of("\r\n"));
  return content;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) {
      lines.push_back(text);
      break;
    }
    lines.push_back(text.substr(0, end));
    const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    text.remove_prefix(next);
  }
  return lines;
}

}  // namespace tallyview
