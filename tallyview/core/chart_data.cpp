#include "tallyview/core/chart_data.h"

#include <algorithm>
#include <numeric>

#include "tool_common/leading_number.h"

namespace tallyview {

std::optional<ChartColumns> ChartColumnsOf(ReportKind kind) {
  switch (kind) {
    case ReportKind::kTrans:
      return std::nullopt;
    case ReportKind::kDept:
    case ReportKind::kPlu:
    case ReportKind::kClerk:
      return ChartColumns{1, {2, 3}};
    case ReportKind::kHourly:
      return ChartColumns{0, {1, 3}};
  }
  return std::nullopt;
}

int ChartPageCount(int rows) {
  return rows <= 0 ? 0 : (rows + kChartPageRows - 1) / kChartPageRows;
}

ChartData StageChartData(const SalesGrid& grid, int firstRow, int count, int labelColumn,
                         int valueColumn) {
  ChartData data;
  const int columns = grid.columnCount();
  data.valueCaption =
      valueColumn >= 0 && valueColumn < columns ? grid.columns()[valueColumn].caption : "";
  const int first = std::max(0, firstRow);
  const int last = std::min(grid.rowCount(), first + std::max(0, count));
  for (int r = first; r < last; ++r) {
    data.labels.push_back(grid.Cell(r, labelColumn));
    data.values.push_back(tool::LeadingNumber(grid.Cell(r, valueColumn)));
  }
  return data;
}

ChartData ChartPage(const SalesGrid& grid, int page, int labelColumn, int valueColumn) {
  return StageChartData(grid, (page - 1) * kChartPageRows, kChartPageRows, labelColumn,
                        valueColumn);
}

bool CutToTopTen(ChartData& data, const std::string& otherName) {
  std::vector<std::size_t> order(data.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&data](std::size_t a, std::size_t b) {
    return data.values[a] > data.values[b];
  });
  ChartData sorted{data.valueCaption, {}, {}};
  for (const std::size_t i : order) {
    sorted.labels.push_back(std::move(data.labels[i]));
    sorted.values.push_back(data.values[i]);
  }
  data = std::move(sorted);
  if (data.size() <= kTopTenRows)
    return false;
  data.labels[kTopTenRows] = otherName;
  data.values[kTopTenRows] =
      std::accumulate(data.values.begin() + kTopTenRows, data.values.end(), 0.0);
  data.labels.resize(kTopTenRows + 1);
  data.values.resize(kTopTenRows + 1);
  return true;
}

}  // namespace tallyview
