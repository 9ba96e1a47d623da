#pragma once
// The register's clock as a reading carries it (mtimtbl.dat): it names the
// reading's folder in the archive and its export files, and gives the date
// and time the windows show.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tallyview {

struct ClockRecord {
  int16_t year = 0;  // within the century
  int16_t month = 0;
  int16_t day = 0;
  int16_t weekday = 0;  // 0 Sunday ... 6 Saturday
  int16_t hour = 0;
  int16_t minute = 0;

  friend bool operator==(const ClockRecord&, const ClockRecord&) = default;
};

// ReadRegisterClock: the six packed bytes of the first line of
// <folder>mtimtbl.dat; nullopt when the file cannot be read or its line is
// shorter than the six bytes.
std::optional<ClockRecord> ReadRegisterClock(const std::filesystem::path& folder);

// The same, only when the clock names a real date and time: the year, month,
// day, hour and minute each two decimal digits, a month of 1 to 12, a day of
// that month in 20YY, an hour of 0 to 23 and a minute of 0 to 59 (the
// weekday is not read for this); nullopt otherwise.
std::optional<ClockRecord> ReadValidRegisterClock(const std::filesystem::path& folder);

// A value as two decimal digits ("05"; a negative one keeps its sign, "-01").
std::string TwoDigits(int value);

// WeekdayText: "日" ... "土" for 0 to 6, "" for any other value (code page 932).
std::string WeekdayText(int weekday);

// FormatReadingDateTime: "2005年12月14日(水)" and "9時5分" (code page 932).
std::string ReadingDateText(const ClockRecord& clock);
std::string ReadingTimeText(const ClockRecord& clock);

// "20YYMMDDhhmm", the stamp that begins the reading's export file names.
std::string ReadingStamp(const ClockRecord& clock);

}  // namespace tallyview
