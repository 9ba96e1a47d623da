#pragma once
// The dates of the viewer's two boxes: written in the Japanese short date
// format ("2007/03/15"), read from what a user types, and kept within the
// years the register's two-digit year can name.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace rollkeep {

inline constexpr std::chrono::year_month_day kMinDate{std::chrono::year(2000), std::chrono::January,
                                                      std::chrono::day(1)};
inline constexpr std::chrono::year_month_day kMaxDate{std::chrono::year(2099),
                                                      std::chrono::December, std::chrono::day(31)};

// "yyyy/MM/dd".
std::string ShortDateText(std::chrono::year_month_day date);

// The date a typed text denotes: year, month and day separated by "/", "-"
// or "." (a year of two digits is 2000-2029 for 00-29 and 1930-1999 for
// 30-99), or month and day alone in the current year of today. Blanks around
// the text are ignored. Nullopt for anything else: no valid calendar date, a
// time, other characters.
std::optional<std::chrono::year_month_day> ParseDateText(std::string_view text,
                                                         std::chrono::year_month_day today);

bool WithinDateLimits(std::chrono::year_month_day date);

// The machine's local date.
std::chrono::year_month_day LocalToday();

}  // namespace rollkeep
