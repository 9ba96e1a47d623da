// The stored readings' tree as the reading chooser lists it, and the
// viewer's printouts on the fake printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/testing/cut_swap.h"
#include "platform/testing/temp_dir.h"
#include "tallyview/core/reading_tree.h"
#include "tallyview/core/report_printing.h"
#include "tallyview/core/testing/report_grids.h"
#include "tool_common/fixed_text.h"
#include "tool_common/testing/fake_printer.h"

namespace tallyview {
namespace {

namespace fs = std::filesystem;
using testing::GridOfCells;
using testing_support::TempDir;
using tool::FixedText;
using tool::testing::FakePrinter;
using tool::testing::PrintedDocument;
using tool::testing::PrintedText;

TEST(ReadingEntryText, ShowsEachLevelAsTheListDoes) {
  const struct {
    ReadingLevel level;
    std::string name;
    std::string text;
  } cases[] = {
      {ReadingLevel::kYear, "2024", "2024年"}, {ReadingLevel::kMonth, "03", "3月"},
      {ReadingLevel::kDay, "15", "15日"},      {ReadingLevel::kTime, "09_30", "09：30"},
      {ReadingLevel::kMonth, "stray", "0月"},  {ReadingLevel::kYear, " 12", "0年"},
      {ReadingLevel::kDay, "7x", "7日"},       {ReadingLevel::kTime, "x", "x：x"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadingEntryText(c.level, c.name), FixedText(c.text)) << c.name;
}

TEST(ListReadingLevel, ListsEveryEntryInNameOrder) {
  const TempDir temp;
  for (const char* folder : {"2025", "2024", "notes"})
    std::filesystem::create_directories(temp.path() / folder);
  temp.Write("readme.txt", "x");
  const std::vector<ReadingEntry> entries = ListReadingLevel(temp.path(), ReadingLevel::kYear);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0], (ReadingEntry{"2024", FixedText("2024年")}));
  EXPECT_EQ(entries[1].name, "2025");
  EXPECT_EQ(entries[2], (ReadingEntry{"notes", FixedText("0年")}));
  EXPECT_EQ(entries[3].name, "readme.txt");
  EXPECT_TRUE(ListReadingLevel(temp.path() / "missing", ReadingLevel::kYear).empty());
}

// The archive's replacements: their work entries are no readings, and a
// reading that a stopped program was swapping in by two renames is put in
// place before the day's times are listed.
TEST(ListReadingLevel, ListsNoWorkEntryAndFinishesAReplacementThatWasCutShort) {
  const TempDir temp;
  temp.Write("15/09_30/PluX1.csv", "stored");
  temp.Write("15/.~09_30.qrm910-123/PluX1.csv", "a killed program's work");
  const testing_support::SwapFolders cut = testing_support::SwapFoldersOf(temp / "15/10_00");
  ASSERT_TRUE(testing_support::WriteSwapCutBetweenRenames(temp / "15/10_00", {{"PluX1.csv", "new"}},
                                                          {{"PluX1.csv", "old"}}));
  temp.MakeFolder(".~15.qrm910-4711");
  const auto names = [](const std::vector<ReadingEntry>& entries) {
    std::vector<std::string> names;
    for (const ReadingEntry& entry : entries)
      names.push_back(entry.name.string());
    return names;
  };
  EXPECT_EQ(names(ListReadingLevel(temp.path(), ReadingLevel::kDay)),
            std::vector<std::string>{"15"});
  EXPECT_EQ(names(ListReadingLevel(temp / "15", ReadingLevel::kTime)),
            (std::vector<std::string>{"09_30", "10_00"}));
  EXPECT_EQ(temp.Read("15/10_00/PluX1.csv"), "new");
  EXPECT_EQ(temp.Read("15/09_30/PluX1.csv"), "stored");
  for (const fs::path& leftover : {temp / "15/.~09_30.qrm910-123", cut.fresh, cut.old})
    EXPECT_FALSE(fs::exists(leftover)) << leftover;
}

SalesGrid PluGrid(int rows) {
  std::vector<GridRow> cells;
  for (int r = 1; r <= rows; ++r)
    cells.push_back({std::to_string(r), "plu" + std::to_string(r), std::to_string(r % 7)});
  return GridOfCells({{"code", 1400, false}, {"name", 2400, true}, {"qty", 1200, false}}, cells);
}

const PrintHeading kHeading{"Title", "2024-03-15", "09:30"};

// The texts of a page as printed, ordered by their line and place.
std::vector<std::string> TextsAt(const std::vector<PrintedText>& page, int32_t y) {
  std::vector<std::string> texts;
  for (const PrintedText& text : page) {
    if (text.y == y)
      texts.push_back(text.text);
  }
  return texts;
}

TEST(PrintGridListing, RulesTheHeaderAndEveryRowWithItsAlignment) {
  FakePrinter printer;
  const SalesGrid grid =
      GridOfCells({{"key", 2400, true}, {"func", 2400, true}, {"count", 1200}, {"amount", 1800}},
                  {{"cash", "CASH", "7", "12.50"}});
  ASSERT_TRUE(PrintGridListing(*printer.BeginDocument("t"), kHeading, grid, ReportKind::kTrans));
  ASSERT_EQ(printer.documents().size(), 1u);
  const PrintedDocument& document = printer.documents()[0];
  EXPECT_TRUE(document.ended);
  EXPECT_EQ(document.fontFamily, ReportPrintFont());
  ASSERT_EQ(document.pages.size(), 1u);
  const auto& page = document.pages[0];
  const int32_t line = printer.lineHeight;  // 180; a byte is 90 wide
  const int32_t pad = line / 4;
  const int32_t row = line + 2 * pad;
  EXPECT_EQ(page[0], (PrintedText{0, 0, "Title"}));
  EXPECT_EQ(page[1], (PrintedText{0, 2 * line, "2024-03-15 09:30"}));
  // The page's number at the right of the printable width (4761 dots).
  EXPECT_EQ(page[2], (PrintedText{4761 * 1440 / 600 - 5 * 90, 0, "1 / 1"}));
  // Eight blanks in: 720 twips. Captions centred in their columns.
  EXPECT_EQ(page[3], (PrintedText{720 + (2400 - 270) / 2, 4 * line + pad, "key"}));
  // Key and function left after a blank; count and amount right before one.
  const int32_t rowText = 4 * line + row + pad;
  EXPECT_EQ(TextsAt(page, rowText), (std::vector<std::string>{" cash", " CASH", "7 ", "12.50 "}));
  for (const PrintedText& text : page) {
    if (text.text == " cash") {
      EXPECT_EQ(text.x, 720);
    }
    if (text.text == "12.50 ") {
      EXPECT_EQ(text.x, 720 + 2400 + 2400 + 1200 + 1800 - 6 * 90);
    }
  }
  // Lines: top border, 5 header verticals, the row's line, 5 verticals, the bottom border.
  const auto& lines = document.drawnPages[0].lines;
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0].penWidth, 3);
  EXPECT_EQ(lines[1].penWidth, 3);  // the left border
  EXPECT_EQ(lines[2].penWidth, 1);  // inner
  EXPECT_EQ(lines[5].penWidth, 3);  // the right border
  EXPECT_EQ(lines[6].penWidth, 1);  // the line above the row
  EXPECT_EQ(lines.back().penWidth, 3);
  // 600 dots an inch: twips / 2.4.
  EXPECT_EQ(lines.back().from, (tool::DevicePoint{300, (4 * line + 2 * row) * 600 / 1440}));
  EXPECT_EQ(lines.back().to.x, (720 + 7800) * 600 / 1440);
}

