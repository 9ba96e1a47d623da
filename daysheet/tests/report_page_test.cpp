// The daily report page on the recording printer: geometry in dots, the
// boxes and the texts with their rectangles and placements.

#include "daysheet/report_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/cp932.h"
#include "tool_common/print_fit.h"
#include "tool_common/testing/fake_printer.h"

namespace daysheet {
namespace {

using tool::DeviceCaps;
using tool::DeviceRect;
using tool::HorizontalPlacement;
using tool::VerticalPlacement;
using tool::testing::DrawnLine;
using tool::testing::DrawnPage;
using tool::testing::PlacedText;

std::string Utf8(const std::string& cp932) {
  return platform::Cp932ToUtf8(cp932).value_or("<not cp932>");
}

// The placed text of that content; null when it was not drawn.
const PlacedText* Find(const DrawnPage& page, std::string_view utf8) {
  const auto found = std::find_if(page.texts.begin(), page.texts.end(),
                                  [&](const PlacedText& text) { return Utf8(text.text) == utf8; });
  return found == page.texts.end() ? nullptr : &*found;
}

// Whether the outline of that box was drawn: four lines from its top left
// corner round.
bool HasBox(const DrawnPage& page, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  const std::vector<DrawnLine> box = {{{left, top}, {right, top}, 3},
                                      {{right, top}, {right, bottom}, 3},
                                      {{right, bottom}, {left, bottom}, 3},
                                      {{left, bottom}, {left, top}, 3}};
  return std::search(page.lines.begin(), page.lines.end(), box.begin(), box.end()) !=
         page.lines.end();
}

bool HasLine(const DrawnPage& page, DrawnLine line) {
  return std::find(page.lines.begin(), page.lines.end(), line) != page.lines.end();
}

class ReportPageTest : public ::testing::Test {
 protected:
  // Draws the report on a new document of the fake printer.
  PageResult Draw(const DailyReport& report) {
    auto document = printer_.BeginDocument("report");
    const PageResult result = DrawDailyReport(*document, report);
    document->EndDocument();
    return result;
  }
  const DrawnPage& Page() const { return printer_.documents().back().drawnPages.at(0); }

  tool::testing::FakePrinter printer_;  // 600 dpi, 100 dots of offset all round
};

TEST_F(ReportPageTest, PinsTheGeometryAt600DotsPerInch) {
  const auto origin = CheckPageMargins(printer_.device);
  ASSERT_TRUE(origin);
  EXPECT_EQ(origin->x0, 368);
  EXPECT_EQ(origin->y0, 368);
  const PageGeometry page = MakePageGeometry(printer_.device, *origin, 92);
  const int32_t widths[] = {703, 468, 585, 164, 890, 468, 585};
  for (int k = 0; k < 7; ++k)
    EXPECT_EQ(page.Edge(k) - page.Edge(k - 1), widths[k]) << "column " << k;
  EXPECT_EQ(page.Edge(6) - page.x0, 3863);  // 1650/256 inch
  EXPECT_EQ(page.rowHeight, 92 + 14);
  EXPECT_EQ(page.tableTop, 368 + 1289);

  // The page font of 11 points is 92 dots high on the fake: H = 106.
  DailyReport report = DailyReport::Initial();
  report.dateText = platform::Utf8ToCp932("2025年6月15日(日)").value();
  ASSERT_EQ(Draw(report), PageResult::kDrawn);
  const DrawnPage& drawn = Page();
  const int32_t e[] = {368, 1071, 1539, 2124, 2288, 3178, 3646, 4231};  // e(-1) to e(6)
  const int32_t h = 106;
  const int32_t a = 1657;

  // Texts stand 14 dots in from the sides and 7 from top and bottom.
  const PlacedText* date = Find(drawn, "2025年6月15日(日)");
  ASSERT_TRUE(date);
  EXPECT_EQ(date->rect, (DeviceRect{e[0] + 14, 368 + 7, e[7] - 14, 368 + h - 7}));
  EXPECT_EQ(date->horizontal, HorizontalPlacement::kRight);
  EXPECT_EQ(date->vertical, VerticalPlacement::kTop);

  // The title: 14 points (117 dots; 8 bytes of 58.5 dots, 468 wide), the box
  // 25 % wider (585) and twice as high, centred over both tables, 328 dots
  // below the top edge.
  const PlacedText* title = Find(drawn, "売上日報");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->fontPoints, 14);
  EXPECT_TRUE(HasBox(drawn, 2007, 696, 2007 + 585, 696 + 234));
  EXPECT_EQ(title->rect, (DeviceRect{2007 + 14, 696 + 7, 2592 - 14, 930 - 7}));
  EXPECT_EQ(title->horizontal, HorizontalPlacement::kCentre);
  EXPECT_EQ(title->vertical, VerticalPlacement::kCentre);

