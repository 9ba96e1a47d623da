// The report menu, the reading chooser, the viewer with its charts and
// filter dialogs, and the print window as Qt windows on the staged
// installation: whole texts, the hand-overs between them, and printing into
// a PDF file read back with pdftotext.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "data/testing/staged_installation.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/testing/entries_in_the_way.h"
#include "platform/testing/scoped_deadline.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "tallyview/screens/filter_dialogs.h"
#include "tallyview/screens/print_window.h"
#include "tallyview/screens/reading_chooser.h"
#include "tallyview/screens/report_menu.h"
#include "tallyview/screens/sales_form.h"
#include "tallyview/screens/testing/fake_daily_report.h"
#include "tallyview/screens/testing/report_viewer_test.h"
#include "tallyview/screens/testing/stored_reading.h"
#include "tallyview/screens/viewer.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"
#include "tool_common/print_pages.h"
#include "tool_common/qt/focus_shown.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/qt_printer.h"
#include "tool_common/qt/return_key.h"
#include "tool_common/qt/testing/focus_drawn.h"
#include "tool_common/qt/testing/keys.h"
#include "tool_common/qt/testing/pdf_on_a_small_disk.h"
#include "tool_common/qt/testing/pdf_printout.h"
#include "tool_common/qt/testing/whole_text_check.h"
#include "tool_common/testing/fake_printer.h"
#include "tool_common/testing/pdf_text.h"
#include "tool_common/tool_paths.h"

namespace tallyview {
namespace {

using tool::testing::ClippedTexts;
using tool::testing::Occurrences;
using Texts = std::vector<std::string>;

// What the viewer's grid shows in a cell.
QVariant GridCell(const Viewer& viewer, int row, int column, int role = Qt::DisplayRole) {
  // Builds the index from the grid's own model, so the value is what the view shows, with any sort
  // or filter the model holds already applied.
  const QAbstractItemModel& model = *viewer.grid()->model();
  return model.data(model.index(row, column), role);
}
// Counts only top-level rows, which after a range or department filter is the number of rows left.
int GridRows(const Viewer& viewer) {
  return viewer.grid()->model()->rowCount();
}
// The alignment role may also carry vertical flags such as Qt::AlignVCenter, so the value is
// masked to its horizontal bits; a cell aligned left and centred vertically then still compares
// equal to Qt::AlignLeft.
Qt::Alignment HorizontalAlignment(const Viewer& viewer, int row, int column) {
  return Qt::Alignment(GridCell(viewer, row, column, Qt::TextAlignmentRole).toInt()) &
         Qt::AlignHorizontal_Mask;
}

// Each test starts from one stored reading of five report files, made the reading the session
// shows, so the menu and the viewer open on known rows: one department row, 300 PLU rows, one
// clerk row and two hourly rows.
class ReportWindowsTest : public testing::ReportViewerTest {
 protected:
  ReportWindowsTest() {
    // The hourly file's rows are 07:00 with 12 in its second column and 08:00 with 3, the pair the
    // sorting tests rely on; the department row is the one row whose single-row click behaviour is
    // tested.
    reading_ = testing::StoreReading(
        suite.path(), "2024/03/15/09_30", testing::kClockOf20240315,
        {{"TransX1.csv", testing::TransReport()},
         {"DeptX1.csv", "1,\"食品            \",1.500,123.45,82.30,\" ＋部門\"\n"},
         {"PluX1.csv", testing::PluReport(300)},
         {"ClerkX1.csv", "1,\"店長        \",120,40,987.65\n"},
         {"HourlyX1.csv", "07:00,12,30,45.60\n08:00,3,4,5.00\n"}});
    // The date and time texts set here are the ones the report menu's labels and the printed page
    // heads are expected to carry.
    suite.session->state.readingPath = tool::NarrowPath(reading_);
    suite.session->state.readingDateText = tool::FixedText("2024年3月15日(金)");
    suite.session->state.readingTimeText = tool::FixedText("9時30分");
  }

  // Kept so that the damage tests can remove or cut short a file of this reading and write it back
  // afterwards.
  std::filesystem::path reading_;
};

TEST_F(ReportWindowsTest, TheReportMenuShowsItsWholeTextsAndOpensAView) {
  ReportMenu* menu = Show<ReportMenu>(SalesWindow::kReportMenu);
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->windowTitle(), QStringLiteral("タリービュー"));
  EXPECT_EQ(menu->readingDate()->text(), QStringLiteral("2024年3月15日(金)"));
  EXPECT_EQ(menu->readingTime()->text(), QStringLiteral("9時30分"));
  // PLU has a view button numbered 2 but none numbered 3, and hourly has none numbered 2, so the
  // menu offers a different number of views per report kind.
  EXPECT_EQ(menu->viewButton(ReportKind::kPlu, 2)->text(), QStringLiteral("表示"));
  EXPECT_FALSE(menu->viewButton(ReportKind::kPlu, 3));
  EXPECT_FALSE(menu->viewButton(ReportKind::kHourly, 2));
  EXPECT_EQ(menu->backButton()->text(), QStringLiteral("戻る"));
  // An empty list means that no text in the menu is cut off by its control.
  EXPECT_EQ(ClippedTexts(*menu), Texts{});

  // Settle lets the navigator finish the hand-over before the current window is read.
  QTest::mouseClick(menu->viewButton(ReportKind::kDept, 1), Qt::LeftButton);
  Settle();
  auto* viewer = dynamic_cast<Viewer*>(navigator.current());
  ASSERT_TRUE(viewer);
  // The department file holds one line, so the grid holds exactly one row, its name kept with its
  // trailing blanks.
  EXPECT_EQ(GridRows(*viewer), 1);
  EXPECT_EQ(GridCell(*viewer, 0, 1), QStringLiteral("食品            "));
  const QAbstractItemModel& grid = *viewer->grid()->model();
  EXPECT_EQ(grid.headerData(1, Qt::Horizontal), QStringLiteral("部門名称"));
  // The header is checked for both its text and its alignment, which must be exactly
  // Qt::AlignCenter.
  EXPECT_EQ(grid.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), Qt::AlignCenter);
  // Back and the close box return to the menu.
  viewer->HandleClose(true);
  Settle();
  // HandleClose(true) stands for the close box here; it must bring back the menu, not leave the
  // viewer or close the tool.
  ASSERT_TRUE(dynamic_cast<ReportMenu*>(navigator.current()));
}

