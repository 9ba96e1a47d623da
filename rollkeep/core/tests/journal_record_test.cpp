// Reading a journal header: the date in its three orders, the time, the line
// count, and the serial date's roll-over; the check of a line's characters.
#include "rollkeep/core/journal_record.h"

#include <gtest/gtest.h>

#include <string>

namespace rollkeep {
namespace {

using namespace std::chrono;

// A header line with the given characters at 3-8 (date), 11-14 (time), 29-30
// (date order) and 45-48 (line count, low byte first).
std::string Header(std::string_view date, std::string_view time, std::string_view order,
                   std::string_view count, std::string_view kind = "01") {
  std::string header = std::string(kind) + std::string(date) + "00" + std::string(time);
  header += std::string(14, '0') + std::string(order) + std::string(14, '0') + std::string(count);
  return header;
}

struct DateCase {
  std::string_view date;
  std::string_view order;
  sys_days expected;
};

TEST(JournalHeader, ReadsTheDateInTheOrderTheHeaderGives) {
  const sys_days march15 = 2007y / March / 15;
  const DateCase cases[] = {
      {"031507", "00", march15},
      {"150307", "01", march15},
      {"070315", "02", march15},
      {"070315", "0A", march15},
      {"070315", "ZZ", 2015y / July / 3},    // no hexadecimal digit: order 0
      {"1A0315", "02", 2001y / March / 15},  // leading digits only
      {"A10315", "02", 2000y / March / 15},  // no leading digit: 0
  };
  for (const DateCase& c : cases) {
    JournalRecord record;
    ASSERT_TRUE(ParseHeader(Header(c.date, "1030", c.order, "0300"), record)) << c.date;
    EXPECT_EQ(record.date, c.expected) << c.date << " order " << c.order;
  }
}

TEST(JournalHeader, ReadsTimeKindAndLineCount) {
  JournalRecord record;
  ASSERT_TRUE(ParseHeader(Header("240330", "0905", "02", "0300", "05"), record));
  EXPECT_EQ(record.kind, "05");
  EXPECT_EQ(record.minutes, 9 * 60 + 5);
  EXPECT_EQ(record.lineCount, 3);
  EXPECT_EQ(record.header().size(), kLineChars);

  ASSERT_TRUE(ParseHeader(Header("240330", "0905", "02", "0001"), record));
  EXPECT_EQ(record.lineCount, 256);
  ASSERT_TRUE(ParseHeader(Header("240330", "0905", "02", "0100"), record));
  EXPECT_EQ(record.lineCount, 1);
  EXPECT_FALSE(record.HasText());
}

TEST(JournalHeader, ALineCountThatCannotBeReadMakesTheRecordUnreadable) {
  JournalRecord record;
  EXPECT_FALSE(ParseHeader(Header("240330", "0905", "02", "0000"), record));
  EXPECT_FALSE(ParseHeader(Header("240330", "0905", "02", "03G0"), record));
  EXPECT_FALSE(ParseHeader(Header("240330", "0905", "02", "0300").substr(0, 40), record));
  // The end record needs no line count.
  ASSERT_TRUE(ParseHeader(Header("240330", "0905", "02", "ZZZZ", "FF"), record));
  EXPECT_TRUE(record.IsEnd());
}

// Every character of a line checked, wherever it stands: in the blocks of
// sixteen that are checked at once, and in a rest after the last of them.
TEST(JournalText, IsUpperCaseHexadecimalDigitsOnly) {
  const std::string whole = "0123456789ABCDEF";
  for (const std::size_t length :
       {std::size_t{0}, std::size_t{5}, std::size_t{48}, std::size_t{53}, std::size_t{480}}) {
    std::string text;
    while (text.size() < length)
      text += whole[text.size() % whole.size()];
    EXPECT_TRUE(IsUpperHexText(text)) << length;
    for (std::size_t at = 0; at < length; ++at) {
      for (const char odd : {'/', ':', '@', 'G', 'a', 'f', ' ', '\0', '\r', '\n', '\xB0', '\xC1'}) {
        std::string damaged = text;
        damaged[at] = odd;
        ASSERT_FALSE(IsUpperHexText(damaged)) << length << " at " << at << " " << int(odd);
      }
    }
  }
}

TEST(SerialDate, RollsOverOutsideTheCalendar) {
  EXPECT_EQ(SerialDate(2007, 13, 1), sys_days(2008y / January / 1));
  EXPECT_EQ(SerialDate(2007, 3, 0), sys_days(2007y / February / 28));
  EXPECT_EQ(SerialDate(2008, 0, 1), sys_days(2007y / December / 1));
  EXPECT_EQ(SerialDate(2007, 2, 31), sys_days(2007y / March / 3));
  EXPECT_EQ(SerialDate(2000, 0, 0), sys_days(1999y / November / 30));
  EXPECT_EQ(SerialDate(2099, 99, 99), sys_days(2107y / March / 1) + days(98));
}

}  // namespace
}  // namespace rollkeep
