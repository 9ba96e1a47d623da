// The logic of the report menu, the reading chooser, the viewer, its filter
// dialogs and the print window, on the staged installation with a scripted
// navigator.
#include <gtest/gtest.h>

#include <deque>

#include "daysheet/daysheet.h"
#include "platform/cp932.h"
#include "tallyview/core/testing/report_grids.h"
#include "tallyview/screens/filter_dialogs_logic.h"
#include "tallyview/screens/print_window_logic.h"
#include "tallyview/screens/reading_chooser_logic.h"
#include "tallyview/screens/report_menu_logic.h"
#include "tallyview/screens/testing/fake_daily_report.h"
#include "tallyview/screens/testing/screen_test.h"
#include "tallyview/screens/testing/stored_reading.h"
#include "tallyview/screens/viewer_logic.h"
#include "tool_common/fixed_text.h"
#include "tool_common/print_fit.h"
#include "tool_common/testing/fake_printer.h"
#include "tool_common/testing/message_lines.h"
#include "tool_common/tool_paths.h"

namespace tallyview {
namespace {

using testing::FakeDailyReport;
using testing::StoreReading;
using tool::FixedText;

// Builds a report menu, viewer, chooser or print window on the same navigator and session the
// fixture provides, so that what one logic object writes into the session state the next one
// reads.
class ReportLogicTest : public testing::LogicTest {
 protected:
  SalesState& state() { return suite.session->state; }
  // StoreReading puts readings below this folder: a reading stored under the suite's path as
  // "2024/03/15/09_30" is opened from here, and the menu builds its report paths from here too.
  std::filesystem::path archive() const { return suite.path() / "DATA/Sales-Report"; }
  // The viewer opened by the report menu on a report of the reading.
  std::unique_ptr<ViewerLogic> OpenViewer(ReportKind kind, int total) {
    // The menu writes the kind, the total and the CSV path into the state before the viewer is
    // built, and the viewer loads from that state. Building the viewer first would show the file
    // of an earlier opening.
    ReportMenuLogic(navigator).View(kind, total);
    return std::make_unique<ViewerLogic>(navigator);
  }
  // Stores the reports as one reading with a clock record and points the state at it. Later logic
  // finds files only through readingPath.
  void UseReading(const std::map<std::string, std::string>& reports) {
    const auto folder =
        StoreReading(suite.path(), "2024/03/15/09_30", testing::kClockOf20240315, reports);
    state().readingPath = tool::NarrowPath(folder);
  }
  // Collects one column from top to bottom, so a sort or a filter can be checked as a whole
  // ordered list.
  static std::vector<std::string> Column(const SalesGrid& grid, int column) {
    std::vector<std::string> cells;
    for (int r = 0; r < grid.rowCount(); ++r)
      cells.push_back(grid.Cell(r, column));
    return cells;
  }
};

// ---- The report menu.

TEST_F(ReportLogicTest, AViewButtonOpensItsReportFile) {
  state().readingPath = tool::NarrowPath(archive() / "2024/03/15/09_30");
  ReportMenuLogic menu(navigator);
  // The file name joins the kind's name, "X" and the total: Dept with total 2 gives DeptX2.csv in
  // the reading's folder.
  menu.View(ReportKind::kDept, 2);
  EXPECT_EQ(state().reportKind, ReportKind::kDept);
  EXPECT_EQ(state().reportTotal, 2);
  EXPECT_EQ(state().reportCsvPath, tool::NarrowPath(archive() / "2024/03/15/09_30/DeptX2.csv"));
  EXPECT_EQ(navigator.handOvers(), std::vector<SalesWindow>{SalesWindow::kViewer});
}

TEST_F(ReportLogicTest, BackGoesWhereTheReadingCameFrom) {
  ReportMenuLogic menu(navigator);
  // The flag is read at each Back, so the two calls go to the chooser and then to the sales form,
  // in that order.
  state().fromPcMode = true;
  menu.Back();
  state().fromPcMode = false;
  menu.Back();
  EXPECT_EQ(navigator.handOvers(),
            (std::vector<SalesWindow>{SalesWindow::kReadingChooser, SalesWindow::kSalesForm}));
}

TEST_F(ReportLogicTest, TheDailyReportModeHoldsWhileThePrintWindowIsShown) {
  ReportMenuLogic menu(navigator);
  // The print window sees the daily-report mode on. Once it returns, the state's flag is off
  // again, so a later print from the viewer is not taken for a daily report.
  menu.PrintDailyReport();
  ASSERT_EQ(navigator.printWindows().size(), 1u);
  EXPECT_TRUE(navigator.printWindows()[0].dailyReportMode);
  EXPECT_FALSE(navigator.printWindows()[0].showMode);
  EXPECT_FALSE(state().dailyReportMode);
  // The viewer's print button opens it with the mode off.
  UseReading({{"ClerkX1.csv", "1,\"店長\",120,40,987.65\n"}});
  // The viewer opens in its list, so its print window records show mode 0.
  OpenViewer(ReportKind::kClerk, 1)->Print({});
  ASSERT_EQ(navigator.printWindows().size(), 2u);
  EXPECT_FALSE(navigator.printWindows()[1].dailyReportMode);
  EXPECT_EQ(navigator.printWindows()[1].showMode, 0);
}

TEST_F(ReportLogicTest, SaveAllExportsTheTenFilesAndTheFolderIsExplored) {
  std::map<std::string, std::string> reports;
  // Gives each of the menu's report files a one-line body, so that every export has a file to
  // copy.
  for (const ReportFile& file : kReportFiles)
    reports[ReportFileName(file.kind, file.total)] = "1,2\n";
  UseReading(reports);
  const testing_support::TempDir out;
  // The user's own entries in the export folder, whose names look like the
  // suite's work names of earlier versions, stay as they are.
  out.Write(".~report.txt.20261214", "the user's report");
  out.Write(".~photos.2026/cat.jpg", "the user's picture");
  // The export folder is the state's csvOutDir, the same folder the next call opens.
  state().csvOutDir = out.path().string();
  ReportMenuLogic menu(navigator);
  menu.ExportAll();
  // Twelve entries: the ten exported files, plus the user's file and the user's folder, which are
  // neither removed nor counted as exports.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.path()), {}), 12);
  EXPECT_EQ(out.Read(".~report.txt.20261214"), "the user's report");
  EXPECT_EQ(out.Read(".~photos.2026/cat.jpg"), "the user's picture");
  // A successful export shows no message box.
  EXPECT_TRUE(suite.ui.messages().empty());
  menu.OpenExportFolder();
  EXPECT_EQ(navigator.explored(), std::vector<std::string>{out.path().string()});
}

// ---- The reading chooser.

class ChooserTest : public ReportLogicTest {
 protected:
  // Five readings in three years, and one folder that is no year, for the chooser's levels: year,
  // month, day and time.
  ChooserTest() {
    StoreReading(suite.path(), "2024/03/15/09_30", testing::kClockOf20240315);
    StoreReading(suite.path(), "2024/03/15/18_05", "240315051805");
    // The empty clock string stores this reading without its clock record.
    StoreReading(suite.path(), "2024/03/02/10_00", "");  // no mtimtbl.dat
    StoreReading(suite.path(), "2024/12/01/07_45", "241201000745");
    StoreReading(suite.path(), "2023/01/31/23_59", "230131022359");
    // The stray folder is listed as a year, as "0年", after the real years.
    std::filesystem::create_directories(archive() / "stray");
  }
  // Gives only the displayed texts, in list order.
  static std::vector<std::string> Texts(const std::vector<ReadingEntry>& entries) {
    std::vector<std::string> texts;
    for (const ReadingEntry& entry : entries)
      texts.push_back(entry.text);
    return texts;
  }
};

TEST_F(ChooserTest, ListsTheTreeLevelByLevel) {
  ReadingChooserLogic chooser(navigator);
  // Years come in numeric order, and the stray folder comes last.
  EXPECT_EQ(Texts(chooser.entries(0)),
            (std::vector<std::string>{FixedText("2023年"), FixedText("2024年"), FixedText("0年")}));
  // Only a chosen time allows viewing.
  EXPECT_FALSE(chooser.canView());
  // Choose takes a level and an index. Index 1 at level 0 is 2024, which fills the months.
  chooser.Choose(0, 1);
  EXPECT_EQ(Texts(chooser.entries(1)),
            (std::vector<std::string>{FixedText("3月"), FixedText("12月")}));
  chooser.Choose(1, 0);
  // Days of March are 02 and 15, so index 1 is the 15th, with times 09:30 and 18:05.
  chooser.Choose(2, 1);
  EXPECT_EQ(Texts(chooser.entries(3)),
            (std::vector<std::string>{FixedText("09：30"), FixedText("18：05")}));
  // Choosing a time is what enables viewing.
  chooser.Choose(3, 1);
  EXPECT_TRUE(chooser.canView());

  // Another year refills the months and empties the days and times.
  chooser.Choose(0, 0);
  EXPECT_EQ(Texts(chooser.entries(1)), std::vector<std::string>{FixedText("1月")});
  EXPECT_TRUE(chooser.entries(2).empty());
  EXPECT_TRUE(chooser.entries(3).empty());
  EXPECT_FALSE(chooser.canView());
  // With no time chosen, Open refuses and hands over nothing.
  EXPECT_FALSE(chooser.Open());

  // A stray folder lists nothing below it.
  chooser.Choose(0, 2);
  EXPECT_TRUE(chooser.entries(1).empty());
}

TEST_F(ChooserTest, TheFocusWalksDownAlongTheFirstEntries) {
  ReadingChooserLogic chooser(navigator);
  // Focusing a level that has no choice picks its first entry, which fills the level below.
  // Walking all levels therefore ends on the first time.
  for (int level = 0; level < kReadingLevels; ++level)
    chooser.Focus(level);
  EXPECT_EQ(chooser.chosen(3), 0);
  // A list with a choice keeps it.
  chooser.Choose(0, 1);
  chooser.Focus(0);
  EXPECT_EQ(chooser.chosen(0), 1);
}

TEST_F(ChooserTest, OpensOnlyAReadingWithItsClockRecord) {
  ReadingChooserLogic chooser(navigator);
  chooser.Choose(0, 1);
  chooser.Choose(1, 0);
  // Index 0 at the day level is the 2nd.
  chooser.Choose(2, 0);  // day 02: its reading has no mtimtbl.dat
  chooser.Choose(3, 0);
  // A reading without its clock record is refused silently: no handover, no message, and the
  // choices are kept.
  EXPECT_FALSE(chooser.Open());
  EXPECT_TRUE(navigator.handOvers().empty());
  EXPECT_TRUE(suite.ui.messages().empty());
  EXPECT_EQ(chooser.chosen(3), 0) << "the chooser stays as it is";

  // The 15th's first time, 09:30, has its clock record.
  chooser.Choose(2, 1);
  chooser.Choose(3, 0);
  ASSERT_TRUE(chooser.Open());
  EXPECT_EQ(navigator.handOvers(), std::vector<SalesWindow>{SalesWindow::kReportMenu});
  // Opening records the reading's folder and the date and time texts taken from its clock record,
  // and then hands over to the report menu.
  EXPECT_EQ(state().readingPath, tool::NarrowPath(archive() / "2024/03/15/09_30"));
  EXPECT_EQ(state().readingDateText, FixedText("2024年3月15日(金)"));
  EXPECT_EQ(state().readingTimeText, FixedText("9時30分"));
  // No Dept.dat: the department list holds no name.
  DeptDialogLogic dept(*suite.session);
  EXPECT_TRUE(dept.names().empty());
  dept.Accept();
  EXPECT_FALSE(dept.chosen());
}

TEST_F(ChooserTest, AMissingArchiveListsNoYear) {
  // With no archive folder there is nothing at any level. Focus on the empty year list picks
  // nothing, and Open refuses.
  std::filesystem::remove_all(archive());
  ReadingChooserLogic chooser(navigator);
  EXPECT_TRUE(chooser.entries(0).empty());
  chooser.Focus(0);
  EXPECT_FALSE(chooser.Open());
}

// ---- The viewer.

TEST_F(ReportLogicTest, EachViewShowsItsReportFile) {
  // Each report has quoted and padded fields. The cases below show that padding is kept, doubled
  // quotes become one quote, and the Dept code "001" is shown as "1".
  UseReading({
      {"TransX1.csv", "\"現金売上\",\"現金        \",7,12345.67\n\"NULL\",\"％１ 小計\",0,0.00\n"},
      {"DeptX3.csv",
       "001,\"食品            \",1.500,123.45,82.30,\" ＋部門\"\n"
       "2,\"\"\"特\"\"\",0.000,0.00,0.00,\" －部門\"\n"},
      {"PluX2.csv", "101,\"おにぎり        \",2.000,300.00,\"食品            \"\n"},
      {"ClerkX1.csv", "1,\"店長        \",120,40,987.65\n"},
      {"HourlyX1.csv", "09:00,12,30,45.60\n00:00,0,0,0.00\n"},
  });
  // For each kind: its total, the grid rows expected cell by cell, the title and the column
  // captions.
  const struct {
    ReportKind kind;
    int total;
    std::vector<std::vector<std::string>> rows;
    std::string title;
    std::vector<std::string> captions;
  } cases[] = {
      {ReportKind::kTrans,
       1,
       {{"現金売上", "現金        ", "7", "12345.67"}, {"NULL", "％１ 小計", "0", "0.00"}},
       "取引レポート",
       {"取引項目", "ファンクション名称", "回数", "金額"}},
      {ReportKind::kDept,
       3,
       {{"1", "食品            ", "1.500", "123.45", "82.30", " ＋部門"},
        {"2", "\"特\"", "0.000", "0.00", "0.00", " －部門"}},
       "部門別レポート",
       {"部門コード", "部門名称", "数量", "金額", "平均単価", "部門区分"}},
      {ReportKind::kPlu,
       2,
       {{"101", "おにぎり        ", "2.000", "300.00", "食品            "}},
       "ＰＬＵ別レポート",
       {"ＰＬＵコード", "品名", "数量", "金額", "部門名称"}},
      {ReportKind::kClerk,
       1,
       {{"1", "店長        ", "120", "40", "987.65"}},
       "責任者別レポート",
       {"責任者コード", "責任者名", "点数", "客数", "売上金額"}},
      {ReportKind::kHourly,
       1,
       {{"09:00", "12", "30", "45.60"}, {"00:00", "0", "0", "0.00"}},
       "時間帯別レポート",
       {"時間帯", "客数", "点数", "売上金額"}},
  };
  // Each case opens the viewer afresh through the menu, so each reads its own file.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(ReportKindName(c.kind)));
    const auto viewer = OpenViewer(c.kind, c.total);
    EXPECT_EQ(viewer->title(), FixedText(c.title));
    const SalesGrid& grid = viewer->grid();
    ASSERT_EQ(grid.columnCount(), static_cast<int>(c.captions.size()));
    for (int i = 0; i < grid.columnCount(); ++i)
      EXPECT_EQ(grid.columns()[i].caption, FixedText(c.captions[i]));
    ASSERT_EQ(grid.rowCount(), static_cast<int>(c.rows.size()));
    for (int r = 0; r < grid.rowCount(); ++r) {
      for (int i = 0; i < grid.columnCount(); ++i)
        EXPECT_EQ(grid.Cell(r, i), FixedText(c.rows[r][i])) << r << "," << i;
    }
    // Trans has no charts; the filters serve the PLU list alone.
    const ViewerControls& controls = viewer->controls();
    // Only the Trans view lacks the two chart buttons. The list button stays hidden while the list
    // itself is shown.
    EXPECT_EQ(controls.graph1Button, c.kind != ReportKind::kTrans);
    EXPECT_EQ(controls.graph2Button, c.kind != ReportKind::kTrans);
    EXPECT_FALSE(controls.listButton);
    EXPECT_TRUE(controls.filterButtons);
    // The filter buttons are shown in every view but enabled only for PLU.
    EXPECT_EQ(controls.filtersEnabled, c.kind == ReportKind::kPlu);
    EXPECT_EQ(viewer->status(),
              FixedText("列の見出しをクリックすると、その列で並べ替えができます。"));
  }
}

TEST_F(ReportLogicTest, TheViewerExportsItsWholeReportFileWhateverTheFilter) {
  // The X1 file has code 0 plus PLU1 to PLU3. The X2 file has nine PLUs, including PLU4, which
  // must not appear in the export.
  UseReading({{"PluX1.csv", "0,\"ゼロ\",1,1,\"部門1\"\n" + testing::PluReport(3)},
              {"PluX2.csv", testing::PluReport(9)}});
  const testing_support::TempDir out;
  state().csvOutDir = out.path().string();
  const auto viewer = OpenViewer(ReportKind::kPlu, 1);
  // Stands in for the range dialog: it writes the filter straight into the state and reports it as
  // accepted.
  navigator.onRangeDialog = [this] {
    state().pluFilter.min = 2;
    state().pluFilter.max = 2;
    return true;
  };
  // The range 2 to 2 leaves the grid one row, yet the export below still copies every line of the
  // X1 file.
  viewer->ChooseRange();
  ASSERT_EQ(viewer->grid().rowCount(), 1);
  viewer->ExportCsv();
  const std::vector<std::filesystem::path> written(std::filesystem::directory_iterator(out.path()),
                                                   {});
  // One file is written, whatever its name.
  ASSERT_EQ(written.size(), 1u);
  const std::string text = out.Read(written[0].filename().string());
  for (const char* plu : {"ゼロ", "PLU1", "PLU2", "PLU3"})
    EXPECT_NE(text.find(FixedText(plu)), std::string::npos) << plu;
  EXPECT_EQ(text.find("PLU4"), std::string::npos) << "the X2 file is not exported";
  EXPECT_TRUE(suite.ui.messages().empty());
  // Opens the same folder the export wrote to.
  viewer->OpenExportFolder();
  EXPECT_EQ(navigator.explored(), std::vector<std::string>{out.path().string()});
}

TEST_F(ReportLogicTest, AMissingReportFileShowsAnEmptyGrid) {
  UseReading({});
  // With no DeptX1.csv the grid has no rows but still keeps the six Dept columns.
  const auto viewer = OpenViewer(ReportKind::kDept, 1);
  EXPECT_EQ(viewer->grid().rowCount(), 0);
  EXPECT_EQ(viewer->grid().columnCount(), 6);
  // A header click finds no row 1 and asks nothing.
  EXPECT_FALSE(viewer->GridClicked(1, 1, 0));
  EXPECT_TRUE(suite.ui.messages().empty());
}

TEST_F(ReportLogicTest, TheSortAsksAndTogglesForTheWholeWindow) {
  // Three clerks whose counts (40, 7, 9) and points (5, 30, 120) sort differently as numbers than
  // as text.
  UseReading({{"ClerkX1.csv", "1,\"B\",5,40,10.00\n2,\"A\",30,7,2.50\n3,\"C\",120,9,987.65\n"}});
  const auto viewer = OpenViewer(ReportKind::kClerk, 1);
  // A click asks only when its second and third arguments span row 1 down to the last row. A span
  // of 2 to 2 in a three-row grid does not.
  const int bottom = viewer->grid().rowCount();
  // A click inside the grid that does not select a whole column asks nothing.
  EXPECT_FALSE(viewer->GridClicked(2, 2, 2));
  EXPECT_TRUE(suite.ui.messages().empty());

  suite.ui.QueueAnswer(tool::Answer::kYes);
  // The first sort is ascending and numeric: 40, 7, 9 become 7, 9, 40, not the text order 40, 7,
  // 9.
  EXPECT_TRUE(viewer->GridClicked(3, 1, bottom));
  EXPECT_EQ(Column(viewer->grid(), 3), (std::vector<std::string>{"7", "9", "40"}));
  ASSERT_EQ(suite.ui.messages().size(), 1u);
  EXPECT_EQ(suite.ui.messages()[0],
            (tool::MessageBox{FixedText("この列で並べ替えますか？"), FixedText("並べ替え"),
                              tool::MessageButtons::kYesNo, tool::MessageIcon::kQuestion}));
  // No: nothing changes, and the toggle stays.
  suite.ui.QueueAnswer(tool::Answer::kNo);
  // Answering No returns false and leaves both the rows and the ascending/descending toggle as
  // they were.
  EXPECT_FALSE(viewer->GridClicked(1, 1, bottom));
  EXPECT_EQ(Column(viewer->grid(), 3), (std::vector<std::string>{"7", "9", "40"}));
  // The next sort is descending, whichever column.
  suite.ui.QueueAnswer(tool::Answer::kYes);
  // One toggle serves every column: after the ascending sort, column 1 sorts descending, C, B, A.
  EXPECT_TRUE(viewer->GridClicked(1, 1, bottom));
  EXPECT_EQ(Column(viewer->grid(), 1), (std::vector<std::string>{"C", "B", "A"}));
  suite.ui.QueueAnswer(tool::Answer::kYes);
  // The toggle flips again to ascending: 5, 30, 120 as numbers.
  EXPECT_TRUE(viewer->GridClicked(2, 1, bottom));
  EXPECT_EQ(Column(viewer->grid(), 2), (std::vector<std::string>{"5", "30", "120"}));
}

TEST_F(ReportLogicTest, AOneRowGridAsksOnAClickOnItsRow) {
  UseReading({{"ClerkX1.csv", "1,\"B\",5,40,10.00\n"}});
  const auto viewer = OpenViewer(ReportKind::kClerk, 1);
  suite.ui.QueueAnswer(tool::Answer::kYes);
  // In a one-row grid, row 1 is both the first and the last row, so the click spans the whole
  // column and asks.
  EXPECT_TRUE(viewer->GridClicked(0, 1, 1));
}

TEST_F(ReportLogicTest, TheBarsPageTheGridAsSorted) {
  // 51 PLUs with 50 bars to a page gives two pages.
  UseReading({{"PluX1.csv", testing::PluReport(51)}});
  const auto viewer = OpenViewer(ReportKind::kPlu, 1);
  viewer->ShowBars();
  EXPECT_EQ(viewer->showMode(), ShowMode::kBars);
  EXPECT_EQ(viewer->chartPageCount(), 2);
  EXPECT_EQ(viewer->chartPage(), 1);
  const ViewerControls& controls = viewer->controls();
  // The bars hide the grid, the filters and their own button, and show the list and pie buttons
  // with paging.
  EXPECT_TRUE(controls.charts && controls.pageButtons && controls.listButton &&
              controls.graph2Button);
  EXPECT_FALSE(controls.grid || controls.filterButtons || controls.graph1Button ||
               controls.prevPage);
  EXPECT_TRUE(controls.nextPage);
  EXPECT_EQ(viewer->status(), "");
  EXPECT_EQ(viewer->charts()[0].size(), 50u);
  EXPECT_EQ(viewer->charts()[0].valueCaption, FixedText("数量"));
  EXPECT_EQ(viewer->charts()[1].valueCaption, FixedText("金額"));
  // NextPage moves to page 2, which holds only PLU51. At the last page, a further NextPage stays
  // there.
  viewer->NextPage();
  EXPECT_EQ(viewer->chartPage(), 2);
  EXPECT_TRUE(viewer->controls().prevPage);
  EXPECT_FALSE(viewer->controls().nextPage);
  ASSERT_EQ(viewer->charts()[1].size(), 1u);
  EXPECT_EQ(viewer->charts()[1].labels[0], "PLU51");
  viewer->NextPage();
  EXPECT_EQ(viewer->chartPage(), 2);

  // Sorted by amount descending, page 1 shows the 50 largest in that order.
  viewer->ShowList();
  EXPECT_TRUE(viewer->controls().grid);
  suite.ui.QueueAnswer(tool::Answer::kYes);
  // Two Yes answers on column 3 (金額) toggle first to ascending, then to descending.
  viewer->GridClicked(3, 1, 51);  // ascending
  suite.ui.QueueAnswer(tool::Answer::kYes);
  viewer->GridClicked(3, 1, 51);  // descending
  // Showing the bars again starts from page 1 and takes the grid's current order: the first bar is
  // the largest amount, 510, and the fiftieth is 20.
  viewer->ShowBars();
  EXPECT_EQ(viewer->chartPage(), 1);
  EXPECT_EQ(viewer->charts()[1].values.front(), 510);
  EXPECT_EQ(viewer->charts()[1].values.back(), 20);
  EXPECT_FALSE(viewer->controls().prevPage);
}

TEST_F(ReportLogicTest, FiftyRowsMakeOnePage) {
  // Exactly 50 rows fit on one page, so both page buttons stay off.
  UseReading({{"PluX1.csv", testing::PluReport(50)}});
  const auto viewer = OpenViewer(ReportKind::kPlu, 1);
  viewer->ShowBars();
  EXPECT_EQ(viewer->chartPageCount(), 1);
  EXPECT_FALSE(viewer->controls().prevPage);
  EXPECT_FALSE(viewer->controls().nextPage);
}

TEST_F(ReportLogicTest, ThePiesShowTheTopTenUnderTheirTitle) {
  UseReading({{"HourlyX1.csv", "07:00,1,2,3.00\n08:00,5,6,7.00\n"},
              {"PluX1.csv", testing::PluReport(15)}});
  const auto hourly = OpenViewer(ReportKind::kHourly, 1);
  // Pies are ordered by value, descending: 08:00, with amount 7, comes before 07:00, with 3. The
  // hourly title gets no top-ten mark.
  hourly->ShowPies();
  EXPECT_EQ(hourly->title(), FixedText("時間帯別レポート"));
  EXPECT_EQ(hourly->charts()[0].labels, (std::vector<std::string>{"08:00", "07:00"}));
  EXPECT_EQ(hourly->charts()[1].values, (std::vector<double>{7, 3}));

  const auto plu = OpenViewer(ReportKind::kPlu, 1);
  plu->ShowPies();
  // The PLU pies add the top-ten mark to the title, and returning to the list removes it.
  EXPECT_EQ(plu->title(), FixedText("ＰＬＵ別レポート  （上位１０件）"));
  const ViewerControls& controls = plu->controls();
  EXPECT_TRUE(controls.listButton && controls.graph1Button && controls.charts);
  EXPECT_FALSE(controls.graph2Button || controls.pageButtons || controls.grid);
  // The ten largest PLUs, plus one "その他" slice for all the rest.
  ASSERT_EQ(plu->charts()[0].size(), 11u);
  EXPECT_EQ(plu->charts()[0].labels[10], FixedText("その他"));
  // Quantities i % 13 (the ten largest are 12 down to 3): the rest 2+1+1+2+0.
  EXPECT_EQ(plu->charts()[0].values[10], 6);
  // The amount pie is ordered separately, by amount, so PLU15 comes first.
  EXPECT_EQ(plu->charts()[1].labels[0], "PLU15");
  plu->ShowList();
  EXPECT_EQ(plu->title(), FixedText("ＰＬＵ別レポート"));
}

TEST_F(ReportLogicTest, TheFiltersReloadThePluRowsTogether) {
  // Code 0 plus PLU1 to PLU60.
  UseReading({{"PluX1.csv", "0,\"ゼロ\",1,1,\"部門1\"\n" + testing::PluReport(60)}});
  const auto viewer = OpenViewer(ReportKind::kPlu, 1);
  EXPECT_EQ(viewer->grid().rowCount(), 61) << "code 0 shows while the range is 0 to 9999";
  // The range dialog as the user fills it.
  std::deque<std::pair<std::string, std::string>> ranges{
      {"1", "1000"}, {"500", "100"}, {"1.5", "50"}};
  // Plays the range dialog once per ChooseRange, taking the next pair of texts.
  navigator.onRangeDialog = [&] {
    RangeDialogLogic dialog(*suite.session);
    EXPECT_EQ(dialog.minimumText(), "1");
    EXPECT_EQ(dialog.maximumText(), "1000");
    dialog.SetMinimumText(ranges.front().first);
    dialog.SetMaximumText(ranges.front().second);
    ranges.pop_front();
    // kStay means the dialog stays open after an error. Returning false then acts as Cancel, so
    // the filter is left as it was.
    if (dialog.Accept() == RangeDialogLogic::Outcome::kStay)
      return false;  // then Cancel
    return dialog.chosen();
  };
  // The range 1 to 1000 drops code 0, leaving 60 rows that start with code 1.
  viewer->ChooseRange();
  EXPECT_EQ(viewer->grid().rowCount(), 60);
  EXPECT_EQ(viewer->grid().Cell(0, 0), "1");

  // A maximum below the minimum is refused; the earlier range stays.
  viewer->ChooseRange();
  ASSERT_EQ(suite.ui.messages().size(), 1u);
  EXPECT_EQ(suite.ui.messages()[0].text,
            FixedText("範囲が正しくありません。終わりのコードは始めのコード以上にしてください。"));
  EXPECT_EQ(suite.ui.messages()[0].icon, tool::MessageIcon::kError);
  EXPECT_EQ(state().pluFilter.min, 1);
  EXPECT_EQ(state().pluFilter.max, 1000);

  // A department keeps the range: departments 部門1 of codes 1 to 1000.
  state().deptNames = {FixedText("\"部門0\""), FixedText("\"部門1\"")};
  navigator.onDeptDialog = [&] {
    DeptDialogLogic dialog(*suite.session);
    dialog.Select(1);
    dialog.Accept();
    return dialog.chosen();
  };
  viewer->ChooseDept();
  // The department narrows the current range rather than replacing it: 20 of the 60 PLUs remain.
  EXPECT_EQ(viewer->grid().rowCount(), 20);
  // The filter holds the name without its quotes.
  EXPECT_EQ(state().pluFilter.dept, FixedText("部門1"));

  // 1.5 reads as 2: the department's codes from 2 to 50.
  viewer->ChooseRange();
  EXPECT_EQ(state().pluFilter.min, 2);
  EXPECT_EQ(Column(viewer->grid(), 0).front(), "4");
  EXPECT_EQ(Column(viewer->grid(), 0).back(), "49");

  // A new opening starts with every PLU again.
  const auto reopened = OpenViewer(ReportKind::kPlu, 1);
  EXPECT_EQ(reopened->grid().rowCount(), 61);
  EXPECT_EQ(state().pluFilter.dept, "");
}

TEST_F(ReportLogicTest, TheFiltersServeOnlyThePluListView) {
  UseReading({{"DeptX1.csv", "1,\"A\",1,1,1,\" x\"\n"}});
  // A Dept view never calls the range dialog. The counter stays 0, although the stub would accept.
  const auto viewer = OpenViewer(ReportKind::kDept, 1);
  int dialogs = 0;
  navigator.onRangeDialog = [&] { return ++dialogs > 0; };
  viewer->ChooseRange();
  EXPECT_EQ(dialogs, 0);
}

// Rounds half to even (1.5 to 2, 2.5 to 2, -0.5 to 0), allows surrounding spaces, and refuses
// trailing text, exponents, hex and anything outside the 32-bit signed range.
TEST(ReadWholeNumber, ReadsAsTheSystemConversionDoes) {
  const struct {
    const char* text;
    std::optional<int32_t> value;
  } cases[] = {
      {"7", 7},
      {" 12 ", 12},
      {"1.5", 2},
      {"2.5", 2},
      {"-0.5", 0},
      {"abc", {}},
      {"", {}},
      {"12abc", {}},
      {"1e3", {}},
      {"0x10", {}},
      {"2147483647", 2147483647},
      {"2147483648", {}},
      {"-2147483648", -2147483648LL},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadWholeNumber(c.text), c.value) << c.text;
}

TEST_F(ReportLogicTest, TheRangeDialogClosesWithoutChangeOnAText) {
  // Text that is not a number closes the dialog (kClose) without choosing anything and without an
  // error box.
  RangeDialogLogic dialog(*suite.session);
  dialog.SetMinimumText("x");
  EXPECT_EQ(dialog.Accept(), RangeDialogLogic::Outcome::kClose);
  EXPECT_FALSE(dialog.chosen());
  RangeDialogLogic same(*suite.session);
  // Equal minimum and maximum are accepted as a one-code range.
  same.SetMinimumText("7");
  same.SetMaximumText("7");
  EXPECT_EQ(same.Accept(), RangeDialogLogic::Outcome::kClose);
  EXPECT_TRUE(same.chosen());
  EXPECT_EQ(state().pluFilter.min, 7);
  EXPECT_EQ(state().pluFilter.max, 7);
}

TEST_F(ReportLogicTest, ADepartmentNameWithAQuoteIsListedWithOneAndMatches) {
  // PLU 5's department is the quoted field with doubled quotes, which unquotes to "特"売 with a
  // trailing space. PLU 6's 特売 differs from it.
  UseReading({{"PluX1.csv", "5,\"a\",1,1,\"\"\"特\"\"売 \"\n6,\"b\",1,1,\"特売\"\n"}});
  state().deptNames = {FixedText("\"\"\"特\"\"売 \"")};
  DeptDialogLogic dialog(*suite.session);
  // The listed name is unquoted, and its trailing space is kept, so it matches PLU 5's field
  // exactly.
  EXPECT_EQ(dialog.names(), std::vector<std::string>{FixedText("\"特\"売 ")});
  // The first name is preselected, so Accept with no Select picks it.
  EXPECT_EQ(dialog.selected(), 0);
  const auto viewer = OpenViewer(ReportKind::kPlu, 1);
  navigator.onDeptDialog = [&] {
    DeptDialogLogic chosen(*suite.session);
    chosen.Accept();
    return chosen.chosen();
  };
  viewer->ChooseDept();
  // Only PLU 5 matches. PLU 6 differs in its quotes and its trailing space.
  EXPECT_EQ(Column(viewer->grid(), 0), std::vector<std::string>{"5"});
}

// ---- The print window.

TEST_F(ReportLogicTest, TheDailyReportPrintsOnTheLibrarysPrinterAndFreesItOnce) {
  // A null viewer makes the print window serve the daily report, printed through the
  // FakeDailyReport and never through the FakePrinter.
  FakeDailyReport daily;
  tool::testing::FakePrinter printer;
  state().dailyReportMode = true;
  state().readingPath = "/x/2024/03/15/09_30";
  {
    PrintWindowLogic window(navigator, nullptr, printer, daily);
    EXPECT_EQ(window.printerName(), "Daily Printer");
    EXPECT_EQ(window.CurrentPrinterCaption(), FixedText("現在のプリンタ："));
    EXPECT_TRUE(window.canPrint());
    // With nothing chosen in the set-up, the window keeps the current printer name.
    window.SetUp();  // cancelled
    EXPECT_EQ(window.printerName(), "Daily Printer");
    daily.chosen = "Other";
    window.SetUp();
    EXPECT_EQ(window.printerName(), "Other");
    window.Print();
    // The daily report's printer is freed only when the window is destroyed, once, after the scope
    // ends.
    EXPECT_EQ(daily.closed, 0);
  }
  // Each SetUp counts one configuration, whether cancelled or not.
  EXPECT_EQ(daily.configured, 2);
  EXPECT_EQ(daily.printed, std::vector<std::string>{"/x/2024/03/15/09_30"});
  EXPECT_EQ(daily.closed, 1);
  EXPECT_TRUE(printer.documents().empty());
}

TEST_F(ReportLogicTest, WithoutAPrinterOnlyCancelRemains) {
  FakeDailyReport daily;
  // The daily report finds no printer. The window then warns at once, disables printing, and
  // ignores Print.
  daily.printer.reset();
  tool::testing::FakePrinter printer;
  state().dailyReportMode = true;
  {
    PrintWindowLogic window(navigator, nullptr, printer, daily);
    EXPECT_FALSE(window.canPrint());
    EXPECT_EQ(window.printerName(), "");
    window.Print();
  }
  EXPECT_TRUE(daily.printed.empty());
  EXPECT_EQ(daily.closed, 0);
  ASSERT_EQ(suite.ui.messages().size(), 1u);
  EXPECT_EQ(suite.ui.messages()[0],
            (tool::MessageBox{
                FixedText("プリンタが見つかりません。プリンタの設定を確かめてください。"),
                FixedText("プリンタ"), tool::MessageButtons::kOk, tool::MessageIcon::kWarning}));

  state().dailyReportMode = false;
  // A listing on a printer with no device name also cannot print. It gives its own warning, the
  // second one.
  printer.deviceName.reset();
  SalesGrid grid;
  // Fields in order: show mode 0 (the list), the grid, the kind, the heading texts, no chart
  // drawer, and a last field left empty.
  const ViewerPrint viewer{0, &grid, ReportKind::kPlu, {}, {}, {}};
  PrintWindowLogic listing(navigator, &viewer, printer, daily);
  EXPECT_FALSE(listing.canPrint());
  EXPECT_EQ(suite.ui.messages().size(), 2u);
}

TEST_F(ReportLogicTest, TheViewerPrintsItsListOrItsCharts) {
  FakeDailyReport daily;
  tool::testing::FakePrinter printer;
  // A one-column grid with rows "1" and "2". The last text printed on the listing is the last
  // row's cell.
  const SalesGrid grid = testing::GridOfCells({{"c", 1000}}, {{"1"}, {"2"}});
  int chartsDrawn = 0;
  ViewerPrint viewer{0,
                     &grid,
                     ReportKind::kDept,
                     {"T", "D", "H"},
                     [&](const ChartRoom&) -> std::optional<std::array<ChartPicture, 2>> {
                       ++chartsDrawn;
                       const tool::PrintPicture picture{1, 1, {0xFFFFFFFF}};
                       return std::array<ChartPicture, 2>{ChartPicture{picture, 100, 100},
                                                          ChartPicture{picture, 100, 100}};
                     },
                     {}};
  {
    PrintWindowLogic window(navigator, &viewer, printer, daily);
    EXPECT_EQ(window.printerName(), "Fake Printer");
    // The set-up's choice becomes the window's printer name.
    printer.QueueSetup("Chosen");
    window.SetUp();
    EXPECT_EQ(window.printerName(), "Chosen");
    EXPECT_TRUE(window.Print()) << "the window closes";
  }
  // Show mode 2 prints the charts: one call to the drawer, and two pictures on the page.
  viewer.showMode = 2;
  PrintWindowLogic(navigator, &viewer, printer, daily).Print();
  ASSERT_EQ(printer.documents().size(), 2u);
  EXPECT_EQ(printer.documents()[0].drawnPages[0].pictures.size(), 0u);
  EXPECT_EQ(printer.documents()[0].pages[0].back().text, "2 ");
  EXPECT_EQ(printer.documents()[1].drawnPages[0].pictures.size(), 2u);
  EXPECT_EQ(chartsDrawn, 1);
  // Printing from the viewer never opens the daily report.
  EXPECT_EQ(daily.open, 0);
  EXPECT_TRUE(suite.ui.messages().empty());
}

// On paper too small to read a listing or the charts on, nothing is asked
// or printed, and the user is told; the charts were asked for the room the
// paper gives them.
TEST_F(ReportLogicTest, APrintOnPaperTooSmallToReadItOnPrintsNothing) {
  FakeDailyReport daily;
  tool::testing::FakePrinter printer;
  // Per the comment, A6 at 600 dpi, with a printable width of 2280 dots.
  printer.device = {600, 600, 100, 100, 2480, 3496, 2280, 3296};  // A6
  // The file question would be cancelled, yet the paper message is what is shown, so the paper is
  // checked before any file is asked for.
  printer.cancelsFileQuestion = true;
  // Five columns of 1800 each are too wide for this paper.
  const SalesGrid grid = testing::GridOfCells(
      {{"c1", 1800}, {"c2", 1800}, {"c3", 1800}, {"c4", 1800}, {"c5", 1800}}, {{"1"}});
  std::optional<ChartRoom> asked;
  ViewerPrint viewer{0,
                     &grid,
                     ReportKind::kDept,
                     {"T", "D", "H"},
                     [&](const ChartRoom& room) -> std::optional<std::array<ChartPicture, 2>> {
                       asked = room;
                       return std::nullopt;
                     },
                     {}};
  for (const int showMode : {0, 1}) {
    SCOPED_TRACE(showMode);
    suite.ui.ClearCalls();
    viewer.showMode = showMode;
    EXPECT_FALSE(PrintWindowLogic(navigator, &viewer, printer, daily).Print())
        << "the window stays for another paper";
    ASSERT_EQ(suite.ui.messages().size(), 1u);
    EXPECT_EQ(suite.ui.messages()[0].text, tool::PaperTooSmallMessage());
    EXPECT_EQ(suite.ui.messages()[0].title, FixedText("プリンタ"));
  }
  EXPECT_TRUE(printer.documents().empty());
  ASSERT_TRUE(asked);
  // The printable width, in twips at 1440 to the inch: 2280 dots at 600 dpi is 3.8 inches, or 5472
  // twips.
  EXPECT_EQ(asked->widthTwips, 2280 * 1440 / 600);
}

TEST_F(ReportLogicTest, ADailyReportThatCouldNotBeDrawnIsExplained) {
  // Each case pairs a library result with part of the expected message and the file the library
  // names.
  struct Case {
    int32_t result;
    std::string told;  // a part of the message; empty: none
    const char* file = "/x/UserData/売上日報_20240315_0930.pdf";  // the file named
  };
  const Case cases[] = {
      {NIPPO_OK, ""},
      {NIPPO_CANCELLED, ""},
      {NIPPO_ERR_FONT, "sudo apt install fonts-ipafont-gothic"},
      {NIPPO_ERR_MARGIN, "余白"},
      {NIPPO_ERR_PRINTER, "プリンタが日報の印刷を受け付けませんでした。"},
      {NIPPO_ERR_ARGUMENT, "売上データのフォルダを読めない"},
      {NIPPO_ERR_PAPER, "日報を印刷しませんでした。"},
      {NIPPO_ERR_FILE,
       "PDFファイルを書き込めないため、印刷できませんでした。\n"
       "/x/UserData/売上日報_20240315_0930.pdf\n" +
           tool::testing::FullDiskReason()},
      // A report file of the reading that is missing, cannot be read or is damaged.
      {NIPPO_ERR_FILE,
       "売上データのファイルがないか、読み取れないか、中身が欠けているため、"
       "日報を印刷しませんでした。\n"
       "/x/DATA/Sales-Report/2024/03/15/09_30/DeptX1.csv\n",
       "/x/DATA/Sales-Report/2024/03/15/09_30/DeptX1.csv"},
  };
  state().dailyReportMode = true;
  state().readingPath = "/x/DATA/Sales-Report/2024/03/15/09_30";
  tool::testing::FakePrinter printer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    suite.ui.ClearCalls();
    FakeDailyReport daily;
    daily.result = c.result;
    // The named file decides the wording. For the same NIPPO_ERR_FILE, a PDF in UserData gives the
    // write failure with its reason, and a report file of the reading gives the missing-or-damaged
    // message.
    daily.file = FixedText(c.file);
    daily.reason = FixedText(tool::testing::FullDiskReason());
    // Only paper too small leaves the window open, for another paper.
    EXPECT_EQ(PrintWindowLogic(navigator, nullptr, printer, daily).Print(),
              c.result != NIPPO_ERR_PAPER);
    // Whatever the outcome, the library is asked to print exactly once.
    ASSERT_EQ(daily.printed.size(), 1u);
    if (c.told.empty()) {
      EXPECT_TRUE(suite.ui.messages().empty());
      continue;
    }
    ASSERT_EQ(suite.ui.messages().size(), 1u);
    const tool::MessageBox box = suite.ui.messages()[0];
    EXPECT_NE(box.text.find(FixedText(c.told)), std::string::npos);
    EXPECT_EQ(box.title, FixedText("プリンタ"));
    EXPECT_EQ(box.icon, tool::MessageIcon::kWarning);
  }
}

