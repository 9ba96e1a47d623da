#pragma once
// Numbers in INI values are read by their leading number: blanks are skipped,
// reading stops at the first character that cannot continue a number, and a
// text without one reads as 0.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tool {

double LeadingNumber(std::string_view text);

// The nearest integer, halves to the even one.
double RoundHalfEven(double value);

// The leading number rounded to an integer, or nullopt when it does not fit
// 16 bits (signed).
std::optional<int16_t> LeadingInt16(std::string_view text);

// A number in its shortest decimal form that reads back exactly: whole
// numbers without a fraction ("12", "0.5", "1e+20").
std::string ShortestNumberText(double value);

}  // namespace tool
