/*
 * Turns win.ini's currency digits into a power-of-ten scale.
 */
#include "tool_common/currency.h"

#include <algorithm>

#include "tool_common/leading_number.h"

namespace tool {

int32_t ReadCurrencyScale(const IniText& ini) {
  const std::string text = ini.GetWin("intl", "iCurrDigits", "Win");
  if (text.empty())
    return 1;
  // The digits are capped at 9, so the result fits in int32_t. For example, "2" gives 100, and 0
  // or fewer leaves the scale at 1.
  const double digits = std::min(RoundHalfEven(LeadingNumber(text)), double{kMaxCurrencyDigits});
  int32_t scale = 1;
  for (int i = 0; i < digits; ++i)
    scale *= 10;
  return scale;
}

}  // namespace tool
