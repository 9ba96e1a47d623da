#pragma once
// The fixture of the report windows' tests on the staged installation: a
// window shown by the navigator, the viewer opened from the report menu, and
// the print window's buttons pressed.

#include <QHeaderView>
#include <QPageLayout>
#include <QPageSize>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "tallyview/screens/print_window.h"
#include "tallyview/screens/report_menu.h"
#include "tallyview/screens/testing/screen_test.h"
#include "tallyview/screens/testing/stored_reading.h"
#include "tallyview/screens/viewer.h"
#include "tool_common/qt/testing/printer_setup_answer.h"
#include "tool_common/qt/testing/whole_text_check.h"
#include "tool_common/tool_paths.h"

namespace tallyview::testing {

class ReportViewerTest : public WindowTest {
 protected:
  template <typename Window>
  Window* Show(SalesWindow kind) {
    navigator.Start();
    navigator.HandOver(kind);
    Settle();
    return dynamic_cast<Window*>(navigator.current());
  }

  // The report menu's first View button of the kind.
  Viewer* ShowViewer(ReportKind kind) {
    ReportMenu* menu = Show<ReportMenu>(SalesWindow::kReportMenu);
    if (!menu)
      return nullptr;
    QTest::mouseClick(menu->viewButton(kind, 1), Qt::LeftButton);
    Settle();
    return dynamic_cast<Viewer*>(navigator.current());
  }

  // A click on the column's header in the viewer's grid.
  static void ClickHeader(const Viewer& viewer, int column) {
    QHeaderView* header = viewer.grid()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
  }

  // The print window's next showing: its texts shown whole, its button pressed.
  void PressInPrintWindow(QPushButton* (PrintWindow::*button)() const) {
    navigator.SetDialogRunner([button](QDialog& dialog) {
      auto* window = dynamic_cast<PrintWindow*>(&dialog);
      EXPECT_TRUE(window);
      if (window) {
        EXPECT_EQ(tool::testing::ClippedTexts(*window), std::vector<std::string>{});
        (window->*button)()->click();
      }
      return dialog.result();
    });
  }

  // The viewer's print button, and 印刷 in the print window.
  void Print(Viewer& viewer) {
    PressInPrintWindow(&PrintWindow::printButton);
    QTest::mouseClick(viewer.printButton(), Qt::LeftButton);
  }

  // The same on that paper (and orientation, where one is given): chosen
  // first in the print window's printer set-up, which keeps it for the
  // prints after.
  void PrintOn(Viewer& viewer, QPageSize::PageSizeId paper,
               std::optional<QPageLayout::Orientation> orientation = {}) {
    navigator.SetDialogRunner([paper, orientation](QDialog& dialog) {
      auto* window = dynamic_cast<PrintWindow*>(&dialog);
      EXPECT_TRUE(window);
      if (window) {
        tool::testing::ChoosePaperInPrinterSetup(paper, orientation);
        window->setupButton()->click();
        window->printButton()->click();
      }
      return dialog.result();
    });
    QTest::mouseClick(viewer.printButton(), Qt::LeftButton);
  }

  // A stored reading whose PLU report has 130 lines, more than a screen
  // shows, chosen for the viewer.
  void ChooseAReadingOfManyPlus() {
    const std::filesystem::path reading = StoreReading(
        suite.path(), "2024/03/15/09_30", kClockOf20240315, {{"PluX1.csv", PluReport(130)}});
    suite.session->state.readingPath = tool::NarrowPath(reading);
  }
};

}  // namespace tallyview::testing