// A rule of a printed page in dots: where it runs across (y) or down (x),
// and its pen.
struct Rule {
  int32_t at = 0;
  int32_t pen = 0;
  auto operator<=>(const Rule&) const = default;
};
struct PageRules {
  std::vector<Rule> across;  // top to bottom
  std::vector<Rule> down;    // left to right, each x once
};
PageRules RulesOf(const tool::testing::DrawnPage& page) {
  PageRules rules;
  for (const auto& line : page.lines) {
    if (line.from.y == line.to.y)
      rules.across.push_back({line.from.y, line.penWidth});
    else
      rules.down.push_back({line.from.x, line.penWidth});
  }
  std::sort(rules.across.begin(), rules.across.end());
  std::sort(rules.down.begin(), rules.down.end());
  rules.down.erase(std::unique(rules.down.begin(), rules.down.end()), rules.down.end());
  return rules;
}

TEST(PrintGridListing, TextStandsClearOfTheRulesAndCaptionsFitTheirColumns) {
  // Printers of 300 and 600 dots an inch, with the line heights of 9 to 12
  // points; a caption as wide as its column (12 full-width characters in
  // 2160 twips) and one that is too wide.
  const struct {
    int32_t dpi;
    int32_t lineHeight;
  } cases[] = {{300, 180}, {300, 240}, {600, 180}, {600, 200}, {600, 240}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dpi << " dpi, line " << c.lineHeight);
    FakePrinter printer;
    printer.lineHeight = c.lineHeight;
    printer.device.dotsPerInchX = printer.device.dotsPerInchY = c.dpi;
    printer.device.printableWidth = 8 * c.dpi;
    const SalesGrid grid = GridOfCells({{FixedText("ＰＬＵコード"), 1400},
                                        {"name", 2400, true},
                                        {FixedText("数量数量数量数量数量数量"), 2160}},
                                       {{"1", "PLU1", "3"}, {"2", "PLU2", "4"}});
    ASSERT_TRUE(PrintGridListing(*printer.BeginDocument("t"), kHeading, grid, ReportKind::kPlu));
    const PrintedDocument& document = printer.documents()[0];
    const PageRules rules = RulesOf(document.drawnPages[0]);
    ASSERT_EQ(rules.across.size(), 4u);  // top, two rows, bottom
    const auto dots = [&c](int32_t twips) { return twips * c.dpi / 1440.0; };
    // A full-width character of the listing's font is as wide as a line is high.
    const double fullWidth = dots(2 * printer.widthPerByte);
    for (const PrintedText& text : document.pages[0]) {
      const double top = dots(text.y);
      const double bottom = dots(text.y + c.lineHeight);
      if (text.y < 4 * c.lineHeight)
        continue;  // the heading
      // The rules above and below the text, pens included, and the room between.
      const auto below = std::find_if(rules.across.begin(), rules.across.end(),
                                      [&](const Rule& rule) { return rule.at > top; });
      ASSERT_NE(below, rules.across.end()) << text;
      ASSERT_NE(below, rules.across.begin()) << text;
      const auto above = below - 1;
      EXPECT_GE(top - (above->at + above->pen / 2.0), 0.1 * dots(c.lineHeight)) << text;
      EXPECT_GE(below->at - below->pen / 2.0 - bottom, 0.1 * dots(c.lineHeight)) << text;
      // Within its column; a caption a full-width character clear of each rule.
      // (The blanks that pad a cell's text are no ink.)
      const auto lead = static_cast<int32_t>(text.text.find_first_not_of(' '));
      const auto ink = static_cast<int32_t>(text.text.find_last_not_of(' ')) + 1;
      const double left = dots(text.x + lead * printer.widthPerByte);
      const double right = dots(text.x + ink * printer.widthPerByte);
      const auto after = std::find_if(rules.down.begin(), rules.down.end(),
                                      [&](const Rule& rule) { return rule.at > left; });
      ASSERT_NE(after, rules.down.end()) << text;
      ASSERT_NE(after, rules.down.begin()) << text;
      const auto before = after - 1;
      EXPECT_LE(right, after->at - after->pen / 2.0) << text;
      EXPECT_GE(left, before->at + before->pen / 2.0) << text;
      if (above == rules.across.begin()) {
        EXPECT_GE(left - before->at, fullWidth - 1) << text;
        EXPECT_GE(after->at - right, fullWidth - 1) << text;
      }
    }
  }
}

