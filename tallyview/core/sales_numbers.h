#pragma once
// How a reading's numbers are written in its report files: the register's
// machine options say whether quantities are whole numbers or thousandths
// and how many decimals amounts have. Decimal point ".", no thousands
// separators, halves rounded away from zero, a negative value led by "-".

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tallyview {

// The size of the option record (mopttbl.dat): 17 bytes.
inline constexpr std::size_t kOptionRecordChars = 34;

struct SalesNumbers {
  bool integerQuantity = false;  // IntegerQuantity: else thousandths
  int16_t amountDecimals = 0;    // AmountDecimals: 1 to 3, any other value none

  // FormatQuantity: "0" of the held value, or "0.000" of thousandths.
  std::string FormatQuantity(int64_t held) const;
  // FormatAmount: the held value with the amount decimals.
  std::string FormatAmount(int64_t held) const;
  // The department's average price: amount / |ScaleQuantity(quantity)|,
  // written as an amount; AmountText(0) when either is zero.
  std::string FormatAverage(int64_t amount, int64_t quantity) const;

  // The decimals amounts are written with (0 to 3).
  int AmountPlaces() const;

  friend bool operator==(const SalesNumbers&, const SalesNumbers&) = default;
};

// A whole number of units of 10^-places as decimal text ("-12.05").
std::string FixedPointText(int64_t units, int places);

// ReadMachineOptions: the options of the first line of <folder>mopttbl.dat;
// nullopt when the file cannot be read or its record is shorter than 17 bytes.
std::optional<SalesNumbers> ReadMachineOptions(const std::filesystem::path& folder);

}  // namespace tallyview
