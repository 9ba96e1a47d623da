#pragma once
// The numbers of the daily report: values in the register's smallest unit
// read from the report files' texts. The values that the library computes
// (the average and the department totals) are written in the report's
// formats (tool::SalesNumbers); texts copied from the files are shown as they
// stand.

#include <cstdint>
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

}  // namespace daysheet
