/*
 * Replaces characters that are unfit for file names with underscores, byte by byte.
 */
#include "tool_common/file_name_text.h"

#include <string_view>

namespace tool {

std::string WithFileNameCharacters(std::string utf8) {
  constexpr std::string_view kUnfit = "/\\:*?\"<>|";
  for (char& c : utf8) {
    // Every byte of a multi-byte UTF-8 character is 0x80 or above, so such characters pass
    // unchanged.
    if (static_cast<unsigned char>(c) < 0x20 || kUnfit.find(c) != std::string_view::npos)
      c = '_';
  }
  return utf8;
}

}  // namespace tool
