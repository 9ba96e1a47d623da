/*
 * Reads report files into lines, or into rows made at once, for tests. It also reads a grid back
 * cell by cell and builds a grid from chosen cells by writing each row as a transaction report
 * line. LineOf quotes the first two cells and writes the others bare. It then checks that
 * ReportRowCells parses the line back to the same four cells, so GridOfCells gets its cells
 * through the same line parsing the grid uses.
 */
#include "tallyview/core/testing/report_grids.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace tallyview::testing {

namespace {

constexpr ReportKind kCarrier = ReportKind::kTrans;
constexpr std::size_t kCarriedCells = 4;

std::vector<GridRow> RowsOf(const ReportLines& report) {
  std::vector<GridRow> rows;
  rows.reserve(report.lines.size());
  for (std::size_t n = 0; n < report.lines.size(); ++n)
    rows.push_back(ReportRowCells(report.kind, report.Line(n)));
  return rows;
}

// Wraps the cell in double quotes and doubles each inner quote, so a"b becomes "a""b".
std::string Quoted(const std::string& cell) {
  std::string quoted = "\"";
  for (const char c : cell) {
    quoted += c;
    if (c == '"')
      quoted += '"';
  }
  return quoted + "\"";
}

// The transaction report's line whose cells are the row's.
std::string LineOf(const GridRow& row) {
  if (row.size() > kCarriedCells)
    throw std::invalid_argument("a row of more than four cells");
  GridRow cells = row;
  cells.resize(kCarriedCells);
  // Empty third and fourth cells at the end are left out, so {"x","y","",""} writes only "x","y".
  // The first two fields are always written.
  std::size_t fields = kCarriedCells;
  while (fields > 2 && cells[fields - 1].empty())
    --fields;
  std::string line = Quoted(cells[0]) + "," + Quoted(cells[1]);
  for (std::size_t c = 2; c < fields; ++c)
    line += "," + cells[c];
  // A line that holds a line break, or does not parse back to the padded cells, is refused with
  // the line shown.
  if (line.find_first_of("\r\n") != std::string::npos || ReportRowCells(kCarrier, line) != cells)
    throw std::invalid_argument("a row that a report line cannot carry: " + line);
  return line;
}

}  // namespace

ReportLines ReadReportLines(const std::filesystem::path& file, ReportKind kind) {
  return ReportLinesOf(ReadReportText(file), kind);
}

ReportLines ReadPluLines(const std::filesystem::path& file, const PluFilter& filter) {
  return PluLinesOf(ReadReportText(file), filter);
}

std::vector<GridRow> LoadReportRows(const std::filesystem::path& file, ReportKind kind) {
  return RowsOf(ReadReportLines(file, kind));
}

std::vector<GridRow> LoadPluRows(const std::filesystem::path& file, const PluFilter& filter) {
  return RowsOf(ReadPluLines(file, filter));
}

std::vector<GridRow> GridRows(const SalesGrid& grid) {
  // Each row gets columnCount cells through Cell, which makes the grid's rows as the viewer would.
  std::vector<GridRow> rows(static_cast<std::size_t>(grid.rowCount()));
  for (int r = 0; r < grid.rowCount(); ++r) {
    for (int c = 0; c < grid.columnCount(); ++c)
      rows[static_cast<std::size_t>(r)].push_back(grid.Cell(r, c));
  }
  return rows;
}

SalesGrid GridOfCells(std::vector<GridColumn> columns, const std::vector<GridRow>& rows) {
  std::string text;
  for (const GridRow& row : rows)
    text += LineOf(row) + "\n";
  SalesGrid grid;
  grid.SetColumns(std::move(columns));
  // ReportLinesOf takes the text in a shared_ptr, so the joined lines are handed over that way.
  grid.SetReport(ReportLinesOf(std::make_shared<const std::string>(std::move(text)), kCarrier));
  return grid;
}

}  // namespace tallyview::testing
