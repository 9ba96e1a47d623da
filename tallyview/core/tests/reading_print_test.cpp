// The stored readings' tree as the reading chooser lists it, and the
// viewer's printouts on the fake printer.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/testing/temp_dir.h"
#include "tallyview/core/reading_tree.h"
#include "tallyview/core/report_printing.h"
#include "tool_common/fixed_text.h"
#include "tool_common/testing/fake_printer.h"

namespace tallyview {
namespace {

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

SalesGrid PluGrid(int rows) {
  SalesGrid grid;
  grid.SetColumns({{"code", 1400, false}, {"name", 2400, true}, {"qty", 1200, false}});
  std::vector<GridRow> cells;
  for (int r = 1; r <= rows; ++r)
    cells.push_back({std::to_string(r), "plu" + std::to_string(r), std::to_string(r % 7)});
  grid.SetRows(std::move(cells));
  return grid;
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
  SalesGrid grid;
  grid.SetColumns({{"key", 2400, true}, {"func", 2400, true}, {"count", 1200}, {"amount", 1800}});
  grid.SetRows({{"cash", "CASH", "7", "12.50"}});
  ASSERT_TRUE(PrintGridListing(*printer.BeginDocument("t"), kHeading, grid, ReportKind::kTrans));
  ASSERT_EQ(printer.documents().size(), 1u);
  const PrintedDocument& document = printer.documents()[0];
  EXPECT_TRUE(document.ended);
  EXPECT_EQ(document.fontFamily, ReportPrintFont());
  ASSERT_EQ(document.pages.size(), 1u);
  const auto& page = document.pages[0];
  const int32_t line = printer.lineHeight;  // 180; a byte is 90 wide
  EXPECT_EQ(page[0], (PrintedText{0, 0, "Title"}));
  EXPECT_EQ(page[1], (PrintedText{0, 2 * line, "2024-03-15 09:30"}));
  // Eight blanks in: 720 twips. Captions centred in their columns.
  EXPECT_EQ(page[2], (PrintedText{720 + (2400 - 270) / 2, 4 * line, "key"}));
  // Key and function left after a blank; count and amount right before one.
  const int32_t row = 5 * line;
  EXPECT_EQ(TextsAt(page, row), (std::vector<std::string>{" cash", " CASH", "7 ", "12.50 "}));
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
  EXPECT_EQ(lines.back().from, (tool::DevicePoint{300, 6 * line * 600 / 1440}));
  EXPECT_EQ(lines.back().to.x, (720 + 7800) * 600 / 1440);
}

TEST(PrintGridListing, AGridWithoutRowsPrintsTheHeaderAndTheBottomBorder) {
  FakePrinter printer;
  ASSERT_TRUE(
      PrintGridListing(*printer.BeginDocument("t"), kHeading, PluGrid(0), ReportKind::kPlu));
  const PrintedDocument& document = printer.documents()[0];
  EXPECT_EQ(document.pages[0].size(), 2u + 3u);  // opening lines and three captions
  EXPECT_EQ(document.drawnPages[0].lines.size(), 1u + 4u + 1u);
}

TEST(PrintGridListing, BreaksPagesAndRepeatsTheHeaderLosingNoRow) {
  FakePrinter printer;
  printer.pageHeight = 180 * 40;  // forty lines a page
  ASSERT_TRUE(
      PrintGridListing(*printer.BeginDocument("t"), kHeading, PluGrid(300), ReportKind::kPlu));
  const PrintedDocument& document = printer.documents()[0];
  ASSERT_GT(document.pages.size(), 7u);
  std::map<std::string, int> seen;
  for (std::size_t p = 0; p < document.pages.size(); ++p) {
    const auto& page = document.pages[p];
    const int32_t headerY = p == 0 ? 4 * 180 : 0;
    EXPECT_EQ(TextsAt(page, headerY), (std::vector<std::string>{"code", "name", "qty"})) << p;
    for (const PrintedText& text : page) {
      EXPECT_LE(text.y + 180, printer.pageHeight) << p;
      if (text.text.starts_with(" plu"))
        ++seen[text.text];
    }
    // Each page closes with its bottom border.
    EXPECT_EQ(document.drawnPages[p].lines.back().penWidth, 3);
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
