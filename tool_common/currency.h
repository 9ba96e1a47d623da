#pragma once
// The currency scale: currency amounts are stored in the currency's smallest
// unit and shown divided by 10 to the power of the Windows currency digits.

#include <cstdint>

#include "tool_common/ini_text.h"

namespace tool {

// Currency digits beyond this are read as this many (the largest scale that a
// 32-bit value holds).
inline constexpr int kMaxCurrencyDigits = 9;

// 10 to the power of key "iCurrDigits" of section "intl" of win.ini; 1 when the
// key has no value or the digits are 0 or fewer.
int32_t ReadCurrencyScale(const IniText& ini);

// The decimal separator of the texts the tools parse.
inline constexpr char kDecimalPoint = '.';

}  // namespace tool