// A daily report refused for its paper names the paper the library found to
// hold it, never the one refused (A5, the smallest that holds a register's
// figures); where none would hold it, the figures are what is too long.
TEST_F(ReportLogicTest, ADailyReportRefusedForItsPaperNamesAPaperThatHoldsIt) {
  struct Case {
    const char* holding;  // the paper the library names
    const char* told;
  };
  const Case cases[] = {
      {"A4", "プリンタの設定で、A4以上の大きさの用紙を選んでください。"},
      {"JIS B5", "プリンタの設定で、JIS B5以上の大きさの用紙を選んでください。"},
      {"", "日報の数字か名前が長すぎるため、日報を印刷しませんでした。"},
  };
  state().dailyReportMode = true;
  state().readingPath = "/x/DATA/Sales-Report/2024/03/15/09_30";
  tool::testing::FakePrinter printer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.holding);
    suite.ui.ClearCalls();
    FakeDailyReport daily;
    daily.result = NIPPO_ERR_PAPER;
    // The paper the library reports as big enough. Empty means no paper would hold the report, and
    // then the figures are blamed.
    daily.paper = c.holding;
    EXPECT_FALSE(PrintWindowLogic(navigator, nullptr, printer, daily).Print())
        << "the window stays for another paper";
    ASSERT_EQ(suite.ui.messages().size(), 1u);
    const std::string text = suite.ui.messages()[0].text;
    EXPECT_NE(text.find(FixedText(c.told)), std::string::npos);
    // A5 is never named, so the message points only at a paper that holds the report.
    EXPECT_EQ(text.find("A5"), std::string::npos) << "the paper refused";
  }
}