TEST(PrintGridListing, ACellWiderThanItsColumnIsCutToIt) {
  // A byte is 90 twips wide: a column keeps a blank (90) free on each side.
  FakePrinter printer;
  const std::string wide = FixedText("ＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷ");  // 2700 twips
  const SalesGrid grid =
      GridOfCells({{"code", 1400}, {"name", 2400, true}, {"qty", 1200}},
                  {{"1", wide, "12345678901234"},                                 // 1260 twips
                   {"2", FixedText("ＷＷＷＷＷＷＷＷＷＷＷＷ"), "1234567890"}});  // just fit
  ASSERT_TRUE(PrintGridListing(*printer.BeginDocument("t"), kHeading, grid, ReportKind::kPlu));
  const auto& page = printer.documents()[0].pages[0];
  const int32_t rows = 4 * 180 + 270 + 45;
  EXPECT_EQ(TextsAt(page, rows),
            (std::vector<std::string>{"1 ", " " + FixedText("ＷＷＷＷＷＷＷＷＷＷＷ…"),
                                      FixedText("123456789… ")}));
  EXPECT_EQ(
      TextsAt(page, rows + 270),
      (std::vector<std::string>{"2 ", " " + FixedText("ＷＷＷＷＷＷＷＷＷＷＷＷ"), "1234567890 "}));
  // Every text within its column: 720 to 2120, 2120 to 4520, 4520 to 5720.
  for (const PrintedText& text : page) {
    if (text.y < rows)
      continue;
    const int32_t right = text.x + static_cast<int32_t>(text.text.size()) * 90;
    const int32_t left = text.x >= 4520 ? 4520 : text.x >= 2120 ? 2120 : 720;
    const int32_t end = left == 720 ? 2120 : left == 2120 ? 4520 : 5720;
    EXPECT_GE(text.x, left) << text;
    EXPECT_LE(right, end) << text;
  }
}

