/*
 * Turns the number texts of the report files into integers and tracks their decimals.
 * SmallestUnits drops the point along with every other non-digit, so "12.50" reads as 1250.
 * SharedDecimals runs each text through WrittenDecimals to find the scale that all of them share.
 */
#include "daysheet/report_numbers.h"

#include <limits>

#include "platform/decimal.h"

namespace daysheet {

std::string KeepDigitsAndSigns(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    if ((c >= '0' && c <= '9') || c == '-' || c == '+')
      kept += c;
  }
  return kept;
}

int64_t SmallestUnits(std::string_view text) {
  return platform::LeadingDecimal(KeepDigitsAndSigns(text));
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  // An overflow needs both operands to have the same sign, so the sign of a picks the limit.
  if (__builtin_add_overflow(a, b, &sum))
    return a < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  return sum;
}

bool IsPlainNumber(std::string_view text) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t at = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  const std::size_t digits = at;
  while (at < text.size() && isDigit(text[at]))
    ++at;
  // A text with no digits before any point is refused, whether it is empty, a lone sign, or ".5".
  if (at == digits)
    return false;
  if (at == text.size())
    return true;
  if (text[at] != '.')
    return false;
  const std::size_t point = ++at;
  while (at < text.size() && isDigit(text[at]))
    ++at;
  // A point must be followed by at least one digit, so "7." is refused.
  return at == text.size() && at > point;
}

std::optional<int> WrittenDecimals(std::string_view text) {
  constexpr std::size_t kMostDecimals = 3;
  if (!IsPlainNumber(text))
    return std::nullopt;
  const std::size_t point = text.find('.');
  const std::size_t decimals = point == std::string_view::npos ? 0 : text.size() - point - 1;
  if (decimals > kMostDecimals)
    return std::nullopt;
  return static_cast<int>(decimals);
}

void SharedDecimals::Add(std::string_view text) {
  const std::optional<int> written = WrittenDecimals(text);
  // Once agreed_ is false it stays false, though decimals_ still follows the latest text.
  if (!written || (decimals_ && *decimals_ != *written))
    agreed_ = false;
  decimals_ = written;
}

}  // namespace daysheet
