// The viewer's data without windows: a report line's cells by kind, the PLU
// filter, the grid's layout and generic sort, and the charts' pages and top
// ten.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/temp_dir.h"
#include "tallyview/core/chart_data.h"
#include "tallyview/core/csv_fields.h"
#include "tallyview/core/report_rows.h"
#include "tallyview/core/sales_grid.h"
#include "tallyview/core/testing/report_grids.h"
#include "tallyview/core/tests/sales_fixture.h"

namespace tallyview {
namespace {

using testing::GridOfCells;
using testing::GridRows;
using testing::LoadPluRows;
using testing::LoadReportRows;
using testing::ReadReportLines;
using testing::Stored;
using testing_support::TempDir;

TEST(UnquoteCsvField, RemovesTheQuotesAndHalvesDoubledOnes) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"\"A\"\"B\"", "A\"B"},        // a quote, A, two quotes, B and a closing quote
      {"\"A", "\"A"},                // only an opening quote: unchanged
      {"\"\"", ""},                  //
      {"\"", "\""},                  // one character
      {"\"\"\"\"\"\"", "\"\""},      // two doubled quotes
      {"\"a\"\"\"\"b\"", "a\"\"b"},  // pairs found from the left
      {"plain", "plain"},
  };
  // As the cases show, the quotes are removed only when the field both starts and ends with one
  // and has at least two characters; inside it, each pair of quotes, taken from the left, becomes
  // one quote.
  for (const auto& c : cases)
    EXPECT_EQ(UnquoteCsvField(c.in), c.out) << c.in;
}