TEST_F(ReportWindowsTest, OpenFolderOpensTheExportFolderOnTheDesktopFromTheMenuAndTheViewer) {
  // The export folder is a path under the suite's folder that the test only names; the expected
  // calls compare paths, not the folder's contents.
  const std::filesystem::path folder = suite.path() / "UserData";
  suite.session->state.csvOutDir = tool::NarrowPath(folder);
  ReportMenu* menu = Show<ReportMenu>(SalesWindow::kReportMenu);
  ASSERT_TRUE(menu);
  // Calls recorded while the menu was shown are dropped, so that only the two clicks below are
  // counted.
  suite.ui.ClearCalls();
  QTest::mouseClick(menu->folderButton(), Qt::LeftButton);
  QTest::mouseClick(menu->viewButton(ReportKind::kDept, 1), Qt::LeftButton);
  Settle();
  auto* viewer = dynamic_cast<Viewer*>(navigator.current());
  ASSERT_TRUE(viewer);
  QTest::mouseClick(viewer->folderButton(), Qt::LeftButton);
  // Only the open calls are gathered, so other desktop calls that the windows make do not change
  // the count.
  std::vector<std::filesystem::path> opened;
  for (const tool::testing::UiCall& call : suite.ui.calls()) {
    if (call.kind == tool::testing::UiCall::Kind::kOpen)
      opened.push_back(call.file);
  }
  // One open from the menu and one from the viewer, both naming the same folder and in that order.
  EXPECT_EQ(opened, (std::vector{folder, folder}));
}

TEST_F(ReportWindowsTest, FromThePcTheChooserLeadsToTheMenuAndBack) {
  // A second reading, dated the next day, is stored with no clock record, so the chooser lists it
  // but must refuse to open it.
  testing::StoreReading(suite.path(), "2024/03/16/10_00", "");
  navigator.Start();
  auto* first = dynamic_cast<SalesForm*>(navigator.current());
  ASSERT_TRUE(first);
  // Clicking the source label numbered 2 on the first form is the way to the reading chooser.
  QTest::mouseClick(first->sourceLabel(2), Qt::LeftButton);
  Settle();
  auto* chooser = dynamic_cast<ReadingChooser*>(navigator.current());
  ASSERT_TRUE(chooser);
  EXPECT_EQ(ClippedTexts(*chooser), Texts{});
  EXPECT_EQ(chooser->frame(0)->title(), QStringLiteral("年"));
  // Both readings fall in one year, so the year list holds a single entry.
  EXPECT_EQ(chooser->list(0)->count(), 1);
  // Viewing stays disabled until every level of the chooser has a choice.
  EXPECT_FALSE(chooser->viewButton()->isEnabled());

  // The focus walks down along the first entries; Enter opens only with
  // every level chosen.
  chooser->list(0)->setFocus();
  // Return on the year list alone must not open anything, because the lower levels are still
  // unchosen.
  QTest::keyClick(chooser->list(0), Qt::Key_Return);
  Settle();
  ASSERT_EQ(navigator.current(), chooser);
  // Moving the focus down level by level makes each list fill and take its first entry, so the
  // last list ends up chosen.
  for (int level = 1; level < kReadingLevels; ++level)
    chooser->list(level)->setFocus();
  // The time entry is shown with a full-width colon, as the reading's folder name 09_30 is turned
  // into shown text.
  EXPECT_EQ(chooser->list(3)->item(0)->text(), QStringLiteral("09：30"));
  EXPECT_TRUE(chooser->viewButton()->isEnabled());
  // The other day has no clock record: nothing opens.
  chooser->list(2)->setCurrentRow(1);
  EXPECT_EQ(chooser->list(3)->count(), 1);
  EXPECT_FALSE(chooser->viewButton()->isEnabled());
  chooser->list(3)->setCurrentRow(0);
  QTest::mouseClick(chooser->viewButton(), Qt::LeftButton);
  Settle();
  // Even a click on the disabled button leaves the chooser in place.
  ASSERT_EQ(navigator.current(), chooser);

  chooser->list(2)->setCurrentRow(0);
  chooser->list(3)->setCurrentRow(0);
  // Space on the chosen time list opens the reading, as the view button would.
  QTest::keyClick(chooser->list(3), Qt::Key_Space);
  Settle();
  auto* menu = dynamic_cast<ReportMenu*>(navigator.current());
  ASSERT_TRUE(menu);
  // The menu shows the time of the reading chosen, the one from the 15th.
  EXPECT_EQ(menu->readingTime()->text(), QStringLiteral("9時30分"));
  QTest::mouseClick(menu->backButton(), Qt::LeftButton);
  Settle();
  chooser = dynamic_cast<ReadingChooser*>(navigator.current());
  ASSERT_TRUE(chooser);
  // After the menu's back button the chooser is rebuilt, so any list below the years is empty
  // again.
  EXPECT_EQ(chooser->list(1)->count(), 0) << "shown afresh with the years alone";
  QTest::mouseClick(chooser->backButton(), Qt::LeftButton);
  Settle();
  EXPECT_TRUE(dynamic_cast<SalesForm*>(navigator.current()));
}

// The focus shows wherever it is: on each of the reading chooser's lists as
// Tab reaches it, on the viewer's grid, and on the control that has it as
// the report menu shows again after the viewer.
TEST_F(ReportWindowsTest, TheFocusIsDrawnOnTheListsTheGridAndTheMenuShownAgain) {
  // Makes focus rectangles drawn even where the platform style would only draw them after keyboard
  // use.
  tool::ShowTheFocusAlways();
  // The control with the focus once the window the navigator shows is active.
  const auto focusedAsShown = [this] {
    return tool::testing::FocusOnceActive(navigator.current());
  };
  navigator.Start();
  QTest::mouseClick(dynamic_cast<SalesForm*>(navigator.current())->sourceLabel(2), Qt::LeftButton);
  Settle();
  auto* chooser = dynamic_cast<ReadingChooser*>(navigator.current());
  ASSERT_TRUE(chooser);
  ASSERT_TRUE(focusedAsShown());
  // Each case names what is checked and a step that moves to that control and returns it, or
  // returns null when the way there fails.
  struct Case {
    std::string what;
    std::function<QWidget*()> reach;
  };
  std::vector<Case> cases;
  // The cases run in order and build on one another: the list cases Tab through every level, the
  // grid case starts from the chooser with all levels chosen, and the menu case starts from the
  // viewer the grid case opened.
  for (int level = 0; level < kReadingLevels; ++level) {
    cases.push_back({"the chooser's list " + std::to_string(level), [chooser, level]() -> QWidget* {
                       QListWidget* list = chooser->list(level);
                       return tool::testing::TabTo(*list) ? list : nullptr;
                     }});
  }
  cases.push_back({"the viewer's grid", [&]() -> QWidget* {
                     // Return on the last level's list opens the report menu for the reading
                     // chosen.
                     QTest::keyClick(chooser->list(kReadingLevels - 1), Qt::Key_Return);
                     Settle();
                     auto* menu = dynamic_cast<ReportMenu*>(navigator.current());
                     if (!menu)
                       return nullptr;
                     QTest::mouseClick(menu->viewButton(ReportKind::kPlu, 1), Qt::LeftButton);
                     Settle();
                     auto* viewer = dynamic_cast<Viewer*>(navigator.current());
                     // The viewer must have shown its focus on opening and Tab must reach the
                     // grid; any failure returns null so the assertion stops the run.
                     if (!viewer || !focusedAsShown() || !tool::testing::TabTo(*viewer->grid()))
                       return nullptr;
                     return viewer->grid();
                   }});
  cases.push_back({"the report menu after the viewer", [&]() -> QWidget* {
                     auto* viewer = dynamic_cast<Viewer*>(navigator.current());
                     if (!viewer)
                       return nullptr;
                     QTest::mouseClick(viewer->backButton(), Qt::LeftButton);
                     Settle();
                     // The menu's focused control is returned, so the check is on whatever control
                     // holds the focus after the menu shows again.
                     return dynamic_cast<ReportMenu*>(navigator.current()) ? focusedAsShown()
                                                                           : nullptr;
                   }});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget* control = c.reach();
    // ASSERT rather than EXPECT, because a failed case leaves the windows in a state the later
    // cases cannot start from.
    ASSERT_TRUE(control);
    EXPECT_TRUE(tool::testing::FocusDrawn(*control));
  }
}

