/*
 * Formats dates as "yyyy/MM/dd" and parses typed dates. The trimmed text is split into digit
 * groups at separators, and the count and widths of the groups choose a year-month-day or a
 * month-day reading. It also checks dates against the 2000-2099 limits and reads the local
 * calendar date.
 */
#include "rollkeep/core/journal_dates.h"

#include <cstdio>
#include <ctime>
#include <vector>

namespace rollkeep {
namespace {

using std::chrono::year_month_day;

bool IsSeparator(char c) {
  return c == '/' || c == '-' || c == '.';
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

// The runs of digits between single separators, each with its length; empty
// when the text holds anything else.
std::vector<std::string_view> DigitGroups(std::string_view text) {
  std::vector<std::string_view> groups;
  std::size_t start = 0;
  // The loop runs one past the end so that the last group is closed there. "2007/3/15" gives
  // "2007", "3" and "15". "2007//15", a trailing separator or a group of five digits gives no
  // groups.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] >= '0' && text[i] <= '9')
      continue;
    if (i < text.size() && !IsSeparator(text[i]))
      return {};
    if (i == start || i - start > 4)
      return {};
    groups.push_back(text.substr(start, i - start));
    start = i + 1;
  }
  return groups;
}

int Number(std::string_view digits) {
  int value = 0;
  for (char c : digits)
    value = value * 10 + (c - '0');
  return value;
}

}  // namespace

std::string ShortDateText(year_month_day date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d/%02u/%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

std::optional<year_month_day> ParseDateText(std::string_view text, year_month_day today) {
  const std::vector<std::string_view> groups = DigitGroups(TrimBlanks(text));
  int year = 0;
  std::string_view month;
  std::string_view day;
  if (groups.size() == 3 && (groups[0].size() == 4 || groups[0].size() == 2) &&
      groups[1].size() <= 2 && groups[2].size() <= 2) {
    year = Number(groups[0]);
    // Two-digit years pivot at 30: "29" becomes 2029 and "30" becomes 1930.
    if (groups[0].size() == 2)
      year += year < 30 ? 2000 : 1900;
    month = groups[1];
    day = groups[2];
  } else if (groups.size() == 2 && groups[0].size() <= 2 && groups[1].size() <= 2) {
    year = static_cast<int>(today.year());
    month = groups[0];
    day = groups[1];
  } else {
    return std::nullopt;
  }
  // The groups can still name month 13 or April 31. ok() rejects those. The year is not checked
  // against kMinDate and kMaxDate here; WithinDateLimits does that separately.
  const year_month_day date{std::chrono::year(year),
                            std::chrono::month(static_cast<unsigned>(Number(month))),
                            std::chrono::day(static_cast<unsigned>(Number(day)))};
  if (!date.ok())
    return std::nullopt;
  return date;
}

bool WithinDateLimits(year_month_day date) {
  using std::chrono::sys_days;
  return sys_days(date) >= sys_days(kMinDate) && sys_days(date) <= sys_days(kMaxDate);
}

year_month_day LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // tm counts years from 1900 and months from zero, hence the +1900 and +1 below.
  localtime_r(&now, &local);
  return year_month_day{std::chrono::year(local.tm_year + 1900),
                        std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                        std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}

}  // namespace rollkeep