// The expected cells show what each kind's cleaning does: the Dept code 007 becomes 7, the PLU
// code 101.5 rounds to 102, the Clerk code x becomes 0, and a three-field Hourly line gets an
// empty fourth cell.
TEST(ReportRowCells, ChoosesAndCleansTheCellsOfEachKind) {
  const struct {
    ReportKind kind;
    std::string line;
    GridRow cells;
  } cases[] = {
      {ReportKind::kTrans,
       Stored("\"現金売上\",\"現金        \",7,12345.67"),
       {Stored("現金売上"), Stored("現金        "), "7", "12345.67"}},
      // The padded name keeps its blanks; the department's sign text its leading blank.
      {ReportKind::kDept,
       Stored("007,\"食品            \",1.500,123.45,82.30,\" －部門\""),
       {"7", Stored("食品            "), "1.500", "123.45", "82.30", Stored(" －部門")}},
      {ReportKind::kPlu,
       Stored("101.5,\"お\"\"に\",2.000,300.00,\"食品\""),
       {"102", Stored("お\"に"), "2.000", "300.00", Stored("食品")}},
      {ReportKind::kClerk,
       Stored("x,\"店長\",120,40,987.65"),
       {"0", Stored("店長"), "120", "40", "987.65"}},
      {ReportKind::kHourly, "09:00,12,30", {"09:00", "12", "30", ""}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReportRowCells(c.kind, c.line), c.cells) << ReportKindName(c.kind);
}

// A register's text can be anything a file holds: a cell keeps at most 4 KiB,
// and never half of a double-byte character.
TEST(ReportRowCells, BoundEachCellAtACharacterBoundary) {
  // In code page 932 this character takes two bytes, so it can be split at a cell's limit.
  const std::string kanji = Stored("漢");  // two bytes
  // With 4095 a's, the character would end at byte 4097, one past the 4096-byte limit, so all of
  // it is left out.
  const std::string huge = std::string(4095, 'a') + kanji + std::string(10'000'000, 'b');
  const std::string line =
      "\"" + huge + "\",\"" + huge + "\"," + std::string(5000, '7') + ",1,\"" + kanji + "\"";
  for (const ReportKind kind : {ReportKind::kTrans, ReportKind::kPlu}) {
    SCOPED_TRACE(std::string(ReportKindName(kind)));
    const GridRow cells = ReportRowCells(kind, line);
    // ReportRowCell, which reads one cell, must give the same text as the full row for each index.
    for (std::size_t c = 0; c < cells.size(); ++c) {
      EXPECT_LE(cells[c].size(), kMostCellBytes) << c;
      EXPECT_NE(cells[c].back(), kanji[0]) << c << ": a lead byte without its second byte";
      EXPECT_EQ(ReportRowCell(kind, line, static_cast<int>(c)), cells[c]) << c;
    }
    EXPECT_EQ(cells[1], std::string(4095, 'a')) << "the character that does not fit is left out";
  }
  const GridRow trans = ReportRowCells(ReportKind::kTrans, line);
  // An unquoted run of 5000 digits is cut to its first 4096 bytes.
  EXPECT_EQ(trans[2], std::string(4096, '7'));
  EXPECT_EQ(ReportRowCells(ReportKind::kPlu, line)[4], kanji) << "short cells stay whole";
}

class PluRowsTest : public ::testing::Test {
 protected:
  PluRowsTest() {
    // Codes 1.5 and 2.5 test rounding; code 7's department holds quotes written doubled.
    file_ = temp_.Write("PluX1.csv", Stored("0,\"ゼロ\",1.000,1.00,\"食品\"\n"
                                            "1.5,\"一\",1.000,2.00,\"食品\"\n"
                                            "2.5,\"二\",1.000,3.00,\"飲料\"\n"
                                            "7,\"七\",1.000,4.00,\"\"\"特\"\"売\"\n"
                                            "1000,\"千\",1.000,5.00,\"食品\"\n"
                                            "1001,\"千一\",1.000,6.00,\"食品\"\n"));
  }
  // Gives the code cell of each row that passes the filter, in file order.
  std::vector<std::string> Codes(const PluFilter& filter) const {
    std::vector<std::string> codes;
    for (const GridRow& row : LoadPluRows(file_, filter))
      codes.push_back(row[0]);
    return codes;
  }
  TempDir temp_;
  std::filesystem::path file_;
};

TEST_F(PluRowsTest, TheRangeTakesRoundedCodesWithBothEnds) {
  using List = std::vector<std::string>;
  // A default PluFilter keeps every row and shows the rounded codes.
  EXPECT_EQ(Codes(PluFilter{}), (List{"0", "2", "2", "7", "1000", "1001"}));
  // Both ends of the range are inclusive: 1000 is kept and 1001 drops out.
  EXPECT_EQ(Codes({1, 1000, ""}), (List{"2", "2", "7", "1000"}));  // code 0 drops out
  EXPECT_EQ(Codes({7, 7, ""}), (List{"7"}));
  EXPECT_EQ(Codes({2, 2, ""}), (List{"2", "2"}));  // 1.5 and 2.5 both round to 2
  EXPECT_EQ(Codes({3, 6, ""}), (List{}));
}

TEST_F(PluRowsTest, TheDepartmentMustMatchExactly) {
  using List = std::vector<std::string>;
  // The department is compared after unquoting, so a trailing blank makes it fail to match.
  EXPECT_EQ(Codes({0, 9999, Stored("食品")}), (List{"0", "2", "1000", "1001"}));
  EXPECT_EQ(Codes({1, 1000, Stored("食品")}), (List{"2", "1000"}));
  EXPECT_EQ(Codes({0, 9999, Stored("\"特\"売")}), (List{"7"}));
  EXPECT_EQ(Codes({0, 9999, Stored("食品 ")}), (List{}));
}

// A missing file yields empty results instead of an error.
TEST(LoadReportRows, AMissingFileGivesNoRow) {
  const TempDir temp;
  EXPECT_TRUE(LoadReportRows(temp.path() / "DeptX1.csv", ReportKind::kDept).empty());
  EXPECT_TRUE(LoadPluRows(temp.path() / "PluX1.csv", {}).empty());
}

class GridLayoutTest : public testing::SalesTest {};

TEST_F(GridLayoutTest, TakesColumnsWidthsAndCaptionsOfTheKind) {
  // Column 2 has no width entry and gets 0; column 3's "9x" gives 9 from its leading digits.
  app_.WriteText("DispPgm.ini",
                 "[ViewSales]\nDeptGridColNum=3\nDeptGridColWidth1=1200\nDeptGridColWidth3=9x\n");
  const std::vector<GridColumn> columns =
      SalesGrid::Layout(session_.catalogue(), ReportKind::kDept);
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_EQ(columns[0].caption, Stored("コード"));
  EXPECT_EQ(columns[1].caption, Stored("部門,名称"));
  // A caption missing from the catalogue shows as the text "NULL".
  EXPECT_EQ(columns[2].caption, "NULL");  // not in the catalogue
  EXPECT_EQ(columns[0].widthTwips, 1200);
  EXPECT_EQ(columns[1].widthTwips, 0);
  EXPECT_EQ(columns[2].widthTwips, 9);
  EXPECT_FALSE(columns[0].leftAligned);
  EXPECT_TRUE(columns[1].leftAligned);
  // The rewritten DispPgm.ini has no Hourly column count, so its layout is empty.
  EXPECT_TRUE(SalesGrid::Layout(session_.catalogue(), ReportKind::kHourly).empty());
}

// Builds a grid of default columns, two unless told otherwise, over the given rows.
SalesGrid GridOf(const std::vector<GridRow>& rows, int columns = 2) {
  return GridOfCells(std::vector<GridColumn>(columns), rows);
}

std::vector<std::string> Column(const SalesGrid& grid, int column) {
  std::vector<std::string> cells;
  for (int r = 0; r < grid.rowCount(); ++r)
    cells.push_back(grid.Cell(r, column));
  return cells;
}

TEST(SalesGridSort, ComparesNumbersAsNumbersAndTextsAsTexts) {
  using Cells = std::vector<std::string>;
  SalesGrid grid = GridOf({{"10", "b"}, {"9", "a"}, {"-1.5", "c"}, {"100", "a"}});
  grid.Sort(0, true);
  // A text compare would give -1.5, 10, 100, 9; the numeric compare puts 9 before 10.
  EXPECT_EQ(Column(grid, 0), (Cells{"-1.5", "9", "10", "100"}));
  grid.Sort(0, false);
  EXPECT_EQ(Column(grid, 0), (Cells{"100", "10", "9", "-1.5"}));
  // Equal texts keep their order.
  grid.Sort(1, true);
  // Trace: from 100/a, 10/b, 9/a, -1.5/c, the two a's keep their order, giving 100, 9, then 10 for
  // b, then -1.5 for c.
  EXPECT_EQ(Column(grid, 0), (Cells{"100", "9", "10", "-1.5"}));
  // Numbers before texts in a mixed column.
  SalesGrid mixed = GridOf({{"b", ""}, {"12", ""}, {"a", ""}, {"3", ""}});
  mixed.Sort(0, true);
  EXPECT_EQ(Column(mixed, 0), (Cells{"3", "12", "a", "b"}));
  // Names that the number reader would take for "not a number" or infinity
  // (a curry shop's "NAN") are texts, and the column stays in order.
  SalesGrid names = GridOf({{"NAN", ""}, {"2", ""}, {"nan", ""}, {"1", ""}, {"INF", ""}});
  names.Sort(0, true);
  // The texts are ordered byte by byte, so upper-case INF and NAN come before nan.
  EXPECT_EQ(Column(names, 0), (Cells{"1", "2", "INF", "NAN", "nan"}));
  // A row short of cells is filled; a column out of the grid sorts nothing.
  SalesGrid shortRows = GridOf({{"2"}, {"1", "x", "beyond"}});
  // The one-cell row reads "" in column 1, and the three-cell row's extra cell is not kept.
  EXPECT_EQ(shortRows.Cell(0, 1), "");
  EXPECT_EQ(shortRows.Cell(1, 2), "");
  shortRows.Sort(5, true);
  EXPECT_EQ(Column(shortRows, 0), (Cells{"2", "1"}));
}

// A grid of a report's lines makes a row's cells only when they are asked
// for, and shows and sorts alike whether its rows' cells were made before
// the sort or not.
TEST(SalesGridOfAReport, ShowsAndSortsAsTheRowsMadeAtOnce) {
  const TempDir temp;
  // The line with code x and the one with amount x test cells that are not numbers.
  const auto file = temp.Write("ClerkX1.csv", Stored("3,\"丙\",5,40,10.00\n"
                                                     "1,\"甲\",30,7,2.50\n"
                                                     "2,\"乙\",30,9,x\n"
                                                     "x,\"丁\",-1,9,987.65\n"));
  const std::vector<GridColumn> columns(5);
  for (int column = 0; column < 5; ++column) {
    for (const bool ascending : {true, false}) {
      SalesGrid lines;
      lines.SetColumns(columns);
      lines.SetReport(ReadReportLines(file, ReportKind::kClerk));
      SalesGrid made;
      made.SetColumns(columns);
      made.SetReport(ReadReportLines(file, ReportKind::kClerk));
      // Reading every row of made here builds its cells before the sort, while lines builds its
      // cells only when compared, so both paths are checked.
      ASSERT_EQ(GridRows(made), LoadReportRows(file, ReportKind::kClerk));
      lines.Sort(column, ascending);
      made.Sort(column, ascending);
      EXPECT_EQ(GridRows(lines), GridRows(made)) << column << (ascending ? " up" : " down");
    }
  }
  SalesGrid grid;
  grid.SetColumns({{"code"}, {"name"}});
  grid.SetReport(ReadReportLines(file, ReportKind::kClerk));
  EXPECT_EQ(grid.rowCount(), 4);
  // As in ReportRowCells, the code x shows as "0".
  EXPECT_EQ(grid.Cell(3, 0), "0");
  EXPECT_EQ(grid.Cell(3, 2), "") << "beyond the columns";
  grid.SetColumns(columns);
  // Setting new columns makes the cells again, so the third field now appears.
  EXPECT_EQ(grid.Cell(3, 2), "-1") << "the cells made again for the new columns";
  // A missing file leaves the grid with no rows and replaces the earlier report.
  grid.SetReport(ReadReportLines(temp.path() / "missing.csv", ReportKind::kClerk));
  EXPECT_EQ(grid.rowCount(), 0);
}

TEST(CellNumber, ReadsOnlyWholeNumbers) {
  EXPECT_EQ(CellNumber(" -12.05 "), -12.05);
  EXPECT_EQ(CellNumber("+3"), 3);
  EXPECT_EQ(CellNumber("1e3"), 1000);
  // Rejected: empty text, trailing characters, thousands separators, times, doubled or lone signs,
  // nan or infinity in any spelling, and values that overflow.
  for (const char* text :
       {"", "12a", "1,000", "09:00", "++1", "-", "nan", "NaN", "-inf", "Infinity", "1e999"})
    EXPECT_FALSE(CellNumber(text)) << text;
}

// Row r has code r, name "name r", quantity 10r and amount 1000 - r, so quantities grow down the
// grid while amounts shrink.
SalesGrid NumberedGrid(int rows) {
  std::vector<GridRow> cells;
  for (int r = 1; r <= rows; ++r)
    cells.push_back({std::to_string(r), "name" + std::to_string(r), std::to_string(r * 10),
                     std::to_string(1000 - r)});
  return GridOfCells({{"code"}, {"name"}, {"qty"}, {"amount"}}, cells);
}

TEST(ChartPages, FiftyRowsAPage) {
  const struct {
    int rows;
    int pages;
  } cases[] = {{0, 0}, {1, 1}, {50, 1}, {51, 2}, {100, 2}, {120, 3}};
  for (const auto& c : cases)
    EXPECT_EQ(ChartPageCount(c.rows), c.pages) << c.rows;

  const SalesGrid grid = NumberedGrid(51);
  // Column 1 gives the labels; ChartPage's last argument picks the value column, 0 for quantity
  // (column 2) and 1 for amount (column 3).
  const ChartColumns columns{1, {2, 3}};
  const ChartData first = ChartPage(grid, 1, columns, 0);
  EXPECT_EQ(first.valueCaption, "qty");
  ASSERT_EQ(first.size(), 50u);
  EXPECT_EQ(first.labels.front(), "name1");
  // Page 1 holds rows 1 to 50, and row 50's quantity is 500.
  EXPECT_EQ(first.values.back(), 500);
  const ChartData second = ChartPage(grid, 2, columns, 1);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second.labels[0], "name51");
  // Page 2 holds only row 51, whose amount is 1000 - 51 = 949.
  EXPECT_EQ(second.values[0], 949);
  EXPECT_EQ(ChartPage(NumberedGrid(0), 1, columns, 0).size(), 0u);
}