TEST_F(ReportLogicTest, AListingToAFileIsNamedAfterTheReportAndItsReading) {
  FakeDailyReport daily;
  tool::testing::FakePrinter printer;
  SalesGrid grid;
  grid.SetColumns({{"c", 1000}});
  // An empty grid with one column is enough to build a listing.
  ViewerPrint viewer{0, &grid, ReportKind::kDept, {FixedText("部門別"), "D", "H"}, {}, {}};
  viewer.fileName = FixedText("部門別_日計_一覧");
  state().readingPath = "/x/DATA/Sales-Report/2024/03/15/09_30";
  state().csvOutDir = "/x/UserData";
  PrintWindowLogic(navigator, &viewer, printer, daily).Print();
  ASSERT_EQ(printer.documents().size(), 1u);
  const tool::DocumentOptions& options = printer.documents()[0].options;
  // The reading's folder 2024/03/15/09_30 adds the suffix _20240315_0930 to the viewer's file
  // name.
  EXPECT_EQ(options.fileName, FixedText("部門別_日計_一覧_20240315_0930"));
  EXPECT_EQ(options.folder, "/x/UserData");
  // The orientation comes from the printer set-up, and here it is landscape.
  EXPECT_FALSE(options.portrait);  // the set-up's orientation
  EXPECT_TRUE(suite.ui.messages().empty());

  // A cancelled question for the file prints nothing and tells nothing; a
  // printer that refuses the document is told.
  printer.cancelsFileQuestion = true;
  // A cancelled file question ends the print silently and records no document.
  PrintWindowLogic(navigator, &viewer, printer, daily).Print();
  EXPECT_TRUE(suite.ui.messages().empty());
  printer.cancelsFileQuestion = false;
  // A refused document is told, and it is not added, so the count stays at the first one.
  printer.refusesDocuments = true;
  PrintWindowLogic(navigator, &viewer, printer, daily).Print();
  ASSERT_EQ(suite.ui.messages().size(), 1u);
  EXPECT_EQ(suite.ui.messages()[0].text,
            FixedText("プリンタが印刷を受け付けませんでした。プリンタの設定を確かめてください。"));
  EXPECT_EQ(printer.documents().size(), 1u);

  // A PDF file that cannot be written is named, and why.
  printer.file = "/x/UserData/部門別_20240315_0930.pdf";  // as the file system names it
  printer.fileError = std::make_error_code(std::errc::no_space_on_device);
  PrintWindowLogic(navigator, &viewer, printer, daily).Print();
  ASSERT_EQ(suite.ui.messages().size(), 2u);
  EXPECT_EQ(suite.ui.messages()[1].text,
            FixedText("PDFファイルを書き込めないため、印刷できませんでした。\n"
                      "/x/UserData/部門別_20240315_0930.pdf\n" +
                      tool::testing::FullDiskReason()));
  EXPECT_EQ(suite.ui.messages()[1].title, FixedText("プリンタ"));
}

