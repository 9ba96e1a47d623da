#include "tool_common/sales_numbers.h"

#include <limits>

#include "fieldkit/fieldkit.h"

namespace tool {
namespace {

constexpr int64_t kThousandths = 1000;

uint64_t Magnitude(int64_t value) {
  return value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

}  // namespace

int64_t RoundedQuotient(int64_t a, int64_t b) {
  const int64_t q = a / b;
  const int64_t r = a % b;
  if (r == 0)
    return q;
  // The remainder rounds up exactly when twice it is at least b; so no 10 r
  // or 2 a that could overflow.
  if (2 * Magnitude(r) < static_cast<uint64_t>(b))
    return q;
  return r > 0 ? q + 1 : q - 1;
}

std::string FixedPointText(int64_t units, int places) {
  const std::string digits = std::to_string(Magnitude(units));
  const std::string sign = units < 0 ? "-" : "";
  if (places <= 0)
    return sign + digits;
  const std::size_t fraction = static_cast<std::size_t>(places);
  const std::string padded =
      digits.size() > fraction ? digits : std::string(fraction + 1 - digits.size(), '0') + digits;
  return sign + padded.substr(0, padded.size() - fraction) + "." +
         padded.substr(padded.size() - fraction);
}

int SalesNumbers::AmountPlaces() const {
  return amountDecimals >= 1 && amountDecimals <= 3 ? amountDecimals : 0;
}

std::string SalesNumbers::FormatQuantity(int64_t held) const {
  return FixedPointText(held, integerQuantity ? 0 : 3);
}

std::string SalesNumbers::FormatAmount(int64_t held) const {
  return FixedPointText(held, AmountPlaces());
}

std::string SalesNumbers::FormatAverage(int64_t amount, int64_t quantity) const {
  if (amount == 0 || quantity == 0)
    return FormatAmount(0);
  // amount / |quantity / scale|, kept in the amount's held units; held at
  // the 64-bit limits where the scaled amount would pass them.
  const int64_t scale = integerQuantity ? 1 : kThousandths;
  int64_t scaled = 0;
  if (__builtin_mul_overflow(amount, scale, &scaled))
    scaled = amount < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  const int64_t divisor = quantity == std::numeric_limits<int64_t>::min()
                              ? std::numeric_limits<int64_t>::max()
                              : (quantity < 0 ? -quantity : quantity);
  return FormatAmount(RoundedQuotient(scaled, divisor));
}

std::optional<SalesNumbers> ParseOptionRecord(std::string_view line) {
  if (line.size() < kOptionRecordChars)
    return std::nullopt;
  const std::string record(line);
  SalesNumbers numbers;
  numbers.integerQuantity = GetBinData(record.c_str(), 0, "0") != 0;
  numbers.amountDecimals = static_cast<int16_t>(GetPackData(record.c_str(), 16, 1));
  return numbers;
}

}  // namespace tool