TEST_F(ReportWindowsTest, TheViewerShowsEachViewWhole) {
  // The transaction view has no charts and the PLU and hourly views have, so the three kinds cover
  // both layouts.
  for (const ReportKind kind : {ReportKind::kTrans, ReportKind::kPlu, ReportKind::kHourly}) {
    SCOPED_TRACE(std::string(ReportKindName(kind)));
    Viewer* viewer = ShowViewer(kind);
    ASSERT_TRUE(viewer);
    // Either check may report the maximized state depending on when the window manager applies it,
    // so either suffices.
    EXPECT_TRUE(viewer->isMaximized() || viewer->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(ClippedTexts(*viewer), Texts{});
    // Chart buttons exist only for kinds that have charts; isVisibleTo checks the button's own
    // state relative to the viewer, not the screen.
    EXPECT_EQ(viewer->graph1Button()->isVisibleTo(viewer), kind != ReportKind::kTrans);
    // The range button is always visible but enabled only for the PLU view, the one kind with a
    // range dialog.
    EXPECT_EQ(viewer->rangeButton()->isEnabled(), kind == ReportKind::kPlu);
    EXPECT_TRUE(viewer->rangeButton()->isVisibleTo(viewer));
    if (kind == ReportKind::kTrans) {
      // In the transaction view the first column reads left and column 3 right, as figures do.
      EXPECT_EQ(HorizontalAlignment(*viewer, 0, 0), Qt::AlignLeft);
      EXPECT_EQ(HorizontalAlignment(*viewer, 0, 3), Qt::AlignRight);
      // The transaction view has no charts to check, so the rest of the loop is skipped for it.
      continue;
    }
    // The first chart button replaces the grid with the charts.
    QTest::mouseClick(viewer->graph1Button(), Qt::LeftButton);
    EXPECT_FALSE(viewer->grid()->isVisibleTo(viewer));
    EXPECT_TRUE(viewer->chart(0)->isVisibleTo(viewer));
    EXPECT_EQ(ClippedTexts(*viewer), Texts{});
    QTest::mouseClick(viewer->graph2Button(), Qt::LeftButton);
    EXPECT_EQ(ClippedTexts(*viewer), Texts{});
    // After the second chart button, chart 1 holds 11 series for the PLU report and 2 for the
    // hourly one, the latter one per hourly row.
    EXPECT_EQ(viewer->chart(1)->seriesCount(), kind == ReportKind::kPlu ? 11 : 2);
    // The legends' design size is the pixel size of the 9-point proportional gothic font used
    // across the forms.
    const int kDesignPixels =
        tool::DesignFont(tool::DesignFace::kProportionalGothic, 9).pixelSize();
    // The pies' legends keep the design size where they have the room, and
    // shrink where they have not, so that the "others" entry still shows.
    for (const int c : {0, 1}) {
      EXPECT_TRUE(viewer->chart(c)->LegendShowsEveryEntry()) << "chart " << c;
      EXPECT_EQ(viewer->chart(c)->legendPixelSize(), kDesignPixels) << "chart " << c;
    }
    // A maximized window ignores resize, so it is shown normal first; 1024 by 600 then leaves the
    // legends too little room at design size.
    viewer->showNormal();
    viewer->resize(1024, 600);  // a small screen: the legends shrink
    Settle();
    for (const int c : {0, 1})
      EXPECT_TRUE(viewer->chart(c)->LegendShowsEveryEntry()) << "chart " << c;
    // Only the PLU legend, which has the most entries, is required to have shrunk below the design
    // size.
    if (kind == ReportKind::kPlu) {
      EXPECT_LT(viewer->chart(0)->legendPixelSize(), kDesignPixels);
    }
    // The list button brings the grid back in place of the charts.
    QTest::mouseClick(viewer->listButton(), Qt::LeftButton);
    EXPECT_TRUE(viewer->grid()->isVisibleTo(viewer));
    // Returning to the menu lets the next kind's viewer open from it.
    viewer->backButton()->click();
    Settle();
  }
}

TEST_F(ReportWindowsTest, AClickOnAColumnsHeaderSortsAfterTheQuestion) {
  Viewer* viewer = ShowViewer(ReportKind::kHourly);
  ASSERT_TRUE(viewer);
  // A header click asks before sorting; the queued No answer leaves the rows in file order, with
  // 07:00 first.
  suite.ui.QueueAnswer(tool::Answer::kNo);
  ClickHeader(*viewer, 1);
  EXPECT_EQ(GridCell(*viewer, 0, 0), QStringLiteral("07:00"));
  suite.ui.QueueAnswer(tool::Answer::kYes);
  ClickHeader(*viewer, 1);  // 客数 ascending: 3 before 12
  EXPECT_EQ(GridCell(*viewer, 0, 0), QStringLiteral("08:00"));
  EXPECT_EQ(GridCell(*viewer, 1, 1), QStringLiteral("12"));
  // Each header click asked once, so two messages were shown.
  EXPECT_EQ(suite.ui.messages().size(), 2u);
  // A click on a cell asks nothing while the grid holds more than one row.
  QTableView& grid = *viewer->grid();
  // With two rows in the grid, a cell click must ask nothing; the message count stays at two.
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                    grid.visualRect(grid.model()->index(0, 2)).center());
  EXPECT_EQ(suite.ui.messages().size(), 2u);
  viewer->backButton()->click();
  Settle();

  // With one row, a click on it asks too.
  viewer = ShowViewer(ReportKind::kDept);
  ASSERT_TRUE(viewer);
  suite.ui.QueueAnswer(tool::Answer::kYes);
  QTableView& one = *viewer->grid();
  QTest::mouseClick(one.viewport(), Qt::LeftButton, {},
                    one.visualRect(one.model()->index(0, 2)).center());
  EXPECT_EQ(suite.ui.messages().size(), 3u);
  // The single row is unchanged after the answer.
  EXPECT_EQ(GridCell(*viewer, 0, 1), QStringLiteral("食品            "));
}

