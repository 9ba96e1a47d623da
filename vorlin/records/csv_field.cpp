/*
 * Skips past n-1 commas, cuts at the next comma and trims only spaces: for "a, b ,c" and n 2 it
 * returns "b". Quotes get no special treatment.
 */
#include "vorlin/records/csv_field.h"

namespace vorlin {

std::string GetCsvField(int n, std::string_view text) {
  if (n < 1)
    return {};
  for (int field = 1; field < n; ++field) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
      return {};
    text.remove_prefix(comma + 1);
  }
  text = text.substr(0, text.find(','));
  while (!text.empty() && text.front() == ' ')
    text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  return std::string(text);
}

}  // namespace vorlin