  // Header boxes 750 dots below the top edge, bands of 2H.
  const int32_t r = 368 + 750;
  EXPECT_TRUE(HasBox(drawn, e[0], r, e[3], r + 4 * h));
  EXPECT_TRUE(HasLine(drawn, {{e[0], r + 2 * h}, {e[3], r + 2 * h}, 3}));
  EXPECT_TRUE(HasLine(drawn, {{e[1], r}, {e[1], r + 4 * h}, 3}));
  EXPECT_TRUE(HasBox(drawn, e[5], r, e[7], r + 4 * h));
  EXPECT_TRUE(HasLine(drawn, {{e[6], r}, {e[6], r + 4 * h}, 3}));
  const PlacedText* weather = Find(drawn, "気温");
  ASSERT_TRUE(weather);
  EXPECT_EQ(weather->rect, (DeviceRect{e[5] + 14, r + 2 * h + 7, e[6] - 14, r + 4 * h - 7}));
  EXPECT_EQ(weather->vertical, VerticalPlacement::kCentre);

  // The left blocks, the department box and the budget box.
  EXPECT_TRUE(HasBox(drawn, e[0], a, e[3], a + 5 * h));                // 売上, rows 0-4
  EXPECT_TRUE(HasLine(drawn, {{e[2], a + h}, {e[2], a + 2 * h}, 3}));  // count line, row 1
  EXPECT_TRUE(HasBox(drawn, e[0], a + 22 * h, e[3], a + 30 * h));      // 現金在高, rows 22-29
  EXPECT_TRUE(HasLine(drawn, {{e[2], a + 23 * h}, {e[2], a + 27 * h}, 3}));
  EXPECT_TRUE(HasLine(drawn, {{e[1], a + 23 * h}, {e[1], a + 30 * h}, 3}));
  EXPECT_TRUE(HasBox(drawn, e[4], a, e[7], a + 25 * h));
  for (int row = 1; row < 25; ++row)
    EXPECT_TRUE(HasLine(drawn, {{e[4], a + row * h}, {e[7], a + row * h}, 3})) << row;
  EXPECT_TRUE(HasLine(drawn, {{e[5], a + h}, {e[5], a + 25 * h}, 3}));
  EXPECT_TRUE(HasBox(drawn, e[4], a + 26 * h, e[7], a + 30 * h));
  EXPECT_TRUE(HasLine(drawn, {{e[5], a + 26 * h}, {e[5], a + 30 * h}, 3}));
  const PlacedText* heading = Find(drawn, "戻品・訂正");
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->rect, (DeviceRect{e[0] + 14, a + 16 * h + 7, e[3] - 14, a + 17 * h - 7}));
  EXPECT_EQ(heading->horizontal, HorizontalPlacement::kCentre);

  // The comment box: its label box 4593 dots below the top edge, then 11 rows.
  const int32_t c = 368 + 4593;
  EXPECT_TRUE(HasBox(drawn, e[0], c, e[1], c + h));
  EXPECT_TRUE(HasBox(drawn, e[0], c + h, e[7], c + 12 * h));
  ASSERT_TRUE(Find(drawn, "コメント"));
  EXPECT_EQ(Find(drawn, "コメント")->horizontal, HorizontalPlacement::kLeft);

  // Cells in their column and row, placed by their alignment.
  const PlacedText* gross = Find(drawn, "総売上合計");
  ASSERT_TRUE(gross);
  EXPECT_EQ(gross->rect, (DeviceRect{e[0] + 14, a + 2 * h + 7, e[1] - 14, a + 3 * h - 7}));
  EXPECT_EQ(gross->horizontal, HorizontalPlacement::kLeft);
  EXPECT_EQ(gross->fontPoints, 11);
  const PlacedText* minusTotal = Find(drawn, "－部門計");
  ASSERT_TRUE(minusTotal);
  EXPECT_EQ(minusTotal->rect, (DeviceRect{e[4] + 14, a + 24 * h + 7, e[5] - 14, a + 25 * h - 7}));
  const auto values = std::count_if(drawn.texts.begin(), drawn.texts.end(), [&](const auto& t) {
    return t.rect.left == e[6] + 14 && t.horizontal == HorizontalPlacement::kRight;
  });
  EXPECT_EQ(values, 22);  // department amounts: rows 2-12 and 14-24
}

TEST_F(ReportPageTest, OtherResolutionsConvertEachLengthOnItsOwn) {
  // 300 x 200 dots per inch: 200/256 inch is 234 dots across and 156 down.
  const DeviceCaps device{300, 200, 34, 6, 2480, 2338, 2412, 2326};
  const auto origin = CheckPageMargins(device);
  ASSERT_TRUE(origin);
  EXPECT_EQ(origin->x0, 200);
  EXPECT_EQ(origin->y0, 150);
  const PageGeometry page = MakePageGeometry(device, *origin, 30);
  const int32_t widths[] = {351, 234, 292, 82, 445, 234, 292};  // each truncated
  for (int k = 0; k < 7; ++k)
    EXPECT_EQ(page.Edge(k) - page.Edge(k - 1), widths[k]) << "column " << k;
  EXPECT_EQ(page.rowHeight, 30 + 4);
  EXPECT_EQ(page.tableTop, 150 + 429);
}

