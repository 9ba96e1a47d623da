/*
 * Tests CurrencyFormat, which writes amounts held in smallest units with a style's symbol,
 * separators and grouping, and reads typed text back into sign, integer digits and fraction
 * digits. The scale, in units per whole, sets the number of fraction digits. It also checks
 * reading with the plain conventions as a fallback, and the style taken from the C locale.
 */
#include "tool_common/currency_format.h"

#include <gtest/gtest.h>

#include "platform/testing/scoped_env.h"
#include "tool_common/fixed_text.h"

namespace tool {
namespace {

// The yen as the Japanese regional settings write it: the symbol first, groups of three.
CurrencyStyle Yen() {
  // Only the symbol is set; the defaults supply the rest (symbol first, point, comma groups of
  // three), as the expected strings show.
  CurrencyStyle style;
  style.symbol = FixedText("￥");
  return style;
}

TEST(CurrencyFormat, ShowsSmallestUnitsWithTheCurrencyDigits) {
  const CurrencyFormat twoDigits(Yen(), 100);
  const CurrencyFormat noDigits(Yen(), 1);
  const std::string yen = FixedText("￥");
  EXPECT_EQ(twoDigits.digits(), 2);
  // Scale 100 gives two digits: 250 becomes 2.50, and 5 is padded to 0.05.
  EXPECT_EQ(twoDigits.Format(250), yen + "2.50");
  EXPECT_EQ(twoDigits.Format(5), yen + "0.05");
  EXPECT_EQ(twoDigits.Format(0), yen + "0.00");
  EXPECT_EQ(twoDigits.Format(123456789), yen + "1,234,567.89");
  // The minus goes before the symbol.
  EXPECT_EQ(twoDigits.Format(-250), "-" + yen + "2.50");
  EXPECT_EQ(noDigits.Format(120), yen + "120");
  EXPECT_EQ(noDigits.Format(1000), yen + "1,000");
  EXPECT_EQ(noDigits.Format(-1000), "-" + yen + "1,000");
  // Amounts beyond 64 bits are measured from their digits.
  EXPECT_EQ(noDigits.FormatDigits("00099999999999999999999", false),
            yen + "99,999,999,999,999,999,999");

  CurrencyStyle after;
  after.symbol = "EUR";
  after.symbolFirst = false;
  after.spaceBetween = true;
  after.decimalSeparator = ",";
  after.groupSeparator = ".";
  // 123456 at scale 100 is 1234,56, grouped as 1.234, with a space before the trailing symbol.
  EXPECT_EQ(CurrencyFormat(after, 100).Format(123456), "1.234,56 EUR");
  // Scale 1000 gives three digits, so 7 is 0.007; the default style has no symbol.
  EXPECT_EQ(CurrencyFormat(CurrencyStyle{}, 1000).Format(7), "0.007");
}

TEST(CurrencyFormat, ReadsRegionalAndPlainNumbers) {
  const CurrencyFormat format(Yen(), 100);
  const std::string yen = FixedText("￥");
  struct Case {
    std::string text;
    bool negative;
    std::string integer;
    std::string fraction;
    bool decimal;
  };
  // Either symbol position, a leading or trailing minus, parentheses and group separators are
  // accepted; groups are dropped from integerDigits.
  const Case numbers[] = {
      {"12", false, "12", "", false},
      {"-12", true, "12", "", false},
      {"+7", false, "7", "", false},
      {" 5 ", false, "5", "", false},
      {".5", false, "", "5", true},
      {"5.", false, "5", "", true},
      {"1,234.50", false, "1234", "50", true},
      {yen + "1,234.50", false, "1234", "50", true},
      {"-" + yen + "2.50", true, "2", "50", true},
      {yen + "-2.50", true, "2", "50", true},
      {"(" + yen + "120)", true, "120", "", false},
      {"120-", true, "120", "", false},
      {"2.50" + yen, false, "2", "50", true},
  };
  for (const Case& c : numbers) {
    const auto number = format.Parse(c.text);
    ASSERT_TRUE(number) << c.text;
    EXPECT_EQ(number->negative, c.negative) << c.text;
    EXPECT_EQ(number->integerDigits, c.integer) << c.text;
    EXPECT_EQ(number->fractionDigits, c.fraction) << c.text;
    EXPECT_EQ(number->hasDecimalSeparator, c.decimal) << c.text;
  }
  EXPECT_DOUBLE_EQ(format.Parse("-1,234.5")->Value(), -1234.5);

  // Rejected: no digits, a second decimal separator, letters, doubled or leading groups, two
  // signs, an exponent, and a symbol alone or doubled.
  for (const std::string& text :
       std::initializer_list<std::string>{"", "abc", "-", ".", "1.2.3", "12abc", "1,,2", ",12",
                                          "--1", "(-1)", "1 2", yen, yen + yen + "1", "1e3"}) {
    EXPECT_FALSE(format.Parse(text)) << text;
  }
}

TEST(CurrencyFormat, FallsBackToThePlainConventions) {
  CurrencyStyle comma;
  comma.decimalSeparator = ",";
  comma.groupSeparator = " ";
  const CurrencyFormat format(comma, 100);
  // Space-grouped text with a comma decimal reads with the style's own separators.
  EXPECT_EQ(format.Parse("1 234,5")->fractionDigits, "5");
  // A text with "." reads with the plain conventions when the regional ones refuse it.
  const auto plain = format.Parse("2.5");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->integerDigits, "2");
  EXPECT_EQ(plain->fractionDigits, "5");
}

TEST(CurrencyFormat, TheScaleGivesTheDigits) {
  // The digits are the power of ten in the scale, so 10^9 gives 9; a scale of 0 is taken as 1.
  EXPECT_EQ(CurrencyDigits(1), 0);
  EXPECT_EQ(CurrencyDigits(10), 1);
  EXPECT_EQ(CurrencyDigits(1000000000), 9);
  EXPECT_EQ(CurrencyFormat(CurrencyStyle{}, 0).scale(), 1);
}

TEST(CurrencyStyle, TheCLocaleHasNoSymbolAndAPoint) {
  // LC_ALL overrides the other locale variables, so System() sees the C locale's empty symbol and
  // no grouping.
  testing_support::ScopedEnv all("LC_ALL", "C");
  const CurrencyStyle style = CurrencyStyle::System();
  EXPECT_EQ(style.symbol, "");
  EXPECT_EQ(style.decimalSeparator, ".");
  EXPECT_EQ(style.groupSize, 0);
  // Group size 0 writes no group separators.
  EXPECT_EQ(CurrencyFormat(style, 100).Format(123456), "1234.56");
}

}  // namespace
}  // namespace tool