// The grid's view is told of a sort and of a filter before they change the
// rows and after: until then it reads the rows as they were, and the cells
// it keeps (its current cell, its selection) follow their rows through a
// sort.
TEST_F(ReportWindowsTest, TheGridsViewIsToldBeforeAndAfterTheRowsChange) {
  using Seen = std::pair<int, std::string>;  // the rows and the first cell
  // Records, at each announcement, the row count and the first cell as the view would read them
  // then.
  std::vector<Seen> announced;
  // Hooks the announcement signals of the viewer's current model; it must be called after the
  // viewer is shown, since a new viewer has its own model.
  const auto watch = [&announced](Viewer& viewer) {
    const QAbstractItemModel* model = viewer.grid()->model();
    const auto seen = [&announced, model] {
      announced.emplace_back(model->rowCount(),
                             model->data(model->index(0, 0)).toString().toStdString());
    };
    // A sort is announced as a layout change and a filter as a reset, so both signals are watched.
    QObject::connect(model, &QAbstractItemModel::layoutAboutToBeChanged, seen);
    QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, seen);
  };

  Viewer* viewer = ShowViewer(ReportKind::kHourly);
  ASSERT_TRUE(viewer);
  watch(*viewer);
  // A persistent index on row 1, the 08:00 row, checks that cells the view keeps are moved with
  // their row by the sort.
  const QPersistentModelIndex kept = viewer->grid()->model()->index(1, 0);
  suite.ui.QueueAnswer(tool::Answer::kYes);
  ClickHeader(*viewer, 1);  // 客数 ascending: 08:00 (3) before 07:00 (12)
  // Exactly one announcement, made while the model still held two rows with 07:00 first, that is
  // before the sort had changed anything.
  EXPECT_EQ(announced, (std::vector<Seen>{{2, "07:00"}}));
  EXPECT_EQ(GridCell(*viewer, 0, 0), QStringLiteral("08:00"));
  // The kept index now points at row 0, still on the 08:00 row.
  EXPECT_EQ(kept.row(), 0);
  EXPECT_EQ(kept.data(), QStringLiteral("08:00"));
  viewer->backButton()->click();
  Settle();

  announced.clear();
  viewer = ShowViewer(ReportKind::kPlu);
  ASSERT_TRUE(viewer);
  watch(*viewer);
  // The unfiltered state, taken before the filter, is what the announcement must have seen.
  const Seen all{GridRows(*viewer), GridCell(*viewer, 0, 0).toString().toStdString()};
  // The dialog runner fills the range dialog with 10 to 30 and accepts it; any other dialog is
  // returned with its result untouched.
  navigator.SetDialogRunner([](QDialog& dialog) {
    if (auto* range = dynamic_cast<RangeDialog*>(&dialog)) {
      range->minimumBox()->setText(QStringLiteral("10"));
      range->maximumBox()->setText(QStringLiteral("30"));
      range->okButton()->click();
    }
    return dialog.result();
  });
  QTest::mouseClick(viewer->rangeButton(), Qt::LeftButton);
  // One announcement, still reading the unfiltered rows and first cell.
  EXPECT_EQ(announced, std::vector<Seen>{all});
  // PLU codes 10 to 30 inclusive leave 30 − 10 + 1 = 21 rows, starting with code 10.
  EXPECT_EQ(GridRows(*viewer), 21);
  EXPECT_EQ(GridCell(*viewer, 0, 0), QStringLiteral("10"));
}

// Tab and Shift+Tab go round the viewer's controls, the grid among them; the
// arrow keys move between the grid's cells.
TEST_F(ReportWindowsTest, TabGoesRoundTheViewersControlsAndTheArrowsRoundTheCells) {
  Viewer* viewer = ShowViewer(ReportKind::kPlu);
  ASSERT_TRUE(viewer);
  // Key clicks go to the focus widget, so the viewer must be the active window before focus is
  // checked.
  viewer->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
  QTableView& grid = *viewer->grid();
  EXPECT_EQ(QApplication::focusWidget(), &grid) << "the grid has the focus first";
  // A click on cell (0, 0) makes it current; Down then Right moves to (1, 1).
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                    grid.visualRect(grid.model()->index(0, 0)).center());
  ASSERT_EQ(QApplication::focusWidget(), &grid);
  QTest::keyClick(&grid, Qt::Key_Down);
  QTest::keyClick(&grid, Qt::Key_Right);
  EXPECT_EQ(grid.currentIndex(), grid.model()->index(1, 1));

  // The expected Tab order, starting and ending with the grid.
  const std::vector<QWidget*> round = {&grid,
                                       viewer->graph1Button(),
                                       viewer->graph2Button(),
                                       viewer->printButton(),
                                       viewer->exportButton(),
                                       viewer->folderButton(),
                                       viewer->backButton(),
                                       viewer->deptButton(),
                                       viewer->rangeButton()};
  const auto name = [](const QWidget* control) {
    return control ? std::string(control->metaObject()->className()) + " " +
                         control->property("text").toString().toStdString()
                   : std::string("none");
  };
  // Tab number step lands on round[step % 9]; the ninth Tab wraps back to the grid at index 0.
  for (std::size_t step = 1; step <= round.size(); ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), round[step % round.size()])
        << "Tab " << step << ": " << name(QApplication::focusWidget());
  }
  // Starting again on the grid, Shift+Tab walks the round backwards from the range button at index
  // 8 down to the grid at index 0.
  for (std::size_t step = round.size(); step-- > 0;) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), round[step])
        << "Shift+Tab to " << step << ": " << name(QApplication::focusWidget());
  }
  // Tabbing away and back keeps the grid's current cell at (1, 1).
  EXPECT_EQ(grid.currentIndex(), grid.model()->index(1, 1));
}

