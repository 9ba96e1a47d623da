/*
 * Builds the two initial cell tables of the daily report and maps TransX1.csv lines to sales
 * cells. Initial() fills salesCells with three headings and then kSalesRows in order, and fills
 * departmentCells row by row, so a department row's three cells sit at an index that
 * DepartmentCells computes, while SalesCell has to search. Every text passes through SetText,
 * which cuts it to kCellTextBytes. FindTransLine tells a reader which sales cells a transaction
 * line fills.
 */
#include "daysheet/daily_report.h"

#include <algorithm>
#include <string>

#include "platform/cp932.h"
#include "tool_common/fixed_text.h"

namespace daysheet {
namespace {

// A row of the sales table: its label and whether it has a count cell
// (column 1) and an amount cell (column 2), both starting at "0".
struct SalesRow {
  // The table row; row 1 holds the headings, so items start at row 2, and rows not listed here
  // have no cells.
  int32_t row;
  const char* label;  // UTF-8
  bool count;
  bool amount;
};

// Three headings plus one label cell per row and the flagged count and amount cells: 5 amount-only
// rows give 10, row 7 gives 2, 12 full rows give 36 and rows 28 and 29 give 2, which makes 53,
// kSalesCellCount, a sum that any change here must keep.
constexpr SalesRow kSalesRows[] = {
    {2, "総売上合計", false, true},     {3, "消費税合計", false, true},
    {4, "純売上合計", false, true},     {7, "取引件数", true, false},
    {8, "平均取引単価", false, true},   {11, "現金", true, true},
    {12, "券売", true, true},           {13, "信用", true, true},
    {14, "掛売", true, true},           {17, "戻品", true, true},
    {18, "訂正", true, true},           {19, "取引後訂正", true, true},
    {20, "全項目取消", true, true},     {23, "入金", true, true},
    {24, "釣銭準備金", true, true},     {25, "支払", true, true},
    {26, "売上回収金", true, true},     {27, "現金在高", false, true},
    {28, "実際現金在高", false, false}, {29, "差異", false, false},
};

constexpr TransLine kTransLines[] = {
    {4, 23, 23},
    {5, 24, 24},
    {6, 25, 25},
    {7, 26, 26},
    {8, 11, 11},
    {9, 12, 12},
    {10, 13, 13},
    {11, 14, 14},
    {21, std::nullopt, 3},
    {24, std::nullopt, 4},
    {26, std::nullopt, 2},
    {27, 17, 17},
    {28, 18, 18},
    {29, 19, 19},
    {30, 20, 20},
    {35, 7, std::nullopt},
    {36, std::nullopt, 27},
};

ReportCell Cell(int32_t column, int32_t row, std::string_view utf8, int32_t alignment) {
  ReportCell cell{column, row, {}, alignment};
  // Goes through SetText, so an initial text is cut to 19 bytes just like a later one.
  cell.SetText(tool::FixedText(utf8));
  return cell;
}

template <std::size_t N>
ReportCell* FindCell(std::array<ReportCell, N>& cells, int32_t row, int32_t column) {
  const auto found = std::find_if(cells.begin(), cells.end(), [&](const ReportCell& cell) {
    return cell.row == row && cell.column == column;
  });
  return found == cells.end() ? nullptr : &*found;
}

}  // namespace

void ReportCell::SetText(std::string_view newText) {
  text = std::string(platform::CutCp932(newText, kCellTextBytes));
}

DailyReport DailyReport::Initial() {
  DailyReport report;
  std::size_t next = 0;
  for (const auto& [column, heading] : {std::pair{0, "項目"}, {1, "数"}, {2, "金額"}})
    report.salesCells[next++] = Cell(column, 1, heading, kAlignCentre);
  for (const SalesRow& row : kSalesRows) {
    report.salesCells[next++] = Cell(0, row.row, row.label, kAlignLeft);
    if (row.count)
      report.salesCells[next++] = Cell(1, row.row, "0", kAlignRight);
    if (row.amount)
      report.salesCells[next++] = Cell(2, row.row, "0", kAlignRight);
  }

  next = 0;
  const auto addRow = [&](int32_t row, std::string_view name, std::string_view value) {
    report.departmentCells[next++] = Cell(4, row, name, kAlignLeft);
    report.departmentCells[next++] = Cell(5, row, value, kAlignRight);
    report.departmentCells[next++] = Cell(6, row, value, kAlignRight);
  };
  report.departmentCells[next++] = Cell(4, 1, "部門名", kAlignCentre);
  report.departmentCells[next++] = Cell(5, 1, "数", kAlignCentre);
  report.departmentCells[next++] = Cell(6, 1, "金額", kAlignCentre);
  // Rows 2 to 11 hold departments 1 to 10, row 12 their total, row 13 stays empty and rows 14 to
  // 23 hold departments 11 to 20, so 24 rows of three cells fill all 72.
  for (int32_t n = 1; n <= 10; ++n)
    addRow(1 + n, "部門" + std::to_string(n), "0");
  addRow(12, "＋部門計", "0");
  addRow(13, "", "");
  for (int32_t n = 11; n <= 20; ++n)
    addRow(3 + n, "部門" + std::to_string(n), "0");
  addRow(24, "－部門計", "0");
  return report;
}

ReportCell* DailyReport::SalesCell(int32_t row, int32_t column) {
  return FindCell(salesCells, row, column);
}

const ReportCell* DailyReport::SalesCell(int32_t row, int32_t column) const {
  return const_cast<DailyReport*>(this)->SalesCell(row, column);
}

ReportCell* DailyReport::DepartmentCells(int32_t row) {
  if (row < 1 || row > kLastDepartmentRow)
    return nullptr;
  // Rows are stored in order from row 1 at three cells each, so row 12 starts at index 33.
  return &departmentCells[static_cast<std::size_t>(row - 1) * 3];
}

const ReportCell* DailyReport::DepartmentCells(int32_t row) const {
  return const_cast<DailyReport*>(this)->DepartmentCells(row);
}

const TransLine* FindTransLine(int32_t line) {
  const auto found = std::find_if(std::begin(kTransLines), std::end(kTransLines),
                                  [line](const TransLine& entry) { return entry.line == line; });
  return found == std::end(kTransLines) ? nullptr : found;
}

}  // namespace daysheet
