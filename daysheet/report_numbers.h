#pragma once
// The numbers of the daily report: values in the register's smallest unit
// read from the report files' texts, and the two formats of the values that
// the library computes (the average and the department totals). Texts copied
// from the files are shown as they stand.

#include <cstdint>
#include <string>
#include <string_view>

#include "daysheet/daily_report.h"

namespace daysheet {

// The characters that are decimal digits, "-" or "+", in their order
// ("1,234.50" gives "123450").
std::string KeepDigitsAndSigns(std::string_view text);

// A text's value in the smallest unit: KeepDigitsAndSigns, then read as a
// decimal number (platform::LeadingDecimal).
int64_t SmallestUnits(std::string_view text);

// a + b, held at the 64-bit limits.
int64_t SaturatingAdd(int64_t a, int64_t b);

// a / b for a positive b, rounded half away from zero.
int64_t RoundedQuotient(int64_t a, int64_t b);

// Whole units ("%d") or thousandths shown with three decimals.
std::string ReportQuantityText(const NumberFormats& formats, int64_t value);
// 1, 2 or 3 decimals as AmountDecimals says, any other value none.
std::string ReportAmountText(const NumberFormats& formats, int64_t value);

}  // namespace daysheet