// In the charts every Tab stop shows the focus (a button, or a chart ringed),
// and Return on a chart button switches the charts however often it is
// pressed.
TEST_F(ReportWindowsTest, ReturnSwitchesTheChartsAndEveryTabStopShowsTheFocus) {
  // With this set, Return presses the button holding the focus instead of the window's default
  // button.
  tool::PressFocusedButtonsOnReturn();
  tool::ShowTheFocusAlways();
  Viewer* viewer = ShowViewer(ReportKind::kHourly);
  ASSERT_TRUE(viewer);
  viewer->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
  using tool::testing::TypeKey;
  // From the grid, which has the focus first, one Tab reaches the first chart button of the hourly
  // view.
  TypeKey(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), viewer->graph1Button());
  // Each Return presses the focused chart button, which moves the focus to the other chart button:
  // first onto the second button, then back, then onto the second again, with chart 0 shown every
  // time.
  for (const QPushButton* shown :
       {viewer->graph2Button(), viewer->graph1Button(), viewer->graph2Button()}) {
    TypeKey(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), shown);
    EXPECT_TRUE(viewer->chart(0)->view()->isVisible());
  }
  // The last Return pressed the first chart button, leaving the charts in bar mode.
  EXPECT_EQ(viewer->logic().showMode(), ShowMode::kBars);

  // Every Tab stop of the charts page is checked: the two chart views must take the focus and draw
  // it, and any other stop must be a push button, which draws its own focus.
  for (QWidget* stop : tool::testing::TabRound()) {
    if (stop == viewer->chart(0)->view() || stop == viewer->chart(1)->view()) {
      ASSERT_TRUE(tool::testing::TabTo(*stop));
      EXPECT_TRUE(tool::testing::FocusDrawn(*stop));
      continue;
    }
    EXPECT_TRUE(qobject_cast<QPushButton*>(stop))
        << "a Tab stop that shows nothing: " << stop->metaObject()->className();
  }
}

// A queued call posted before the click runs only when events are processed; if filling the charts
// spun the event loop, it would run too early.
TEST_F(ReportWindowsTest, FillingAChartRunsNoEventInTheMiddle) {
  Viewer* viewer = ShowViewer(ReportKind::kPlu);
  ASSERT_TRUE(viewer);
  bool ran = false;
  QMetaObject::invokeMethod(
      viewer, [&ran] { ran = true; }, Qt::QueuedConnection);
  QTest::mouseClick(viewer->graph1Button(), Qt::LeftButton);
  EXPECT_FALSE(ran) << "a pending event ran while the charts were filled";
  // The bars of the first page hold one series in chart 0.
  EXPECT_EQ(viewer->chart(0)->seriesCount(), 1);
  // Turning to the next page refills the charts and must not run pending events either.
  QTest::mouseClick(viewer->nextPageButton(), Qt::LeftButton);
  EXPECT_FALSE(ran);
  // Only an explicit event pass runs the queued call.
  QCoreApplication::processEvents();
  EXPECT_TRUE(ran);
}

TEST_F(ReportWindowsTest, ADoubleClickedSeriesTakesTheChosenColour) {
  // The colour chooser returns whatever this holds; an empty optional stands for a cancelled
  // chooser.
  std::optional<QColor> answer;
  navigator.SetColourChooser([&answer](const QColor&) { return answer; });
  Viewer* viewer = ShowViewer(ReportKind::kHourly);
  ASSERT_TRUE(viewer);
  QTest::mouseClick(viewer->graph2Button(), Qt::LeftButton);
  SalesChart* pie = viewer->chart(0);
  const QColor before = pie->SeriesColour(1);
  // A cancelled chooser makes Recolour report false and leaves the slice's colour as it was.
  EXPECT_FALSE(pie->Recolour(1));  // cancelled
  EXPECT_EQ(pie->SeriesColour(1), before);
  answer = QColor(0x12, 0x34, 0x56);
  EXPECT_TRUE(pie->Recolour(1));
  EXPECT_EQ(pie->SeriesColour(1), QColor(0x12, 0x34, 0x56));
  // Only the slice recoloured changes; slice 0 keeps its own colour.
  EXPECT_NE(pie->SeriesColour(0), QColor(0x12, 0x34, 0x56)) << "one slice only";
  // In bar mode chart 1 is recoloured the same way, by series index.
  QTest::mouseClick(viewer->graph1Button(), Qt::LeftButton);
  answer = QColor(Qt::red);
  EXPECT_TRUE(viewer->chart(1)->Recolour(0));
  EXPECT_EQ(viewer->chart(1)->SeriesColour(0), QColor(Qt::red));
  // The chart laid out for paper keeps the colour chosen.
  const std::optional<ChartPicture> printed = viewer->chart(1)->PictureFor(QSize(600, 400));
  ASSERT_TRUE(printed);
  EXPECT_GT(std::count(printed->picture.pixels.begin(), printed->picture.pixels.end(),
                       QColor(Qt::red).rgba()),
            100);
}

TEST_F(ReportWindowsTest, TheFilterDialogsShowTheirWholeTextsAndFilter) {
  // Department names are stored with their quotes; the grid is expected to show them without.
  suite.session->state.deptNames = {tool::FixedText("\"部門1\""), tool::FixedText("\"部門2\"")};
  Viewer* viewer = ShowViewer(ReportKind::kPlu);
  ASSERT_TRUE(viewer);
  // Every dialog the viewer runs is checked for cut-off text, then filled and accepted according
  // to its type.
  navigator.SetDialogRunner([](QDialog& dialog) {
    EXPECT_EQ(ClippedTexts(dialog), Texts{});
    if (auto* range = dynamic_cast<RangeDialog*>(&dialog)) {
      EXPECT_EQ(range->windowTitle(), QStringLiteral("ＰＬＵ範囲指定"));
      // The range dialog opens on 1 to 1000.
      EXPECT_EQ(range->minimumBox()->text(), QStringLiteral("1"));
      EXPECT_EQ(range->maximumBox()->text(), QStringLiteral("1000"));
      range->minimumBox()->setText(QStringLiteral("10"));
      range->maximumBox()->setText(QStringLiteral("30"));
      range->okButton()->click();
    } else if (auto* dept = dynamic_cast<DeptDialog*>(&dialog)) {
      EXPECT_EQ(dept->windowTitle(), QStringLiteral("部門選択"));
      EXPECT_EQ(dept->names()->count(), 2);
      dept->names()->setCurrentIndex(1);
      dept->okButton()->click();
    }
    return dialog.result();
  });
  QTest::mouseClick(viewer->rangeButton(), Qt::LeftButton);
  // The range 10 to 30 leaves 21 rows.
  EXPECT_EQ(GridRows(*viewer), 21);
  QTest::mouseClick(viewer->deptButton(), Qt::LeftButton);
  EXPECT_EQ(GridRows(*viewer), 7);  // 11, 14, ... 29
  // The department filter applies on top of the range, so the first row left is code 11.
  EXPECT_EQ(GridCell(*viewer, 0, 0), QStringLiteral("11"));
  // The department column shows the chosen name with its stored quotes removed.
  EXPECT_EQ(GridCell(*viewer, 0, 4), QStringLiteral("部門2"));
}

