#pragma once
// The register's electronic journal: every receipt and report it prints, kept
// as records of 24-byte lines (register character codes). A record is a
// header line (kind, date in the register's date order, time, line count)
// followed by its text lines; the kind "FF" ends the journal. The journal
// travels as the data set EJFILE (register file A0): its ".dat" is the lines
// as hexadecimal text, 48 characters each, without line ends.
//
// The model's journal is a small store's days around a month's end: the
// receipts of the register's PLUs and departments and each day's closing report.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace register_model {

// The journal data set's layout header: register file A0, one 24-byte record
// per journal line.
inline constexpr std::string_view kJournalHeader =
    "A000FFFF000000010100180000000000000000000000000000";
inline constexpr int kJournalLineBytes = 24;

// The date orders of the header: 0 month, day, year; 1 day, month, year;
// any other value year, month, day (the register's setting for Japan).
inline constexpr int kYearMonthDay = 2;

struct JournalEntry {
  std::string kind;  // two hexadecimal digits: "01" receipt, "05" closing report
  int year = 2000;   // 2000-2099
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int number = 0;                  // the receipt's consecutive number
  std::vector<std::string> lines;  // code page 932, at most 24 bytes each
};

// The 48-character header line of an entry with lineCount lines (its text
// lines and itself), in the given date order.
std::string JournalHeaderLine(const JournalEntry& entry, int lineCount,
                              int dateOrder = kYearMonthDay);
// A text line: code page 932 text as register codes, padded with register
// blanks to 24 bytes. Throws std::invalid_argument for a longer text.
std::string JournalTextLine(std::string_view cp932);
// The record that ends the journal.
std::string JournalEndLine();

// The header line and text lines of an entry.
std::string JournalRecordHex(const JournalEntry& entry, int dateOrder = kYearMonthDay);
// The entries in order as the journal file's hexadecimal text, ended by the
// end record when endMark is set (as the register sends it).
std::string JournalFileHex(std::span<const JournalEntry> entries, bool endMark = true,
                           int dateOrder = kYearMonthDay);

// The model's journal: 2024-03-30 to 2024-04-02, in the order the register
// keeps it.
std::vector<JournalEntry> JournalDays();

}  // namespace register_model
