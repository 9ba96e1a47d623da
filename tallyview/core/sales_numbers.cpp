#include "tallyview/core/sales_numbers.h"

#include <cstdlib>

#include "fieldkit/fieldkit.h"
#include "tallyview/core/text_lines.h"

namespace tallyview {

namespace {

constexpr int64_t kThousandths = 1000;

// numerator / denominator (denominator > 0) rounded half away from zero.
int64_t RoundedQuotient(int64_t numerator, int64_t denominator) {
  const int64_t magnitude = (std::llabs(numerator) * 2 + denominator) / (2 * denominator);
  return numerator < 0 ? -magnitude : magnitude;
}

}  // namespace

std::string FixedPointText(int64_t units, int places) {
  const std::string digits = std::to_string(units < 0 ? -units : units);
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
  // amount / |quantity / scale|, kept in the amount's held units.
  const int64_t scale = integerQuantity ? 1 : kThousandths;
  return FormatAmount(RoundedQuotient(amount * scale, std::llabs(quantity)));
}

std::optional<SalesNumbers> ReadMachineOptions(const std::filesystem::path& folder) {
  const std::optional<std::string> line = ReadFirstLine(folder / "mopttbl.dat");
  if (!line || line->size() < kOptionRecordChars)
    return std::nullopt;
  SalesNumbers numbers;
  numbers.integerQuantity = GetBinData(line->c_str(), 0, "0") != 0;
  numbers.amountDecimals = static_cast<int16_t>(GetPackData(line->c_str(), 16, 1));
  return numbers;
}

}  // namespace tallyview
