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

}  // namespace tallyview
