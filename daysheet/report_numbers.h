#pragma once
// The numbers of the daily report: values in the register's smallest unit
// read from the report files' texts. The values that the library computes
// (the average and the department totals) are written in the report's
// formats (tool::SalesNumbers), or, without them, with the decimals of the
// texts they come from; texts copied from the files are shown as they stand.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace daysheet {

// The characters that are decimal digits, "-" or "+", in their order
// ("1,234.50" gives "123450").
std::string KeepDigitsAndSigns(std::string_view text);

// A text's value in the smallest unit: KeepDigitsAndSigns, then read as a
// decimal number (platform::LeadingDecimal).
int64_t SmallestUnits(std::string_view text);

// a + b, held at the 64-bit limits.
int64_t SaturatingAdd(int64_t a, int64_t b);

// Whether a text is a number as the report files write one: a sign or
// none, digits, and a point with digits or none ("-1234.50", "7").
bool IsPlainNumber(std::string_view text);

// The decimals a number of the report files is written with: "1234.50" has
// 2, "-7" none. Nullopt for a text that is no plain number (a sign, digits,
// then a point and digits) or has more decimals than the register writes (3).
std::optional<int> WrittenDecimals(std::string_view text);

// The decimals that every text added is written with: the scale of their
// sum. Nullopt before the first text, and for good once a text is no plain
// number or two texts disagree.
class SharedDecimals {
 public:
  void Add(std::string_view text);
  std::optional<int> decimals() const { return agreed_ ? decimals_ : std::nullopt; }

 private:
  std::optional<int> decimals_;
  bool agreed_ = true;
};

}  // namespace daysheet