TEST(ChartTopTen, KeepsTheTenLargestAndSumsTheRest) {
  for (const int rows : {10, 11, 15}) {
    const SalesGrid grid = NumberedGrid(rows);
    ChartData data = StageChartData(grid, 0, rows, 1, 2);
    // CutToTopTen returns true only when there were more than ten entries to cut.
    EXPECT_EQ(CutToTopTen(data, "other"), rows > 10) << rows;
    ASSERT_EQ(data.size(), static_cast<std::size_t>(std::min(rows, 11)));
    EXPECT_EQ(data.labels[0], "name" + std::to_string(rows));  // largest first
    if (rows == 10) {
      EXPECT_EQ(data.labels[9], "name1");
    }
    if (rows == 11) {
      EXPECT_EQ(data.labels[10], "other");
      EXPECT_EQ(data.values[10], 10);  // the smallest row's own value
    }
    if (rows == 15) {
      // With 15 rows, the largest ten quantities are 60 to 150, and rows 1 to 5 are summed into
      // "other".
      EXPECT_EQ(data.values[10], 10 + 20 + 30 + 40 + 50);  // the five smallest
    }
  }
  // The amount column's top ten are other rows than the quantity's.
  ChartData amounts = StageChartData(NumberedGrid(15), 0, 15, 1, 3);
  CutToTopTen(amounts, "other");
  // Amounts shrink as r grows, so row 1 leads.
  EXPECT_EQ(amounts.labels[0], "name1");
}

TEST(ChartColumns, FollowTheKind) {
  // Trans reports have no chart columns.
  EXPECT_FALSE(ChartColumnsOf(ReportKind::kTrans));
  EXPECT_EQ(ChartColumnsOf(ReportKind::kPlu)->label, 1);
  EXPECT_EQ(ChartColumnsOf(ReportKind::kClerk)->values, (std::array<int, 2>{2, 3}));
  EXPECT_EQ(ChartColumnsOf(ReportKind::kHourly)->label, 0);
  EXPECT_EQ(ChartColumnsOf(ReportKind::kHourly)->values, (std::array<int, 2>{1, 3}));
}

}  // namespace
}  // namespace tallyview
