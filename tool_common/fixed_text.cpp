/*
 * Converts the tools' fixed UTF-8 texts to code page 932, or returns them as given.
 */
#include "tool_common/fixed_text.h"

#include "platform/cp932.h"

namespace tool {

std::string FixedText(std::string_view utf8) {
  auto converted = platform::Utf8ToCp932(utf8);
  return converted ? std::move(*converted) : std::string(utf8);
}

}  // namespace tool
