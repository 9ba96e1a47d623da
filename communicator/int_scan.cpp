/*
 * Reads a fixed count of integers, each separated by one given character, much like sscanf with
 * "%d". Leading whitespace and a sign are allowed before each number, but no space may come before
 * a separator. Text after the last number is ignored, and values out of range are clamped to the
 * int limits.
 */
#include "communicator/int_scan.h"

#include <climits>

namespace communicator {
namespace {

bool IsScanSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// One "%d" at pos; advances pos past it.
std::optional<int> ScanInt(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && IsScanSpace(text[pos]))
    ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
    negative = text[pos++] == '-';
  const std::size_t digitsStart = pos;
  long long value = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    // Accumulation stops once the value passes INT_MAX, so long digit strings cannot overflow the
    // long long; the clamp below then applies.
    if (value <= INT_MAX)
      value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  // A bare sign, or no digits at all, is a failure.
  if (pos == digitsStart)
    return std::nullopt;
  if (negative)
    value = -value;
  if (value > INT_MAX)
    return INT_MAX;
  if (value < INT_MIN)
    return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

std::optional<std::vector<int>> ScanInts(std::string_view text, char separator, int count) {
  std::vector<int> numbers;
  std::size_t pos = 0;
  for (int i = 0; i < count; ++i) {
    if (i > 0) {
      // The separator must come right after the previous number: "1, 2" scans with ',' because the
      // space after it is skipped, but "1 ,2" fails.
      if (pos >= text.size() || text[pos] != separator)
        return std::nullopt;
      ++pos;
    }
    const auto number = ScanInt(text, pos);
    if (!number)
      return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace communicator