TEST_F(ReportPageTest, AMarginWiderThanTheLayoutsLeavesThePageEmpty) {
  struct Case {
    const char* what;
    DeviceCaps device;
    bool fits;
  };
  const Case cases[] = {
      {"exactly 200/256 inch on the left", {600, 600, 468, 100, 4961, 7016, 4393, 6816}, true},
      {"0.8 inch on the left", {600, 600, 480, 100, 4961, 7016, 4381, 6816}, false},
      {"0.8 inch at the top", {600, 600, 100, 480, 4961, 7016, 4761, 6436}, false},
      {"0.8 inch on the right", {600, 600, 100, 100, 4961, 7016, 4381, 6816}, false},
      {"0.8 inch at the bottom", {600, 600, 100, 100, 4961, 7016, 4761, 6436}, false},
  };
  for (const Case& c : cases) {
    printer_.device = c.device;
    EXPECT_EQ(Draw(DailyReport::Initial()),
              c.fits ? PageResult::kDrawn : PageResult::kMarginTooWide)
        << c.what;
    EXPECT_EQ(Page().texts.empty(), !c.fits) << c.what;
    EXPECT_EQ(Page().lines.empty(), !c.fits) << c.what;
  }
}

// The box around every line drawn.
DeviceRect LinesBox(const DrawnPage& page) {
  DeviceRect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (const DrawnLine& line : page.lines) {
    box.left = std::min({box.left, line.from.x, line.to.x});
    box.top = std::min({box.top, line.from.y, line.to.y});
    box.right = std::max({box.right, line.from.x, line.to.x});
    box.bottom = std::max({box.bottom, line.from.y, line.to.y});
  }
  return box;
}

TEST_F(ReportPageTest, OnSmallerPaperTheWholePageIsScaledDownToThePrintableArea) {
  struct Case {
    const char* paper;
    DeviceCaps device;  // 600 dots per inch
    double scale;       // of the page font's 11 points
  };
  const Case cases[] = {
      {"A4", {600, 600, 100, 100, 4961, 7016, 4761, 6816}, 1},
      {"Letter", {600, 600, 100, 100, 5100, 6600, 4900, 6400}, 1},
      {"Letter, half an inch unprintable below",
       {600, 600, 100, 100, 5100, 6600, 4900, 6200},
       0.97},
      {"JIS B5", {600, 600, 100, 100, 4299, 6071, 4099, 5871}, 0.89},
      {"JIS B5 without unprintable margins", {600, 600, 0, 0, 4299, 6071, 4299, 6071}, 0.89},
      {"A5", {600, 600, 100, 100, 3496, 4961, 3296, 4761}, 0.73},
  };
  printer_.device = cases[0].device;
  ASSERT_EQ(Draw(DailyReport::Initial()), PageResult::kDrawn);
  const DeviceRect onA4 = LinesBox(Page());
  const double a4Width = onA4.right - onA4.left;
  const double a4Height = onA4.bottom - onA4.top;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paper);
    printer_.device = c.device;
    ASSERT_EQ(Draw(DailyReport::Initial()), PageResult::kDrawn);
    const DrawnPage& page = Page();
    // Everything within the printable area, the pen's width included.
    const DeviceRect box = LinesBox(page);
    EXPECT_GE(box.left - 1, 0);
    EXPECT_GE(box.top - 1, 0);
    EXPECT_LE(box.right + 1, c.device.printableWidth);
    EXPECT_LE(box.bottom + 1, c.device.printableHeight);
    for (const PlacedText& text : page.texts) {
      EXPECT_GE(text.rect.left, 0) << Utf8(text.text);
      EXPECT_LE(text.rect.right, c.device.printableWidth) << Utf8(text.text);
      EXPECT_LE(text.rect.bottom, c.device.printableHeight) << Utf8(text.text);
    }
    // Scaled as a whole: its proportions kept, the fonts with it.
    EXPECT_NEAR((box.right - box.left) / a4Width, c.scale, 0.01);
    EXPECT_NEAR((box.bottom - box.top) / a4Height, c.scale, 0.01);
    ASSERT_TRUE(Find(page, "総売上合計"));
    EXPECT_NEAR(Find(page, "総売上合計")->fontPoints, 11 * c.scale, 0.11);
    ASSERT_TRUE(Find(page, "売上日報"));
    EXPECT_NEAR(Find(page, "売上日報")->fontPoints, 14 * c.scale, 0.14);
  }
}

