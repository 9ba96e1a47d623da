#pragma once
// What the viewer's two charts show of its grid: the column that names the
// bars and slices and the value column of each chart, pages of 50 bars, and
// the ten largest rows with one slice for the rest. Texts are code page 932.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tallyview/core/report_files.h"
#include "tallyview/core/sales_grid.h"

namespace tallyview {

inline constexpr int kChartPageRows = 50;
inline constexpr int kTopTenRows = 10;

// SetChartColumns: LabelColumn and ValueColumns of a kind; nullopt for Trans,
// which has no charts.
struct ChartColumns {
  int label = 0;
  std::array<int, 2> values{};
};
std::optional<ChartColumns> ChartColumnsOf(ReportKind kind);

// One chart's data: the value column's caption and a label and a value per
// row (a staged value text read by its leading number).
struct ChartData {
  std::string valueCaption;
  std::vector<std::string> labels;
  std::vector<double> values;

  std::size_t size() const { return labels.size(); }
};

// ChartPageCount: the pages of 50 rows that the rows fill (0 for none).
int ChartPageCount(int rows);

// StageChartData: rows from firstRow (from 0), at most count of them, of the
// grid's label and value columns.
ChartData StageChartData(const SalesGrid& grid, int firstRow, int count, int labelColumn,
                         int valueColumn);
// The bars of page (from 1) of the chart's value column.
ChartData ChartPage(const SalesGrid& grid, int page, int labelColumn, int valueColumn);

// CutToTopTen: the rows largest value first (rows of equal value in grid
// order); past ten, the eleventh is named otherName and carries the sum of
// itself and every row after it, and the rest is cut. True when it cut.
bool CutToTopTen(ChartData& data, const std::string& otherName);

}  // namespace tallyview
