#pragma once
// One record of the register's electronic journal: a header line followed by
// its text lines, each line 24 register bytes written as 48 upper-case
// hexadecimal characters. The header carries the kind, the date (in one of
// three orders), the time and the number of lines including itself.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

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
  // The header line, then the text lines as far as they were read, in one
  // string: a record is read, kept and written as one piece.
  std::string text;
  std::string kind;  // characters 1-2 of the header
  JournalDate date{};
  bool validDate = false;  // the date digits name a day of 2000-2099, without roll-over
  int32_t minutes = 0;     // hour * 60 + minute, as read (an hour of 25 stays later than 23:59)
  int16_t dateOrder = 0;
  int32_t lineCount = 0;  // header line included

  // The header line: the record's identity.
  std::string_view header() const { return std::string_view(text).substr(0, kLineChars); }
  // The text lines held: lineCount - 1 once the record has been read whole.
  std::size_t TextLines() const {
    return text.size() < kLineChars ? 0 : text.size() / kLineChars - 1;
  }
  std::string_view Line(std::size_t index) const {
    return std::string_view(text).substr((index + 1) * kLineChars, kLineChars);
  }

  bool IsEnd() const { return kind == kEndKind; }
  // Only records with text lines are ever written.
  bool HasText() const { return lineCount > 1; }
};

// Fills every field from a header line of 48 characters; the text holds the
// header alone.
// False when the line count is no hexadecimal number or is 0: such a record
// cannot be read (its length is unknown). The end record is always readable.
bool ParseHeader(std::string_view header, JournalRecord& record);

// Whether every character is an upper-case hexadecimal digit, as every line
// of the journal is written.
bool IsUpperHexText(std::string_view text);

// Record order in the archive: by date, then by time.
inline bool EarlierThan(const JournalRecord& a, const JournalRecord& b) {
  return a.date < b.date || (a.date == b.date && a.minutes < b.minutes);
}
inline bool SameMoment(const JournalRecord& a, const JournalRecord& b) {
  return a.date == b.date && a.minutes == b.minutes;
}

}  // namespace rollkeep
