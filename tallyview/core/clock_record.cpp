/*
 * Reads the register clock from the first line of mtimtbl.dat and turns it into the archive folder
 * names, window texts and export stamp. Each of the six fields is taken with GetPackData from the
 * line's first twelve characters. ReadValidRegisterClock then rejects clocks that fail the digit
 * or calendar checks.
 */
#include "tallyview/core/clock_record.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "fieldkit/fieldkit.h"
#include "tallyview/core/text_lines.h"
#include "tool_common/fixed_text.h"

namespace tallyview {

namespace {

// Six bytes of two hexadecimal characters each.
constexpr std::size_t kClockChars = 12;

// The weekday's two characters, the only ones a valid clock may hold other
// than decimal digits.
constexpr std::size_t kWeekdayChars = 6;

std::optional<ClockRecord> ClockOf(const std::string& line) {
  // IsRealDateTime indexes characters 0 to 11 and runs only after this length check has passed.
  if (line.size() < kClockChars)
    return std::nullopt;
  const char* text = line.c_str();
  const auto byte = [text](int index) { return static_cast<int16_t>(GetPackData(text, index, 1)); };
  return ClockRecord{byte(0), byte(1), byte(2), byte(3), byte(4), byte(5)};
}

bool IsRealDateTime(const std::string& line, const ClockRecord& clock) {
  for (std::size_t i = 0; i < kClockChars; ++i) {
    const bool weekday = i == kWeekdayChars || i == kWeekdayChars + 1;
    // Characters 6 and 7, the weekday, are the only ones exempt, so a field such as "1A" fails
    // even when its unpacked value looks plausible.
    if (!weekday && (line[i] < '0' || line[i] > '9'))
      return false;
  }
  // std::chrono checks leap years: year 24, month 2, day 29 is ok, but year 23 with the same month
  // and day is not.
  const std::chrono::year_month_day date{std::chrono::year(2000 + clock.year),
                                         std::chrono::month(static_cast<unsigned>(clock.month)),
                                         std::chrono::day(static_cast<unsigned>(clock.day))};
  return date.ok() && clock.hour <= 23 && clock.minute <= 59;
}

}  // namespace

std::optional<ClockRecord> ReadRegisterClock(const std::filesystem::path& folder) {
  const std::optional<std::string> line = ReadFirstLine(folder / "mtimtbl.dat");
  // No digit or date check here, so any twelve characters give a clock.
  return line ? ClockOf(*line) : std::nullopt;
}

std::optional<ClockRecord> ReadValidRegisterClock(const std::filesystem::path& folder) {
  const std::optional<std::string> line = ReadFirstLine(folder / "mtimtbl.dat");
  if (!line)
    return std::nullopt;
  const std::optional<ClockRecord> clock = ClockOf(*line);
  if (!clock || !IsRealDateTime(*line, *clock))
    return std::nullopt;
  return clock;
}

std::string TwoDigits(int value) {
  char text[16];
  // The width is a minimum, not a cut: 5 gives "05", -1 gives "-01" and 123 gives "123".
  std::snprintf(text, sizeof text, value < 0 ? "-%02d" : "%02d", std::abs(value));
  return text;
}

std::string WeekdayText(int weekday) {
  static const char* const kWeekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
  if (weekday < 0 || weekday > 6)
    return {};
  return tool::FixedText(kWeekdays[weekday]);
}

std::string ReadingDateText(const ClockRecord& clock) {
  // Month and day are unpadded here ("12月4日"), unlike the year. An out-of-range weekday leaves
  // "()".
  return "20" + TwoDigits(clock.year) + tool::FixedText("年") + std::to_string(clock.month) +
         tool::FixedText("月") + std::to_string(clock.day) + tool::FixedText("日") + "(" +
         WeekdayText(clock.weekday) + ")";
}

std::string ReadingTimeText(const ClockRecord& clock) {
  return std::to_string(clock.hour) + tool::FixedText("時") + std::to_string(clock.minute) +
         tool::FixedText("分");
}

std::string ReadingStamp(const ClockRecord& clock) {
  // For year 5, month 12, day 14, hour 9 and minute 5 this gives "200512140905".
  return "20" + TwoDigits(clock.year) + TwoDigits(clock.month) + TwoDigits(clock.day) +
         TwoDigits(clock.hour) + TwoDigits(clock.minute);
}

}  // namespace tallyview
