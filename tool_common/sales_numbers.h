#pragma once
// The register's sales numbers as the sales tool writes them into its report
// files and the daily report prints them: the machine options say whether
// quantities are whole numbers or thousandths and how many decimals amounts
// have. Decimal point ".", no thousands separators, a negative value led by
// "-"; values are held in the register's smallest unit.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tool {

// The option record (mopttbl.dat): 17 bytes as hexadecimal text.
inline constexpr std::size_t kOptionRecordChars = 34;

struct SalesNumbers {
  bool integerQuantity = false;  // quantities in whole units, else thousandths
  int16_t amountDecimals = 0;    // 1 to 3, any other value none

  // "0" of the held value, or "0.000" of thousandths.
  std::string FormatQuantity(int64_t held) const;
  // The held value with the amount decimals.
  std::string FormatAmount(int64_t held) const;
  // A department's average price: amount / |quantity in units|, rounded
  // half away from zero and written as an amount, the true value whatever
  // the two hold (it may pass 64 bits); FormatAmount(0) when either is zero.
  std::string FormatAverage(int64_t amount, int64_t quantity) const;

  // The decimals amounts are written with (0 to 3).
  int AmountPlaces() const;

  friend bool operator==(const SalesNumbers&, const SalesNumbers&) = default;
};

// The options of an option record's line: bit 0 of byte 0 for whole
// quantities, byte 16 (packed) the amount decimals. Nullopt for a line
// shorter than the record's 17 bytes: such a line holds no options.
std::optional<SalesNumbers> ParseOptionRecord(std::string_view line);

// a / b for a positive b, rounded half away from zero.
int64_t RoundedQuotient(int64_t a, int64_t b);

// A whole number of units of 10^-places as decimal text ("-12.05").
std::string FixedPointText(int64_t units, int places);

}  // namespace tool
