#pragma once
// Decimal numbers at the start of a text, read as the C run-time's atoi
// family reads them.

#include <cstdint>
#include <limits>
#include <string_view>

namespace platform {

// Blanks skipped, an optional sign, the digits up to the first other
// character; 0 without digits. Held at plus or minus the 64-bit maximum.
constexpr int64_t LeadingDecimal(std::string_view text) {
  constexpr int64_t kLimit = std::numeric_limits<int64_t>::max();
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const int digit = text[i] - '0';
    value = value > (kLimit - digit) / 10 ? kLimit : value * 10 + digit;
  }
  return negative ? -value : value;
}

}  // namespace platform