TEST(PrintGridListing, AGridWithoutRowsPrintsTheHeaderAndTheBottomBorder) {
  FakePrinter printer;
  ASSERT_TRUE(
      PrintGridListing(*printer.BeginDocument("t"), kHeading, PluGrid(0), ReportKind::kPlu));
  const PrintedDocument& document = printer.documents()[0];
  ASSERT_EQ(document.pages.size(), 1u);
  // Opening lines, the page's number and three captions.
  EXPECT_EQ(document.pages[0].size(), 2u + 1u + 3u);
  EXPECT_EQ(TextsAt(document.pages[0], 0), (std::vector<std::string>{"Title", "1 / 1"}));
  EXPECT_EQ(document.drawnPages[0].lines.size(), 1u + 4u + 1u);
}

TEST(PrintGridListing, EveryPageHasTheHeadingItsNumberAndTheHeaderLosingNoRow) {
  FakePrinter printer;
  printer.pageHeight = 180 * 40;  // forty lines a page
  ASSERT_TRUE(
      PrintGridListing(*printer.BeginDocument("t"), kHeading, PluGrid(300), ReportKind::kPlu));
  const PrintedDocument& document = printer.documents()[0];
  ASSERT_GT(document.pages.size(), 7u);
  const std::string pages = std::to_string(document.pages.size());
  const int32_t row = 180 + 2 * 45;
  std::map<std::string, int> seen;
  for (std::size_t p = 0; p < document.pages.size(); ++p) {
    SCOPED_TRACE(p);
    const auto& page = document.pages[p];
    EXPECT_EQ(TextsAt(page, 0),
              (std::vector<std::string>{"Title", std::to_string(p + 1) + " / " + pages}));
    EXPECT_EQ(TextsAt(page, 2 * 180), (std::vector<std::string>{"2024-03-15 09:30"}));
    EXPECT_EQ(TextsAt(page, 4 * 180 + 45), (std::vector<std::string>{"code", "name", "qty"}));
    for (const PrintedText& text : page) {
      EXPECT_LE(text.y - 45 + row, printer.pageHeight);
      if (text.text.starts_with(" plu"))
        ++seen[text.text];
    }
    // Each page closes with its bottom border.
    EXPECT_EQ(document.drawnPages[p].lines.back().penWidth, 3);
  }
  // No page is left with room for another row but the last.
  for (std::size_t p = 0; p + 1 < document.pages.size(); ++p) {
    int32_t lowest = 0;
    for (const PrintedText& text : document.pages[p])
      lowest = std::max(lowest, text.y);
    EXPECT_GT(lowest + 45 + 2 * row, printer.pageHeight) << p;
  }
  ASSERT_EQ(seen.size(), 300u);
  for (const auto& [name, count] : seen)
    EXPECT_EQ(count, 1) << name;
}

TEST(PrintCharts, FitsEachChartIntoHalfThePageAndCentresIt) {
  FakePrinter printer;
  printer.pageHeight = 12000;
  const tool::PrintPicture picture{4, 2, std::vector<uint32_t>(8, 0xFF00FF00)};
  const ChartPicture chart{picture, 9000, 3000};
  ASSERT_TRUE(PrintCharts(*printer.BeginDocument("t"), kHeading, {chart, chart}));
  const PrintedDocument& document = printer.documents()[0];
  EXPECT_EQ(document.pages[0][0], (PrintedText{0, 0, "Title"}));
  const auto& pictures = document.drawnPages[0].pictures;
  ASSERT_EQ(pictures.size(), 2u);
  // The usable width 4761 dots is 11426 twips: the width limits the scale.
  const int32_t top = 4 * 180;
  const double width = 4761 * 1440.0 / 600;
  const double scale = std::min((12000 - top) / 2.0 / 3000, width / 9000);
  const auto height = static_cast<int32_t>(std::lround(3000 * scale));
  for (int c = 0; c < 2; ++c) {
    const auto& rect = pictures[c].rect;
    EXPECT_EQ(pictures[c].width, 4);
    EXPECT_NEAR(rect.top, (top + c * height) * 600 / 1440.0, 1) << c;
    EXPECT_NEAR(rect.bottom - rect.top, height * 600 / 1440.0, 1) << c;
    // Centred: as far from the left as from the right of the printable width.
    EXPECT_NEAR(rect.left, 4761 - rect.right, 2) << c;
  }
  EXPECT_EQ(pictures[0].rect.left, pictures[1].rect.left);
  EXPECT_EQ(pictures[0].rect.bottom, pictures[1].rect.top);
}

}  // namespace
}  // namespace tallyview
