#pragma once
// The "Currency" display of amounts: the regional symbol, separators and
// grouping with as many decimals as the Windows currency digits give, and the
// reading of such texts (and of plain numbers) back. Qt-free: the regional
// conventions come from a CurrencyStyle, which the system locale or a test
// supplies. Texts are code page 932.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tool {

struct CurrencyStyle {
  std::string symbol;         // may be empty
  bool symbolFirst = true;    // the symbol stands before the amount
  bool spaceBetween = false;  // a blank between symbol and amount
  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";  // empty: no grouping
  int groupSize = 3;                 // digits a group; 0: no grouping

  // The monetary conventions of the system locale (LC_ALL, LC_MONETARY, LANG),
  // converted to code page 932; what cannot be converted is left out.
  static CurrencyStyle System();
};

// A number as the regional conventions write it, taken apart.
struct RegionalNumber {
  bool negative = false;
  std::string integerDigits;   // without group separators; may be empty (".5")
  std::string fractionDigits;  // the digits after the decimal separator
  bool hasDecimalSeparator = false;

  double Value() const;
};

// The digits of a currency scale (10 to the power of the digits).
int CurrencyDigits(int32_t scale);

class CurrencyFormat {
 public:
  // The plain conventions ("." and ",", no symbol) and a scale of 1.
  CurrencyFormat() = default;
  CurrencyFormat(CurrencyStyle style, int32_t scale);

  // The "Currency" text of an amount in the currency's smallest unit: shown
  // divided by the scale, with exactly the currency digits. A negative amount
  // is written with a leading "-".
  std::string Format(int64_t units) const;
  // The same for an amount given as its decimal digits in smallest units
  // (any number of them, so that amounts beyond 64 bits can be measured).
  std::string FormatDigits(std::string_view unitDigits, bool negative) const;

  // Reads a number written under these conventions (currency symbol, sign
  // before or after, parentheses, group and decimal separators) or as a
  // plain number with "." and ","; nullopt when the text is neither.
  std::optional<RegionalNumber> Parse(std::string_view text) const;

  const CurrencyStyle& style() const { return style_; }
  int32_t scale() const { return scale_; }
  int digits() const { return digits_; }

 private:
  CurrencyStyle style_;
  int32_t scale_ = 1;
  int digits_ = 0;
};

// Reads a number under one set of conventions only.
std::optional<RegionalNumber> ParseWithStyle(std::string_view text, const CurrencyStyle& style);

}  // namespace tool