TEST_F(ReportPageTest, PaperOnWhichThePageCouldNotBeReadGetsNothing) {
  // A6: the page font would come out at 5.7 points.
  printer_.device = {600, 600, 100, 100, 2480, 3496, 2280, 3296};
  EXPECT_EQ(Draw(DailyReport::Initial()), PageResult::kPaperTooSmall);
  EXPECT_TRUE(Page().texts.empty());
  EXPECT_TRUE(Page().lines.empty());
  const auto origin = CheckPageMargins(printer_.device);
  ASSERT_TRUE(origin);
  EXPECT_FALSE(FitPage(printer_.device, *origin, CharacterHeightOn(printer_.device)));
}

// A text too wide for its cell (a department total of 99 departments, a
// name of 19 half-width characters) is drawn in a smaller font in which it
// stands whole: no sign or digit is cut at the cell's edge. One that would
// not stand whole at a readable size refuses the page.
TEST_F(ReportPageTest, ATextTooWideForItsCellIsShrunkToStandWhole) {
  const DeviceCaps a4{600, 600, 100, 100, 4961, 7016, 4761, 6816};
  const DeviceCaps b5{600, 600, 100, 100, 4299, 6071, 4099, 5871};
  const DeviceCaps a5{600, 600, 100, 100, 3496, 4961, 3296, 4761};
  struct Case {
    const char* what;
    DeviceCaps device;
    const char* name;      // of the first department
    const char* quantity;  // of the minus total
    const char* amount;
    bool drawn;
  };
  const Case cases[] = {
      {"A4", a4, "ABCDEFGHIJKLMNOPQRS", "-189999.981", "-189999999.81", true},
      {"JIS B5", b5, "ABCDEFGHIJKLMNOPQRS", "-189999.981", "-189999999.81", true},
      {"A5", a5, "ABCDEFGHIJKLMNOPQRS", "-189999.981", "-189999999.81", true},
      {"A4, 13 characters", a4, "D", "-98999999.999", "0", true},
      {"A5, 13 characters: below 6 points", a5, "D", "-98999999.999", "0", false},
      {"A4, 19 characters: below 6 points", a4, "D", "-1234567890123.456", "0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    printer_.device = c.device;
    DailyReport report = DailyReport::Initial();
    report.DepartmentCells(2)[0].SetText(c.name);
    report.DepartmentCells(24)[1].SetText(c.quantity);
    report.DepartmentCells(24)[2].SetText(c.amount);
    const PageResult result = Draw(report);
    if (!c.drawn) {
      EXPECT_EQ(result, PageResult::kPaperTooSmall);
      EXPECT_TRUE(Page().texts.empty());
      EXPECT_TRUE(Page().lines.empty());
      continue;
    }
    ASSERT_EQ(result, PageResult::kDrawn);
    const PlacedText* label = Find(Page(), "－部門計");
    ASSERT_TRUE(label);
    const double pagePoints = label->fontPoints;
    for (const char* text : {c.name, c.quantity, c.amount}) {
      const PlacedText* placed = Find(Page(), text);
      ASSERT_TRUE(placed) << text;
      // As the fake measures: half the font's height in dots a byte.
      const int32_t width = static_cast<int32_t>(std::string_view(text).size()) *
                            static_cast<int32_t>(std::lround(placed->fontPoints * 600 / 72)) / 2;
      EXPECT_LE(width, placed->rect.right - placed->rect.left) << text;
      EXPECT_GE(placed->fontPoints, tool::kSmallestPrintPoints) << text;
      EXPECT_LE(placed->fontPoints, pagePoints) << text;
    }
    const PlacedText& quantity = *Find(Page(), c.quantity);
    EXPECT_LT(quantity.fontPoints, pagePoints) << "shrunk";
    EXPECT_EQ(Find(Page(), "＋部門計")->fontPoints, pagePoints) << "the others as they were";
    // It stands on its row's line, as the row's label does: the bottoms of
    // their lines (the fake's line height is the font's size in dots) meet.
    const auto lineBottom = [](const PlacedText& placed) {
      return placed.rect.top + static_cast<int32_t>(std::lround(placed.fontPoints * 600 / 72));
    };
    ASSERT_EQ(quantity.vertical, label->vertical);
    EXPECT_EQ(lineBottom(quantity), lineBottom(*label));
  }
}

TEST_F(ReportPageTest, WithoutThePageFontNothingIsDrawn) {
  printer_.missingFonts.insert(platform::Utf8ToCp932("ＭＳ ゴシック").value());
  EXPECT_EQ(Draw(DailyReport::Initial()), PageResult::kNoFont);
  EXPECT_TRUE(Page().texts.empty());
  EXPECT_TRUE(Page().lines.empty());
}

}  // namespace
}  // namespace daysheet
