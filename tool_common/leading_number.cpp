/*
 * Reads the leading decimal number of a text loosely: blanks may stand between digits, and reading
 * stops at the first character that cannot continue the number. LeadingInt16 rounds that number to
 * 16 bits, and ShortestNumberText writes a double back.
 */
#include "tool_common/leading_number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/ascii_text.h"

namespace tool {
namespace {

using platform::IsBlank;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

double LeadingNumber(std::string_view text) {
  // Collect sign, digits, one decimal point and an exponent, skipping blanks.
  std::string number;
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && IsBlank(text[i]))
      ++i;
  };
  auto takeDigits = [&] {
    bool any = false;
    // Blanks are skipped before and after each digit, so a run of digits split by blanks collects
    // as one number.
    for (skipBlanks(); i < text.size() && IsDigit(text[i]); skipBlanks()) {
      number.push_back(text[i++]);
      any = true;
    }
    return any;
  };
  skipBlanks();
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    number.push_back(text[i++]);
  bool digits = takeDigits();
  if (i < text.size() && text[i] == '.') {
    number.push_back(text[i++]);
    // Either side of the point may hold the digits, so ".5" and "5." both count, while a lone "."
    // reads as 0.
    digits = takeDigits() || digits;
  }
  if (!digits)
    return 0.0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    const std::size_t mark = i;
    const std::size_t kept = number.size();
    number.push_back('e');
    ++i;
    skipBlanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
      number.push_back(text[i++]);
    // An "e" with no exponent digits after it is not part of the number: the position and the
    // collected text go back to before it, so "12e" reads as 12.
    if (!takeDigits()) {
      i = mark;
      number.resize(kept);
    }
  }
  // Too large a number comes back infinite, so that range checks refuse it.
  return std::strtod(number.c_str(), nullptr);
}

double RoundHalfEven(double value) {
  return std::nearbyint(value);
}

std::optional<int16_t> LeadingInt16(std::string_view text) {
  const double rounded = RoundHalfEven(LeadingNumber(text));
  // The range is checked on the rounded value: 32767.4 fits, while 32767.6 rounds to 32768 and is
  // refused.
  if (rounded < -32768.0 || rounded > 32767.0)
    return std::nullopt;
  return static_cast<int16_t>(rounded);
}

std::string ShortestNumberText(double value) {
  char text[32];
  const auto written = std::to_chars(std::begin(text), std::end(text), value);
  return std::string(text, written.ptr);
}

}  // namespace tool