class PrintToPdfTest : public ReportWindowsTest {
 protected:
  // Sends prints to a PDF file and reads its text back page by page.
  tool::testing::PdfPrintout printout_;
};

TEST_F(PrintToPdfTest, AListingOf300PlusSpansPagesWithEveryRowOnce) {
  Viewer* viewer = ShowViewer(ReportKind::kPlu);
  ASSERT_TRUE(viewer);
  Print(*viewer);
  const std::vector<std::string> pages = printout_.Pages();
  // 300 rows do not fit on one page.
  ASSERT_GT(pages.size(), 1u);
  std::string all;
  for (const std::string& page : pages) {
    // The column header is repeated once on every page.
    EXPECT_EQ(Occurrences(page, "ＰＬＵコード"), 1) << "the header on every page";
    all += page;
  }
  // The report title and the reading's date and time appear once, on the first page.
  EXPECT_EQ(Occurrences(pages[0], "ＰＬＵ別レポート"), 1);
  EXPECT_EQ(Occurrences(pages[0], "2024年3月15日(金) 9時30分"), 1);
  // Each code is matched with a blank on both sides, so PLU1 does not also match PLU10 or PLU100;
  // every code must appear exactly once across all pages, none lost or repeated at a page break.
  for (int i = 1; i <= 300; ++i)
    ASSERT_EQ(Occurrences(all, " PLU" + std::to_string(i) + " "), 1) << i;
}

TEST_F(PrintToPdfTest, TheChartsPrintUnderTheTitle) {
  Viewer* viewer = ShowViewer(ReportKind::kHourly);
  ASSERT_TRUE(viewer);
  // Prints once in bar mode and once in pie mode.
  for (QPushButton* mode : {viewer->graph1Button(), viewer->graph2Button()}) {
    QTest::mouseClick(mode, Qt::LeftButton);
    Print(*viewer);
    const std::vector<std::string> pages = printout_.Pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(Occurrences(pages[0], "時間帯別レポート"), 1);
    EXPECT_EQ(Occurrences(pages[0], "2024年3月15日(金) 9時30分"), 1);
    // No hourly text from the list may appear, since the charts are printed as pictures.
    EXPECT_EQ(Occurrences(pages[0], "07:00"), 0) << "the charts print as pictures, not as the list";
    EXPECT_EQ(tool::testing::PdfColourPictures(printout_.file()), 2);
    // The file is removed so that the next mode's print is read on its own.
    std::filesystem::remove(printout_.file());
  }
}

TEST_F(PrintToPdfTest, TheDailyReportPrintsThroughTheLibrary) {
  // The daily report prints through these libraries, which are copied next to the staged suite
  // first.
  register_data::CopyFromSuite({"libdaysheet.so", "libfieldkit.so"}, suite.path());
  ReportMenu* menu = Show<ReportMenu>(SalesWindow::kReportMenu);
  ASSERT_TRUE(menu);
  // The next print window is answered with a press on its print button.
  PressInPrintWindow(&PrintWindow::printButton);
  QTest::mouseClick(menu->dailyReportButton(), Qt::LeftButton);
  const std::vector<std::string> pages = printout_.Pages();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(Occurrences(pages[0], "売上日報"), 1);
  // After the daily report the menu stays current and the session leaves daily report mode.
  EXPECT_EQ(navigator.current(), menu) << "the menu stays";
  EXPECT_FALSE(suite.session->state.dailyReportMode);
}

// A PDF file that cannot be written (below a file, by a path longer than the
// first buffer the window reads the name into) is told by its name and why.
TEST_F(PrintToPdfTest, ADailyReportIntoAFileThatCannotBeWrittenNamesIt) {
  register_data::CopyFromSuite({"libdaysheet.so", "libfieldkit.so"}, suite.path());
  // A plain file named plain makes any path below it impossible to create.
  printout_.folder().Write("plain", "not a folder");
  const std::filesystem::path file =
      printout_.folder() / ("plain/" + std::string(300, 'r') + ".pdf");
  // The variable points printing at this path for as long as the test runs.
  const testing_support::ScopedEnv unwritable(tool::kPrintPdfVariable, file.string());
  ReportMenu* menu = Show<ReportMenu>(SalesWindow::kReportMenu);
  ASSERT_TRUE(menu);
  PressInPrintWindow(&PrintWindow::printButton);
  QTest::mouseClick(menu->dailyReportButton(), Qt::LeftButton);
  ASSERT_EQ(suite.ui.messages().size(), 1u);
  // The message names the file and the not-a-directory error.
  EXPECT_EQ(suite.ui.messages()[0].text,
            tool::UnwrittenPdfMessage(
                platform::FileFailure{file, std::make_error_code(std::errc::not_a_directory)}));
  // No PDF is left at the printout's usual file either.
  EXPECT_FALSE(std::filesystem::exists(printout_.file()));
}

// A PDF file linked to what is no file (the user's "ln -s /dev/null", or a
// link to a named pipe) is refused at once, by the daily report through the
// library as by a listing: told with the file as the user named it and
// where its link leads; the link stays as it was.
TEST_F(PrintToPdfTest, APdfFileLinkedToWhatIsNoFileNamesTheLinkAndWhereItLeads) {
  register_data::CopyFromSuite({"libdaysheet.so", "libfieldkit.so"}, suite.path());
  // Each case pairs a link target that is no regular file with the error expected for it.
  const auto cases = testing_support::LinksToWhatIsNoFile(printout_.folder().path());
  ASSERT_FALSE(cases.empty());
  const std::filesystem::path file = printout_.folder() / "日報.pdf";
  const testing_support::ScopedEnv linked(tool::kPrintPdfVariable, file.string());
  ASSERT_TRUE(Show<ReportMenu>(SalesWindow::kReportMenu));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.leadsTo.string());
    // The file is replaced each pass by a symlink to the case's target.
    std::filesystem::remove(file);
    std::filesystem::create_symlink(c.leadsTo, file);
    // The expected message names the file as given, the error, and where the link leads.
    const std::string refused =
        tool::FixedText("PDFファイルを書き込めないため、印刷できませんでした。") +
        tool::FailureLines({file, c.error, c.leadsTo});
    suite.ui.ClearCalls();
    {
      // The deadline fails the case if a print waits on the link's target instead of refusing at
      // once, as opening a named pipe for writing could.
      const testing_support::ScopedDeadline deadline("a PDF file linked to " + c.leadsTo.string());
      auto* menu = dynamic_cast<ReportMenu*>(navigator.current());
      ASSERT_TRUE(menu);
      // First the daily report through the library, then a department listing from the viewer;
      // both must refuse with the same message.
      PressInPrintWindow(&PrintWindow::printButton);
      QTest::mouseClick(menu->dailyReportButton(), Qt::LeftButton);
      Settle();
      menu = dynamic_cast<ReportMenu*>(navigator.current());
      ASSERT_TRUE(menu);
      QTest::mouseClick(menu->viewButton(ReportKind::kDept, 1), Qt::LeftButton);
      Settle();
      auto* viewer = dynamic_cast<Viewer*>(navigator.current());
      ASSERT_TRUE(viewer);
      Print(*viewer);
      viewer->backButton()->click();
      Settle();
    }
    // One message for each of the two prints.
    ASSERT_EQ(suite.ui.messages().size(), 2u);
    EXPECT_EQ(suite.ui.messages()[0].text, refused) << "the daily report";
    EXPECT_EQ(suite.ui.messages()[1].text, refused) << "the listing";
    // The link itself is left as it was.
    EXPECT_EQ(std::filesystem::read_symlink(file), c.leadsTo);
  }
}

