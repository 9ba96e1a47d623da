#pragma once
// The blanks of the Windows text calls the suite stands in for: only spaces
// and tabs are blanks, and bytes of code page 932 pass as they are. (Letter
// case: EqualsIgnoringAsciiCase in paths.h.)

#include <string_view>

namespace platform {

constexpr bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The text without blanks at either end, nor CRs at its end (a line read
// without its line end's first half).
std::string_view TrimBlanks(std::string_view text);

}  // namespace platform
