// The numbers of saved logos: the counter num.dat, its wrap after 1000, and
// the numbers in use that a new save passes over.
#include "crestpad/core/logo_numbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "platform/testing/temp_dir.h"

namespace crestpad {
namespace {

// LogoNumberText pads to four digits, so 2 gives "0002" and 1000, the highest, fills all four.
TEST(LogoNumbers, AreFourDigitTexts) {
  EXPECT_EQ(LogoNumberText(2), "0002");
  EXPECT_EQ(LogoNumberText(1000), "1000");
}

// A missing, empty or non-numeric num.dat gives 2, and a count from 1 to 999 gives one more. 1000
// or any value out of range restarts at 1. Numbers reported in use are stepped past, wrapping from
// 1000 to 1: "0998" with 999, 1000 and 1 taken gives 2.
TEST(LogoNumbers, FollowTheCounterAndPassOverNumbersInUse) {
  struct Case {
    const char* what;
    std::optional<std::string> counter;  // nullopt: no num.dat
    std::set<int> inUse;
    int expected;
  };
  const Case cases[] = {
      {"fresh installation", std::nullopt, {}, 2},
      {"counter 0002", "0002\r\n", {}, 3},
      {"counter 0999", "0999\r\n", {}, 1000},
      {"after 1000 comes 1", "1000\r\n", {}, 1},
      {"above 1000", "1234\r\n", {}, 1},
      {"overflowing 16 bits", "32767\r\n", {}, 1},
      {"beyond 16 bits", "99999\r\n", {}, 1},
      {"negative", "-5\r\n", {}, 1},
      {"zero", "0000\r\n", {}, 1},
      {"blanks before the number", "  0007\r\n", {}, 8},
      {"no number", "abc\r\n", {}, 2},
      {"empty", "", {}, 2},
      {"the next one in use", "0002\r\n", {3, 4}, 5},
      {"in use after the wrap", "1000\r\n", {1}, 2},
      {"in use up to the end", "0998\r\n", {999, 1000, 1}, 2},
      {"missing counter and 2 in use", std::nullopt, {2}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const testing_support::TempDir folder;
    const auto counter = folder / "num.dat";
    if (c.counter)
      folder.Write("num.dat", *c.counter);
    const auto number = NextLogoNumber(counter, [&](int n) { return c.inUse.contains(n); });
    EXPECT_EQ(number, c.expected);
    // Every case rewrites the counter as the number handed out, in four digits with CRLF, even
    // when num.dat was missing.
    EXPECT_EQ(folder.Read("num.dat"), LogoNumberText(c.expected) + "\r\n");
  }
}

// The callback is asked once per number, kHighestLogoNumber times in all, before nullopt comes
// back and num.dat keeps its old text.
TEST(LogoNumbers, NoneIsHandedOutWhenEveryNumberIsInUse) {
  const testing_support::TempDir folder;
  folder.Write("num.dat", "0500\r\n");
  int asked = 0;
  EXPECT_EQ(NextLogoNumber(folder / "num.dat",
                           [&](int) {
                             ++asked;
                             return true;
                           }),
            std::nullopt);
  EXPECT_EQ(asked, kHighestLogoNumber);
  EXPECT_EQ(folder.Read("num.dat"), "0500\r\n");
}

TEST(LogoNumbers, AreHandedOutWhenTheCounterCannotBeWritten) {
  const testing_support::TempDir folder;
  folder.MakeFolder("num.dat");  // a folder where the counter belongs
  // A counter that cannot be read or written still yields a number, which starts at 2 as on a
  // fresh installation.
  EXPECT_EQ(NextLogoNumber(folder / "num.dat", [](int) { return false; }), 2);
}

}  // namespace
}  // namespace crestpad