// Every print of the sales tool into a PDF file on a disk without room for
// it (the daily report through the library, the listings, the charts), on a
// new name and over an old PDF: told as failed, the file named with 「ディスク
// に空きがありません」, and the disk as it was: no file at a new name (no empty
// one), the old PDF byte for byte, nothing left beside it.
class PrintToPdfOnAFullDiskTest : public ReportWindowsTest {
 protected:
  // Mounts a 32 << 20 byte, that is 32 MiB, disk holding the named PDF; where no such disk can be
  // mounted the test is skipped with the reason.
  void SetUp() override {
    std::string whyNot;
    disk_ = tool::testing::PdfOnASmallDisk::Mount(folder_ / "disk", "印刷_20240315_0930.pdf",
                                                  32 << 20, whyNot);
    if (!disk_)
      GTEST_SKIP() << whyNot;
  }

  // From the report menu: the viewer of the kind printed in a mode (the list
  // when none is given), then back to the menu.
  void PrintFromViewer(ReportKind kind, QPushButton* (Viewer::*mode)() const = nullptr) {
    // Starts from the menu, prints from the viewer, and returns to the menu, so each path below
    // starts where the previous one ended.
    auto* menu = dynamic_cast<ReportMenu*>(navigator.current());
    ASSERT_TRUE(menu);
    QTest::mouseClick(menu->viewButton(kind, 1), Qt::LeftButton);
    Settle();
    auto* viewer = dynamic_cast<Viewer*>(navigator.current());
    ASSERT_TRUE(viewer);
    // A null mode leaves the viewer on its list.
    if (mode)
      QTest::mouseClick((viewer->*mode)(), Qt::LeftButton);
    Print(*viewer);
    viewer->backButton()->click();
    Settle();
  }

  // The folder that holds the small disk's mount point; the disk is declared after it, so it is
  // destroyed first.
  testing_support::TempDir folder_;
  std::unique_ptr<tool::testing::PdfOnASmallDisk> disk_;
};

TEST_F(PrintToPdfOnAFullDiskTest, EveryPrintIsToldAsFailedAndLeavesTheDiskAsItWas) {
  register_data::CopyFromSuite({"libdaysheet.so", "libfieldkit.so"}, suite.path());
  ASSERT_TRUE(Show<ReportMenu>(SalesWindow::kReportMenu));
  const std::vector<std::string> unwritten = {
      "PDFファイルを書き込めないため、印刷できませんでした。"};
  // Each path names a print, the steps that run it, and the message lines expected for it.
  const tool::testing::PdfPrintPath paths[] = {
      {"the daily report",
       [this] {
         auto* menu = dynamic_cast<ReportMenu*>(navigator.current());
         ASSERT_TRUE(menu);
         PressInPrintWindow(&PrintWindow::printButton);
         QTest::mouseClick(menu->dailyReportButton(), Qt::LeftButton);
       },
       unwritten},
      {"the department listing", [this] { PrintFromViewer(ReportKind::kDept); }, unwritten},
      {"the PLU listing of pages", [this] { PrintFromViewer(ReportKind::kPlu); }, unwritten},
      {"the hourly bar charts",
       [this] { PrintFromViewer(ReportKind::kHourly, &Viewer::graph1Button); }, unwritten},
      {"the department pie charts",
       [this] { PrintFromViewer(ReportKind::kDept, &Viewer::graph2Button); }, unwritten},
  };
  // An empty result means every path was told as failed and left the disk as it was.
  EXPECT_EQ(disk_->FullDiskMismatches(suite.ui, paths), "");
}

// A stored reading without one of the report files the daily report sums
// up, or with one cut short, is damaged: nothing is printed (no page of
// placeholders or of missing lines that would pass for a day without
// sales), and the message names the file.
TEST_F(PrintToPdfTest, ADailyReportOfAReadingWithoutAWholeReportFileNamesIt) {
  register_data::CopyFromSuite({"libdaysheet.so", "libfieldkit.so"}, suite.path());
  ReportMenu* menu = Show<ReportMenu>(SalesWindow::kReportMenu);
  ASSERT_TRUE(menu);
  // Each of the two files is removed in one pass and cut to half its length in the other.
  for (const char* damaged : {"DeptX1.csv", "TransX1.csv"}) {
    for (const bool removed : {true, false}) {
      SCOPED_TRACE(std::string(damaged) + (removed ? " removed" : " cut short"));
      suite.ui.ClearCalls();
      const std::filesystem::path file = reading_ / damaged;
      // The whole content is kept so it can be written back after the pass.
      const std::optional<std::string> content = platform::ReadWholeFile(file);
      ASSERT_TRUE(content);
      if (removed)
        std::filesystem::remove(file);
      else
        ASSERT_TRUE(platform::WriteWholeFile(file, content->substr(0, content->size() / 2)));
      PressInPrintWindow(&PrintWindow::printButton);
      QTest::mouseClick(menu->dailyReportButton(), Qt::LeftButton);
      // Nothing is printed for a damaged reading.
      EXPECT_FALSE(std::filesystem::exists(printout_.file()));
      ASSERT_EQ(suite.ui.messages().size(), 1u);
      const std::string text = platform::Cp932ToUtf8(suite.ui.messages()[0].text).value_or("");
      EXPECT_NE(text.find("日報を印刷しませんでした。"), std::string::npos) << text;
      // The message must name the damaged file by its full path.
      EXPECT_NE(text.find(file.string()), std::string::npos) << text;
      // Writing the file back makes each pass start from a whole reading.
      ASSERT_TRUE(platform::WriteWholeFile(file, *content));
    }
  }
}