// Each print of a reading proposes a file of its own, named after the
// report, its total and what is printed (the page of bars where there are
// several), never after the page or top-ten mark of the title: a second
// print does not offer to overwrite the first.
TEST_F(ReportLogicTest, EachPrintOfAReadingProposesAFileOfItsOwn) {
  // Builds departments 1 to count, each on one line. Sixty of them make two pages of bars, and
  // three make one.
  const auto departments = [](int count) {
    std::string lines;
    for (int i = 1; i <= count; ++i)
      lines += std::to_string(i) + ",\"D" + std::to_string(i) + "\",1,10.00,10.00,\" ＋部門\"\n";
    return lines;
  };
  UseReading({{"DeptX1.csv", departments(60)},
              {"DeptX2.csv", departments(3)},
              {"DeptX3.csv", departments(3)}});
  // Totals 1, 2 and 3 give 日計, 期間計１ and 期間計２ in the names.
  for (int total = 1; total <= 3; ++total) {
    const auto viewer = OpenViewer(ReportKind::kDept, total);
    viewer->Print({});
    viewer->ShowBars();
    viewer->Print({});
    // Only the 60-department total has a second page of bars to print.
    if (viewer->chartPageCount() > 1) {
      viewer->NextPage();
      viewer->Print({});
    }
    viewer->ShowPies();
    viewer->Print({});
  }
  std::vector<std::string> names;
  // Replays each recorded print window on a fresh printer, so that each name gets the reading's
  // date and time suffix as it would when printed.
  for (const auto& shown : navigator.printWindows()) {
    FakeDailyReport daily;
    tool::testing::FakePrinter printer;
    ViewerPrint print{*shown.showMode, nullptr, ReportKind::kDept, shown.heading, {}, {}};
    print.fileName = shown.fileName;
    PrintWindowLogic(navigator, &print, printer, daily).Print();
    ASSERT_EQ(printer.documents().size(), 1u);
    names.push_back(platform::Cp932ToUtf8(printer.documents()[0].options.fileName).value());
  }
  // A page number appears only for bars that run over several pages. Neither the page mark nor the
  // top-ten mark of the title ever appears.
  EXPECT_EQ(names, (std::vector<std::string>{
                       "部門別レポート_日計_一覧_20240315_0930",
                       "部門別レポート_日計_グラフ１_1ページ_20240315_0930",
                       "部門別レポート_日計_グラフ１_2ページ_20240315_0930",
                       "部門別レポート_日計_グラフ２_20240315_0930",
                       "部門別レポート_期間計１_一覧_20240315_0930",
                       "部門別レポート_期間計１_グラフ１_20240315_0930",
                       "部門別レポート_期間計１_グラフ２_20240315_0930",
                       "部門別レポート_期間計２_一覧_20240315_0930",
                       "部門別レポート_期間計２_グラフ１_20240315_0930",
                       "部門別レポート_期間計２_グラフ２_20240315_0930",
                   }));
}

