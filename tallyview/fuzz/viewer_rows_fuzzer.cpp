// The viewer's reading of a report file: each line cut into the cells of its
// report kind, the grid that keeps the file's lines and makes a row's cells
// when they are asked for, the grid sorted by a column, and its charts
// (finite values on a scale that holds them, pies of shares). The input's
// first byte chooses the kind, the column and the direction; the rest is
// the file's lines.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/testing/fuzz_check.h"
#include "platform/testing/temp_dir.h"
#include "tallyview/core/chart_data.h"
#include "tallyview/core/report_rows.h"
#include "tallyview/core/sales_grid.h"
#include "tallyview/core/testing/report_grids.h"
#include "tallyview/core/text_lines.h"

namespace {

using tallyview::ReportKind;
using testing_support::FuzzCheck;

std::size_t CellsOf(ReportKind kind) {
  switch (kind) {
    case ReportKind::kDept:
      return 6;
    case ReportKind::kPlu:
    case ReportKind::kClerk:
      return 5;
    default:
      return 4;
  }
}

// The sort's promise: numbers by value before texts by their bytes.
bool Before(const std::string& a, const std::string& b) {
  const std::optional<double> x = tallyview::CellNumber(a);
  const std::optional<double> y = tallyview::CellNumber(b);
  if (x && y)
    return *x < *y;
  if (x || y)
    return x.has_value();
  return a < b;
}

// A cell the window can show at once: bounded, and, when the line is whole
// code page 932 text, whole text too (the bound cuts no character in two).
bool Bounded(const std::string& cell, bool wholeLine) {
  return cell.size() <= tallyview::kMostCellBytes &&
         (!wholeLine || platform::Cp932ToUtf16(cell).has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0)
    return 0;
  static const testing_support::TempDir folder;
  const auto kind = static_cast<ReportKind>(data[0] % 5);
  const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);

  // Every line's cells, as the grid of the file must show them.
  std::vector<tallyview::GridRow> rows;
  tallyview::ForEachLine(file, [&](std::string_view line) {
    rows.push_back(tallyview::ReportRowCells(kind, line));
    const tallyview::GridRow& cells = rows.back();
    const bool wholeLine = platform::Cp932ToUtf16(line).has_value();
    FuzzCheck(cells.size() == CellsOf(kind));
    for (std::size_t c = 0; c < cells.size(); ++c) {
      FuzzCheck(Bounded(cells[c], wholeLine));
      FuzzCheck(tallyview::ReportRowCell(kind, line, static_cast<int>(c)) == cells[c]);
    }
    tallyview::PluCode(line);
  });

  const std::filesystem::path report = folder / "report.csv";
  FuzzCheck(platform::WriteWholeFile(report, file));
  tallyview::SalesGrid grid;
  grid.SetColumns(std::vector<tallyview::GridColumn>(CellsOf(kind)));
  grid.SetReport(tallyview::testing::ReadReportLines(report, kind));
  FuzzCheck(tallyview::testing::GridRows(grid) == rows);

  const int column = data[0] / 5 % static_cast<int>(CellsOf(kind));
  const bool ascending = data[0] & 0x80;
  grid.Sort(column, ascending);
  // The sort moves rows whole: the same rows, each once.
  std::vector<tallyview::GridRow> sorted = tallyview::testing::GridRows(grid);
  FuzzCheck(std::is_permutation(sorted.begin(), sorted.end(), rows.begin(), rows.end()));
  // No row stands after one it sorts before.
  for (int later = 1; later < grid.rowCount(); ++later) {
    for (int earlier = 0; earlier < later; ++earlier) {
      const std::string& a = grid.Cell(earlier, column);
      const std::string& b = grid.Cell(later, column);
      FuzzCheck(!(ascending ? Before(b, a) : Before(a, b)));
    }
  }

  const std::optional<tallyview::ChartColumns> columns = tallyview::ChartColumnsOf(kind);
  if (!columns)
    return 0;
  for (int chart = 0; chart < 2; ++chart) {
    const tallyview::ChartData bars = tallyview::ChartPage(grid, 1, *columns, chart);
    const tallyview::AxisScale& scale = bars.scale;
    FuzzCheck(std::isfinite(scale.minimum) && std::isfinite(scale.maximum) && scale.step > 0);
    // The axis figures its ticks from the span: the span times their number is finite.
    const double ticks = std::round((scale.maximum - scale.minimum) / scale.step) + 1;
    FuzzCheck(ticks >= 2 && ticks <= 13 && std::isfinite((scale.maximum - scale.minimum) * ticks));
    for (const double value : bars.values)
      FuzzCheck(std::isfinite(value) && value >= scale.minimum && value <= scale.maximum);
  }
  for (const tallyview::ChartData& pie : tallyview::StageTopTenPies(grid, *columns, "o").charts) {
    FuzzCheck(pie.size() <= tallyview::kTopTenRows + 1);
    for (const double value : pie.values)
      FuzzCheck(std::isfinite(value) && value >= 0);
    double total = 0;
    for (const double share : tallyview::PieShares(pie)) {
      FuzzCheck(std::isfinite(share) && share >= 0);
      total += share;
    }
    FuzzCheck(pie.size() == 0 || total == 0 || std::abs(total - 1) < 1e-9);
  }
  return 0;
}
