#include "daysheet/report_numbers.h"

#include <limits>

#include "platform/decimal.h"

namespace daysheet {

std::string KeepDigitsAndSigns(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    if ((c >= '0' && c <= '9') || c == '-' || c == '+')
      kept += c;
  }
  return kept;
}

int64_t SmallestUnits(std::string_view text) {
  return platform::LeadingDecimal(KeepDigitsAndSigns(text));
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum))
    return a < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  return sum;
}

}  // namespace daysheet
