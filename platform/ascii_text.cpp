/*
 * Trims by narrowing the view, so the result points into the caller's text and copies nothing.
 */
#include "platform/ascii_text.h"

namespace platform {

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

}  // namespace platform
