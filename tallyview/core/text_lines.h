#pragma once
// Lines of the text files a reading is made of (code page 932; CR LF, LF or
// CR alone end a line).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyview {

// The first line of the file without its line end; nullopt when the file
// cannot be read or holds nothing.
std::optional<std::string> ReadFirstLine(const std::filesystem::path& file);

// The lines of a text; a line end after the last line adds no empty line.
std::vector<std::string_view> SplitLines(std::string_view text);

// Each line of a text in turn, as SplitLines gives them.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) {
      visit(text);
      return;
    }
    visit(text.substr(0, end));
    text.remove_prefix(text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1);
  }
}

}  // namespace tallyview
