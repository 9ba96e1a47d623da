// The viewer's reading of a report file: each line cut into the cells of its
// report kind, the grid sorted by a column, and its charts (finite values on
// a scale that holds them, pies of shares). The input's first byte
// chooses the kind, the column and the direction; the rest is the file's
// lines.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/testing/fuzz_check.h"
#include "tallyview/core/chart_data.h"
#include "tallyview/core/report_rows.h"
#include "tallyview/core/sales_grid.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0)
    return 0;
  const auto kind = static_cast<ReportKind>(data[0] % 5);
  std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);

  std::vector<tallyview::GridRow> rows;
  while (!file.empty()) {
    const std::size_t end = file.find('\n');
    const std::string_view line = file.substr(0, end);
    rows.push_back(tallyview::ReportRowCells(kind, line));
    FuzzCheck(rows.back().size() == CellsOf(kind));
    tallyview::PluCode(line);
    file = end == std::string_view::npos ? std::string_view() : file.substr(end + 1);
  }

  tallyview::SalesGrid grid;
  grid.SetColumns(std::vector<tallyview::GridColumn>(CellsOf(kind)));
  grid.SetRows(std::move(rows));
  const int column = data[0] / 5 % static_cast<int>(CellsOf(kind));
  const bool ascending = data[0] & 0x80;
  grid.Sort(column, ascending);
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
