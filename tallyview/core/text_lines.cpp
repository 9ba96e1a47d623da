/*
 * Reads the first line of a file and splits a text into lines, cutting at CR LF, LF or CR as
 * ForEachLine does.
 */
#include "tallyview/core/text_lines.h"

#include "platform/files.h"

namespace tallyview {

std::optional<std::string> ReadFirstLine(const std::filesystem::path& file) {
  std::optional<std::string> content = platform::ReadWholeFile(file);
  if (!content || content->empty())
    return std::nullopt;
  // For "ab\r\ncd" this keeps "ab"; a file that starts with a line end gives "", not nullopt.
  content->resize(content->find_first_of("\r\n") == std::string::npos
                      ? content->size()
                      : content->find_first_of("\r\n"));
  return content;
}

// The views point into text, so text must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  ForEachLine(text, [&lines](std::string_view line) { lines.push_back(line); });
  return lines;
}

}  // namespace tallyview