// A PLU list narrowed to a range or a department proposes a file of its
// own, the range and the department in its name, its charts too: a print
// of it does not offer to overwrite the whole list's, nor one of another
// range. The department's name loses its padding and what no file name
// can hold.
TEST_F(ReportLogicTest, AFilteredPluListProposesAFileOfItsOwn) {
  UseReading({{"PluX1.csv", testing::PluReport(60)}});
  const auto viewer = OpenViewer(ReportKind::kPlu, 1);
  // One pair per ChooseRange: 1 to 50, then the full 0 to 9999, which counts as no range, then 7
  // to 7.
  std::deque<std::pair<std::string, std::string>> ranges{{"1", "50"}, {"0", "9999"}, {"7", "7"}};
  navigator.onRangeDialog = [&] {
    RangeDialogLogic dialog(*suite.session);
    dialog.SetMinimumText(ranges.front().first);
    dialog.SetMaximumText(ranges.front().second);
    ranges.pop_front();
    dialog.Accept();
    return dialog.chosen();
  };
  // Unquoted, the name is 食品/飲料 "ＰＢ" followed by a full-width space and a space. In the file name
  // the slash and both quotes become "_", the trailing spaces are dropped, and the inner space
  // stays: 食品_飲料 _ＰＢ_.
  state().deptNames = {FixedText("\"食品/飲料 \"\"ＰＢ\"\"　 \"")};
  navigator.onDeptDialog = [&] {
    DeptDialogLogic dialog(*suite.session);
    dialog.Select(0);
    dialog.Accept();
    return dialog.chosen();
  };
  viewer->Print({});
  viewer->ChooseRange();
  viewer->Print({});
  viewer->ShowBars();
  // The bars of the ranged list carry the range in their name too.
  viewer->Print({});
  viewer->ShowList();
  // After the full range, the name is the whole list's again.
  viewer->ChooseRange();  // every PLU again
  viewer->Print({});
  viewer->ChooseRange();
  viewer->ChooseDept();
  viewer->Print({});
  std::vector<std::string> names;
  // The recorded names have no date and time yet; the print window adds them when it prints.
  for (const auto& shown : navigator.printWindows())
    names.push_back(platform::Cp932ToUtf8(shown.fileName).value());
  EXPECT_EQ(names, (std::vector<std::string>{
                       "ＰＬＵ別レポート_日計_一覧",
                       "ＰＬＵ別レポート_日計_一覧_範囲1-50",
                       "ＰＬＵ別レポート_日計_グラフ１_範囲1-50",
                       "ＰＬＵ別レポート_日計_一覧",
                       "ＰＬＵ別レポート_日計_一覧_範囲7-7_食品_飲料 _ＰＢ_",
                   }));
}

}  // namespace
}  // namespace tallyview
