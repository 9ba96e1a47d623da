// The viewer's printouts as they come out of the printer: the listing and the
// charts printed from the viewer into a PDF file, read back with pdftotext
// and looked at as pictures of the paper rendered with pdftoppm.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "tallyview/screens/print_window.h"
#include "tallyview/screens/report_menu.h"
#include "tallyview/screens/testing/screen_test.h"
#include "tallyview/screens/testing/stored_reading.h"
#include "tallyview/screens/viewer.h"
#include "tool_common/fixed_text.h"
#include "tool_common/qt/qt_printer.h"
#include "tool_common/testing/pdf_image.h"
#include "tool_common/testing/pdf_text.h"
#include "tool_common/tool_paths.h"

namespace tallyview {
namespace {

using tool::testing::GreyImage;

int Count(const std::string& text, const std::string& word) {
  int count = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
    ++count;
  return count;
}

// The room between the text of a ruled listing and the rules above and below
// it, in pixels: the least over every row of the page. Rules are the pixel
// rows inked over most of the page's width; between two of them, the columns
// inked from the one to the other are the vertical rules, and any other ink
// is text.
struct RowRoom {
  int rows = 0;  // rows between two rules that hold text
  int least = 0;
};
RowRoom RoomAroundText(const GreyImage& page) {
  const auto dark = [&page](int x, int y) { return page.At(x, y) < 128; };
  std::vector<std::pair<int, int>> rules;  // first and last pixel row of each
  int left = page.width;
  int right = 0;
  for (int y = 0; y < page.height; ++y) {
    int inked = 0;
    int first = page.width;
    int last = 0;
    for (int x = 0; x < page.width; ++x) {
      if (dark(x, y)) {
        ++inked;
        first = std::min(first, x);
        last = x;
      }
    }
    if (inked < page.width / 2)
      continue;
    left = std::min(left, first);
    right = std::max(right, last);
    if (!rules.empty() && rules.back().second == y - 1)
      rules.back().second = y;
    else
      rules.emplace_back(y, y);
  }
  RowRoom room{0, page.height};
  for (std::size_t r = 0; r + 1 < rules.size(); ++r) {
    const int top = rules[r].second + 1;
    const int bottom = rules[r + 1].first - 1;
    std::vector<bool> vertical(static_cast<std::size_t>(page.width), false);
    for (int x = left; x <= right; ++x) {
      bool all = true;
      for (int y = top; y <= bottom && all; ++y)
        all = dark(x, y);
      vertical[static_cast<std::size_t>(x)] = all;
    }
    int firstInk = -1;
    int lastInk = -1;
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        if (dark(x, y) && !vertical[static_cast<std::size_t>(x)]) {
          firstInk = firstInk < 0 ? y : firstInk;
          lastInk = y;
          break;
        }
      }
    }
    if (firstInk < 0)
      continue;
    ++room.rows;
    room.least = std::min({room.least, firstInk - top, bottom - lastInk});
  }
  return room;
}

class PrintedViewsTest : public testing::WindowTest {
 protected:
  PrintedViewsTest() {
    const std::filesystem::path reading =
        testing::StoreReading(suite.path(), "2024/03/15/09_30", testing::kClockOf20240315,
                              {{"PluX1.csv", testing::PluReport(130)},
                               {"HourlyX1.csv", "07:00,12,30,45.60\n08:00,3,4,5.00\n"}});
    suite.session->state.readingPath = tool::NarrowPath(reading);
    suite.session->state.readingDateText = tool::FixedText("2024年3月15日(金)");
    suite.session->state.readingTimeText = tool::FixedText("9時30分");
  }

  Viewer* ShowViewer(ReportKind kind) {
    navigator.Start();
    navigator.HandOver(SalesWindow::kReportMenu);
    Settle();
    auto* menu = dynamic_cast<ReportMenu*>(navigator.current());
    if (!menu)
      return nullptr;
    QTest::mouseClick(menu->viewButton(kind, 1), Qt::LeftButton);
    Settle();
    return dynamic_cast<Viewer*>(navigator.current());
  }

  // The viewer's print button, and 印刷 in the print window.
  void Print(Viewer& viewer) {
    navigator.SetDialogRunner([](QDialog& dialog) {
      if (auto* window = dynamic_cast<PrintWindow*>(&dialog))
        window->printButton()->click();
      return dialog.result();
    });
    QTest::mouseClick(viewer.printButton(), Qt::LeftButton);
  }

  std::vector<std::string> PrintedPages() const {
    return tool::testing::PdfPages(pdf_).value_or(std::vector<std::string>{});
  }

  testing_support::TempDir dir_;
  std::filesystem::path pdf_ = dir_.path() / "print.pdf";
  testing_support::ScopedEnv env_{tool::kPrintPdfVariable, pdf_.string()};
};

TEST_F(PrintedViewsTest, EveryPageOfAListingHasTheTitleItsNumberAndRoomyRows) {
  Viewer* viewer = ShowViewer(ReportKind::kPlu);
  ASSERT_TRUE(viewer);
  Print(*viewer);
  const std::vector<std::string> pages = PrintedPages();
  ASSERT_GT(pages.size(), 1u);
  const std::string count = std::to_string(pages.size());
  std::string all;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(Count(pages[p], "ＰＬＵ別レポート"), 1);
    EXPECT_EQ(Count(pages[p], std::to_string(p + 1) + " / " + count), 1);
    EXPECT_EQ(Count(pages[p], "ＰＬＵコード"), 1);
    all += pages[p];
  }
  for (int i = 1; i <= 130; ++i)
    ASSERT_EQ(Count(all, " PLU" + std::to_string(i) + " "), 1) << i;

  // On paper, at the resolutions of common printers: at least a hundredth of
  // an inch between the text and the rules above and below it.
  for (const int dpi : {300, 600}) {
    SCOPED_TRACE(dpi);
    const std::optional<GreyImage> page = tool::testing::PdfPageImage(pdf_, 1, dpi);
    ASSERT_TRUE(page);
    const RowRoom room = RoomAroundText(*page);
    EXPECT_GT(room.rows, 40);
    EXPECT_GE(room.least, dpi / 100);
  }
}

}  // namespace
}  // namespace tallyview
