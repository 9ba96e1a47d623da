// The daily report's reading of numbers, CSV columns and lines.

#include <gtest/gtest.h>

#include <limits>

#include "daysheet/report_files.h"
#include "daysheet/report_numbers.h"
#include "platform/cp932.h"
#include "platform/decimal.h"
#include "platform/testing/temp_dir.h"

namespace daysheet {
namespace {

// Both helpers drop the decimal point without scaling: "1234.50" gives 123450 and "-1.500" gives
// -1500, so the decimals as written decide the unit.
TEST(ReportNumbers, TextsReadInTheSmallestUnit) {
  EXPECT_EQ(KeepDigitsAndSigns("¥-1,234.50 "), "-123450");
  EXPECT_EQ(SmallestUnits("1234.50"), 123450);
  EXPECT_EQ(SmallestUnits("-1.500"), -1500);
  EXPECT_EQ(SmallestUnits("abc"), 0);
  EXPECT_EQ(platform::LeadingDecimal(" 42x"), 42);
  // A sign followed by a second sign reads as no number, so the result is 0.
  EXPECT_EQ(platform::LeadingDecimal("+-5"), 0);
  // Twenty nines overflow int64_t, and the reading stops at its maximum instead of wrapping.
  EXPECT_EQ(platform::LeadingDecimal("99999999999999999999"), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(SaturatingAdd(std::numeric_limits<int64_t>::max(), 1),
            std::numeric_limits<int64_t>::max());
}

TEST(ReportNumbers, WhetherATextIsANumberAndTheDecimalsItIsWrittenWith) {
  struct Case {
    const char* text;
    bool number;
    std::optional<int> decimals;
  };
  // Up to three decimals are counted; "1.2345" is still a number but gives no decimals. A point
  // needs digits on both sides, and spaces, commas, currency signs, exponents and full-width
  // digits make a text no number.
  const Case cases[] = {
      {"1234.50", true, 2}, {"-7", true, 0},      {"+0.125", true, 3}, {"0.0", true, 1},
      {"0", true, 0},       {"1.2345", true, {}}, {"12.", false, {}},  {".5", false, {}},
      {"1,234", false, {}}, {"", false, {}},      {"-", false, {}},    {" 12", false, {}},
      {"12 ", false, {}},   {"1.2.3", false, {}}, {"¥100", false, {}}, {"1e5", false, {}},
      {"--1", false, {}},   {"+-1", false, {}},   {"１２", false, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsPlainNumber(c.text), c.number) << c.text;
    EXPECT_EQ(WrittenDecimals(c.text), c.decimals) << c.text;
  }

  // The decimals all texts agree on; none once one disagrees or is no number.
  SharedDecimals shared;
  EXPECT_EQ(shared.decimals(), std::nullopt);
  shared.Add("1.50");
  shared.Add("-20.00");
  EXPECT_EQ(shared.decimals(), 2);
  // "3" has 0 decimals against the 2 seen so far, so the agreement is lost.
  shared.Add("3");
  EXPECT_EQ(shared.decimals(), std::nullopt);
  // Once lost, agreement never returns, even for a text matching the earlier decimals.
  shared.Add("4.00");
  EXPECT_EQ(shared.decimals(), std::nullopt);
  SharedDecimals broken;
  // A text that is no number loses agreement just as a disagreeing one does, so the later "1"
  // changes nothing.
  broken.Add("x");
  broken.Add("1");
  EXPECT_EQ(broken.decimals(), std::nullopt);
}

TEST(GetCsvColumn, SplitsAtCommasAndUnquotes) {
  struct Case {
    const char* line;
    int32_t column;
    std::optional<std::string> expected;
  };
  // Columns count from 1, and a column past the last gives nullopt. An empty line holds one empty
  // column, a doubled quote inside quotes yields one quote, and an unclosed quote runs to the end
  // of the line.
  const Case cases[] = {
      {"1,abc,3", 2, "abc"},
      {"1,abc,3", 3, "3"},
      {"1,abc,3", 4, std::nullopt},
      {"1,,3", 2, ""},
      {"1,", 2, ""},
      {"", 1, ""},
      {"1,\"a,b\",c", 2, "a,b"},
      {"1,\"a,b\",c", 3, "c"},
      {"1,\"say \"\"hi\"\"\",2", 2, "say \"hi\""},
      {"1,\"say \"\"hi\"\"\",2", 3, "2"},
      {"\"6\"\" tall\"", 1, "6\" tall"},
      {"\"a\"b\",c", 1, "a\"b"},  // a lone quote is kept
      {"\"a\"b\",c", 2, "c"},
      {"\"open,to the end", 1, "open,to the end"},
      {"\"open,to the end", 2, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetCsvColumn(c.line, c.column), c.expected) << c.line << " column " << c.column;
}

TEST(TextLineReader, ReadsWholeLinesAndKeepsAtMostTheBufferOfEach) {
  testing_support::TempDir dir;
  // A line of 600 double-byte characters: 1200 bytes, cut to 1022 (1023
  // would split a character); the lines after it still count as lines.
  const std::string wide = platform::Utf8ToCp932("売").value();
  std::string longLine;
  for (int i = 0; i < 600; ++i)
    longLine += wide;
  // CRLF and bare LF both end a line, and a last line without an ending is still returned.
  const auto file = dir.Write("lines.csv", "first\r\n" + longLine + "\r\nthird\nlast");
  auto reader = TextLineReader::Open(file);
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->Next(), "first");
  const auto cut = reader->Next();
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->size(), 1022u);
  EXPECT_EQ(*cut, longLine.substr(0, 1022));
  EXPECT_EQ(reader->Next(), "third");
  EXPECT_EQ(reader->Next(), "last");
  // After the last line, Next gives nullopt rather than an empty line.
  EXPECT_EQ(reader->Next(), std::nullopt);

  EXPECT_FALSE(TextLineReader::Open(dir / "missing.csv"));
  dir.Write("empty.dat", "");
  EXPECT_EQ(FirstLine(dir / "EMPTY.DAT"), std::nullopt);  // found in any letter case
}

}  // namespace
}  // namespace daysheet