// A print refused for paper too small leaves the print window open, so that
// the user can choose another paper in it: the bars of a page of fifty and a
// daily report whose figure would not stand whole on A5 print on A4.
TEST_F(PrintToPdfTest, APrintRefusedForPaperTooSmallLeavesThePrintWindowOpen) {
  register_data::CopyFromSuite({"libdaysheet.so", "libfieldkit.so"}, suite.path());
  // The department row's large negative figures, written in CP932 with CRLF, make the daily
  // report's figure too wide to stand whole on A5.
  ASSERT_TRUE(platform::WriteWholeFile(
      reading_ / "DeptX1.csv",
      platform::Utf8ToCp932("1,\"食品\",-9899999999.999,-1.00,0,\" －部門\"\r\n").value()));
  // The same runner answers both print windows, the PLU bars and the daily report.
  navigator.SetDialogRunner([this](QDialog& dialog) {
    auto* window = dynamic_cast<PrintWindow*>(&dialog);
    EXPECT_TRUE(window);
    if (!window)
      return dialog.result();
    bool closed = false;
    // Records whether the window finished, so the test can tell whether it stayed open.
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&closed] { closed = true; });
    suite.ui.ClearCalls();
    // A5 is chosen in the printer setup, then printing is tried: the print is refused, the window
    // stays, and one message is shown.
    tool::testing::ChoosePaperInPrinterSetup(QPageSize::A5);
    window->setupButton()->click();
    window->printButton()->click();
    EXPECT_FALSE(closed) << "the window stays";
    EXPECT_FALSE(std::filesystem::exists(printout_.file()));
    EXPECT_EQ(suite.ui.messages().size(), 1u);
    // On A4 the same window prints, closes and tells nothing more.
    tool::testing::ChoosePaperInPrinterSetup(QPageSize::A4);
    window->setupButton()->click();
    window->printButton()->click();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(std::filesystem::exists(printout_.file()));
    EXPECT_EQ(suite.ui.messages().size(), 1u) << "nothing more to tell";
    return dialog.result();
  });
  Viewer* viewer = ShowViewer(ReportKind::kPlu);
  ASSERT_TRUE(viewer);
  // The PLU bars are printed from the viewer first.
  QTest::mouseClick(viewer->graph1Button(), Qt::LeftButton);
  QTest::mouseClick(viewer->printButton(), Qt::LeftButton);
  // The bars' PDF is removed so the daily report's check for no file starts fresh.
  std::filesystem::remove(printout_.file());
  viewer->backButton()->click();
  Settle();
  auto* menu = dynamic_cast<ReportMenu*>(navigator.current());
  ASSERT_TRUE(menu);
  // The daily report then goes through the same runner.
  QTest::mouseClick(menu->dailyReportButton(), Qt::LeftButton);
}

// The print window opens on 印刷, its default button: Return prints.
TEST_F(PrintToPdfTest, ReturnInThePrintWindowPrints) {
  Viewer* viewer = ShowViewer(ReportKind::kClerk);
  ASSERT_TRUE(viewer);
  navigator.SetDialogRunner([](QDialog& dialog) {
    auto* window = dynamic_cast<PrintWindow*>(&dialog);
    EXPECT_TRUE(window);
    // The window is shown for real so the focus and the Return key act as for a user.
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    if (window) {
      EXPECT_TRUE(window->printButton()->isDefault());
      EXPECT_EQ(dialog.focusWidget(), window->printButton()) << "the control the window opens on";
    }
    // Return where the window's focus is.
    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Return);
    return dialog.result();
  });
  QTest::mouseClick(viewer->printButton(), Qt::LeftButton);
  const std::vector<std::string> pages = printout_.Pages();
  ASSERT_EQ(pages.size(), 1u);
  // The clerk's name appears once on the single page.
  EXPECT_EQ(Occurrences(pages[0], "店長"), 1);
}

TEST_F(PrintToPdfTest, CancelPrintsNothing) {
  Viewer* viewer = ShowViewer(ReportKind::kClerk);
  ASSERT_TRUE(viewer);
  // The next print window is answered with its cancel button, so no PDF file may appear.
  PressInPrintWindow(&PrintWindow::cancelButton);
  QTest::mouseClick(viewer->printButton(), Qt::LeftButton);
  EXPECT_FALSE(std::filesystem::exists(printout_.file()));
}

TEST_F(ReportWindowsTest, ALongPrinterNameWidensThePrintWindowOrIsShortenedInTheMiddle) {
  // In daily report mode the print window names the daily report's printer, here a PDF path.
  suite.session->state.dailyReportMode = true;
  tool::testing::FakePrinter printer;
  // The design width is taken from the form's size in twips, 5085 by 1245.
  const int designWidth = tool::TwipsSize(5085, 1245).width();
  {
    // A path of moderate length makes the window widen past its design width to show it whole.
    const std::string path = "/home/shop/" + std::string(20, 'W') + "/print.pdf";
    testing::FakeDailyReport daily;
    daily.printer = path;
    PrintWindow window(navigator, nullptr, printer, daily);
    EXPECT_EQ(window.printerName()->text().toStdString(), path);
    EXPECT_EQ(ClippedTexts(window), Texts{});
    EXPECT_GT(window.width(), designWidth);
  }
  {
    // A 300-character path cannot fit; it is cut in the middle with an ellipsis, the whole path
    // moves to the tool tip, and the window stays under three design widths.
    const std::string path = "/" + std::string(300, 'W') + ".pdf";
    testing::FakeDailyReport daily;
    daily.printer = path;
    PrintWindow window(navigator, nullptr, printer, daily);
    EXPECT_TRUE(window.printerName()->text().contains(QChar(0x2026)));
    EXPECT_EQ(window.printerName()->toolTip().toStdString(), path);
    EXPECT_EQ(ClippedTexts(window), Texts{});
    EXPECT_LT(window.width(), 3 * designWidth);
  }
}

// A printer or PDF file named with a tag shows whole in the print window and
// its tool tip, the tag kept and nothing struck through, bold or underlined.
TEST_F(ReportWindowsTest, ThePrintWindowShowsThePrinterNameAsItIs) {
  suite.session->state.dailyReportMode = true;
  tool::testing::FakePrinter printer;
  // Each markup tag is put into a path; the text and tool tip must show it literally, not read it
  // as rich text.
  for (const char* tag : tool::testing::kMarkupTags) {
    SCOPED_TRACE(tag);
    testing::FakeDailyReport daily;
    daily.printer = "/home/shop/" + std::string(tag) + "daily.pdf";
    PrintWindow window(navigator, nullptr, printer, daily);
    // The shown text must equal the path character for character, tag included.
    EXPECT_EQ(tool::testing::ShownText(*window.printerName()).toStdString(), daily.printer);
    EXPECT_EQ(tool::testing::ShownToolTip(*window.printerName()).toStdString(), daily.printer);
  }
}

}  // namespace
}  // namespace tallyview
