#pragma once
// One record of the register's electronic journal: a header line followed by
// its text lines, each line 24 register bytes written as 48 upper-case
// hexadecimal characters. The header carries the kind, the date (in one of
// three orders), the time and the number of lines including itself.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rollkeep {

inline constexpr std::size_t kLineChars = 48;
// The kind that ends the journal data.
inline constexpr std::string_view kEndKind = "FF";

// A calendar day; ordered, so that records sort by it.
using JournalDate = std::chrono::sys_days;

// The day of year, month and day, rolling over outside the calendar as a
// serial date does: month 13 is January of the next year, day 0 the last day
// of the month before.
JournalDate SerialDate(int year, int month, int day);

struct JournalRecord {
  std::string header;              // the header line; the record's identity
  std::vector<std::string> lines;  // the text lines, lineCount - 1 of them
  std::string kind;                // characters 1-2 of the header
  JournalDate date{};
  int32_t minutes = 0;  // hour * 60 + minute, as read (an hour of 25 stays later than 23:59)
  int16_t dateOrder = 0;
  int32_t lineCount = 0;  // header line included

  bool IsEnd() const { return kind == kEndKind; }
  // Only records with text lines are ever written.
  bool HasText() const { return lineCount > 1; }
};

// Fills every field but the text lines from a header line of 48 characters.
// False when the line count is no hexadecimal number or is 0: such a record
// cannot be read (its length is unknown). The end record is always readable.
bool ParseHeader(std::string_view header, JournalRecord& record);

// Record order in the archive: by date, then by time.
inline bool EarlierThan(const JournalRecord& a, const JournalRecord& b) {
  return a.date < b.date || (a.date == b.date && a.minutes < b.minutes);
}
inline bool SameMoment(const JournalRecord& a, const JournalRecord& b) {
  return a.date == b.date && a.minutes == b.minutes;
}

}  // namespace rollkeep
