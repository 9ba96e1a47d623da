// The viewer's dates as text: what a typed date denotes, the short date
// form and the years the archive covers.
#include "rollkeep/core/journal_dates.h"

#include <gtest/gtest.h>

namespace rollkeep {
namespace {

using namespace std::chrono;

// The cases pin down what ParseDateText accepts: year, month and day split by '/', '-' or '.',
// with blanks around them; a two-digit year ("07" gives 2007, "99" gives 1999); and a month and
// day alone, which take the year of today (2024). A date no calendar has, a time, digits without
// separators, an empty field, a lone number and empty text all give nullopt.
TEST(JournalDates, ReadWhatAUserTypes) {
  const year_month_day today = 2024y / April / 2;
  struct Case {
    std::string_view text;
    std::optional<year_month_day> date;
  };
  const Case cases[] = {
      {"2007/03/15", 2007y / March / 15},
      {" 2007/3/5 ", 2007y / March / 5},
      {"2007-03-15", 2007y / March / 15},
      {"2007.3.15", 2007y / March / 15},
      {"07/03/15", 2007y / March / 15},
      {"99/12/31", 1999y / December / 31},
      {"3/15", 2024y / March / 15},
      {"2100/01/01", 2100y / January / 1},
      {"2007/02/29", std::nullopt},
      {"2007/13/01", std::nullopt},
      {"10:30", std::nullopt},
      {"2007/03/15 10:30", std::nullopt},
      {"20070315", std::nullopt},
      {"2007//15", std::nullopt},
      {"15", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseDateText(c.text, today), c.date) << "\"" << c.text << "\"";
}

// 2100/01/01 parses above, yet WithinDateLimits refuses it. Reading a date and keeping it within
// 2000 to 2099 are separate checks.
TEST(JournalDates, AreWrittenInTheShortDateFormAndKeptWithinTheArchivesYears) {
  EXPECT_EQ(ShortDateText(2007y / March / 5), "2007/03/05");
  EXPECT_FALSE(WithinDateLimits(1999y / December / 31));
  EXPECT_TRUE(WithinDateLimits(2000y / January / 1));
  EXPECT_TRUE(WithinDateLimits(2099y / December / 31));
  EXPECT_FALSE(WithinDateLimits(2100y / January / 1));
}

}  // namespace
}  // namespace rollkeep
