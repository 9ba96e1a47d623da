#include "tool_common/sales_numbers.h"

#include "fieldkit/fieldkit.h"

namespace tool {
namespace {

constexpr int64_t kThousandths = 1000;

// Wide enough for any amount times 1000 and the magnitude of any 64-bit
// quantity.
using Wide = __int128;
using WideMagnitude = unsigned __int128;

WideMagnitude Magnitude(Wide value) {
  return value < 0 ? WideMagnitude{0} - static_cast<WideMagnitude>(value)
                   : static_cast<WideMagnitude>(value);
}

// a / b for a positive b, rounded half away from zero.
Wide RoundedWideQuotient(Wide a, Wide b) {
  const Wide q = a / b;
  const Wide r = a % b;
  // The remainder rounds up exactly when twice it is at least b.
  if (r == 0 || 2 * Magnitude(r) < static_cast<WideMagnitude>(b))
    return q;
  return r > 0 ? q + 1 : q - 1;
}

std::string WideFixedPointText(Wide units, int places) {
  std::string digits;
  for (WideMagnitude rest = Magnitude(units); rest != 0 || digits.empty(); rest /= 10)
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
  const std::string sign = units < 0 ? "-" : "";
  if (places <= 0)
    return sign + digits;
  const std::size_t fraction = static_cast<std::size_t>(places);
  const std::string padded =
      digits.size() > fraction ? digits : std::string(fraction + 1 - digits.size(), '0') + digits;
  return sign + padded.substr(0, padded.size() - fraction) + "." +
         padded.substr(padded.size() - fraction);
}

}  // namespace

int64_t RoundedQuotient(int64_t a, int64_t b) {
  // |a / b| is at most |a|, and rounding away from zero does not pass it.
  return static_cast<int64_t>(RoundedWideQuotient(a, b));
}

std::string FixedPointText(int64_t units, int places) {
  return WideFixedPointText(units, places);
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
  // amount / |quantity / scale|, kept in the amount's held units.
  const Wide scaled = Wide{amount} * (integerQuantity ? 1 : kThousandths);
  const Wide divisor = quantity < 0 ? -Wide{quantity} : Wide{quantity};
  return WideFixedPointText(RoundedWideQuotient(scaled, divisor), AmountPlaces());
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
