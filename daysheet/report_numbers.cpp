#include "daysheet/report_numbers.h"

#include <limits>

#include "platform/decimal.h"
#include "tool_common/currency_format.h"

namespace daysheet {
namespace {

constexpr int64_t kLimit = std::numeric_limits<int64_t>::max();

// value shown with that many decimals: "%0.<decimals>f" of value / 10^decimals,
// exact in integers.
std::string FixedPoint(int64_t value, int decimals) {
  tool::CurrencyStyle plain;
  plain.groupSeparator.clear();
  plain.groupSize = 0;
  int32_t scale = 1;
  for (int i = 0; i < decimals; ++i)
    scale *= 10;
  return tool::CurrencyFormat(plain, scale).Format(value);
}

}  // namespace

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
  if (__builtin_add_overflow(a, b, &sum))
    return a < 0 ? std::numeric_limits<int64_t>::min() : kLimit;
  return sum;
}

int64_t RoundedQuotient(int64_t a, int64_t b) {
  const int64_t q = a / b;
  const int64_t r = a % b;
  if (r == 0)
    return q;
  // |10 r / b| is at least 5 exactly when 2 |r| is at least b; so no 10 r
  // that could overflow.
  const uint64_t twiceRemainder =
      2 * (r < 0 ? uint64_t{0} - static_cast<uint64_t>(r) : static_cast<uint64_t>(r));
  if (twiceRemainder < static_cast<uint64_t>(b))
    return q;
  return r > 0 ? q + 1 : q - 1;
}

std::string ReportQuantityText(const NumberFormats& formats, int64_t value) {
  return formats.integerQuantity ? std::to_string(value) : FixedPoint(value, 3);
}

std::string ReportAmountText(const NumberFormats& formats, int64_t value) {
  const int decimals = formats.amountDecimals;
  return decimals >= 1 && decimals <= 3 ? FixedPoint(value, decimals) : std::to_string(value);
}

}  // namespace daysheet
