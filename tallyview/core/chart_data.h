#pragma once
// What the viewer's two charts show of its grid: the column that names the
// bars and slices and the value column of each chart, pages of 50 bars on
// one round scale for every page, and the ten largest rows with one slice for
// the rest; the charts' colours and the pies' legend. Texts are code page 932.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

// Where a value axis ends at the most, either way: its span times its ticks
// stays a finite number, so that no tick and no bar is figured from an
// infinite span.
inline constexpr double kAxisLimit = 1e306;

// A value axis: from minimum to maximum in steps of 1, 2 or 5 times a power
// of ten, both ends multiples of the step; decimals: what a tick's label
// needs. It saturates: past kAxisLimit it ends there.
struct AxisScale {
  double minimum = 0;
  double maximum = 1;
  double step = 0.2;
  int decimals = 1;

  friend bool operator==(const AxisScale&, const AxisScale&) = default;
};
// A scale from about four to ten steps that holds low and high (and 0); with
// parts, steps no finer than the span's parts-th (a short axis, on which a
// number at every eighth would run into the next, takes 4, 2 or 1).
AxisScale RoundScale(double low, double high, int parts = 8);
// The ticks of a value axis of the scale, both ends included.
int TickCount(const AxisScale& scale);

// The ends a value axis is given. The axis figures its tick i of n as
// minimum + i * (maximum - minimum) / (n - 1) (FiguredTick): for the scale's
// own ends that can come out a hair below zero at the tick that stands for
// zero, which would read "-0.00" (or a stray number in the shortest form).
// AxisEndsOf moves them outwards by the least (a few units in the last place)
// that figures that tick as 0 exactly.
struct AxisEnds {
  double minimum = 0;
  double maximum = 1;
};
AxisEnds AxisEndsOf(const AxisScale& scale);
double FiguredTick(const AxisEnds& ends, int ticks, int tick);

// One chart's data: the value column's caption and a label and a value per
// row. A staged value text is read by its leading number; one that is no
// finite number charts as 0.
struct ChartData {
  std::string valueCaption;
  std::vector<std::string> labels;
  std::vector<double> values;
  int chart = 0;     // 0 the upper chart, 1 the lower
  int decimals = 0;  // the most decimals of the staged value texts
  AxisScale scale;   // bars: the value axis, alike for every page

  std::size_t size() const { return labels.size(); }
};

// A value text as a chart takes it.
double ChartValue(std::string_view text);

// ChartPageCount: the pages of 50 rows that the rows fill (0 for none).
int ChartPageCount(int rows);

// StageChartData: rows from firstRow (from 0), at most count of them, of the
// grid's label and value columns.
ChartData StageChartData(const SalesGrid& grid, int firstRow, int count, int labelColumn,
                         int valueColumn);
// The bars of page (from 1) of chart 0 or 1, on the scale of the chart's
// whole value column; a value past a saturated end of the scale is cut to it.
ChartData ChartPage(const SalesGrid& grid, int page, const ChartColumns& columns, int chart);

// CutToTopTen: the rows largest value first (rows of equal value in grid
// order); past ten, the eleventh is named otherName and carries the sum of
// itself and every row after it (at most the largest finite number), and the
// rest is cut. True when it cut.
bool CutToTopTen(ChartData& data, const std::string& otherName);

// The two top-ten pies. A pie shows shares: a row with a negative value in
// either value column is left out of both pies.
struct TopTenPies {
  std::array<ChartData, 2> charts;
  bool cut = false;  // either pie holds an others slice
};
TopTenPies StageTopTenPies(const SalesGrid& grid, const ChartColumns& columns,
                           const std::string& otherName);

// Each slice's share of the pie, from 0 to 1 (all 0 for a pie of nothing).
std::vector<double> PieShares(const ChartData& data);
// A legend entry for each slice: its name, without the blanks that pad it,
// and its figures, its value and its share ("  123.45 (12.3%)"); a legend
// short of room shortens the name, never the figures.
struct PieLegendEntry {
  std::string name;
  std::string figures;
};
std::vector<PieLegendEntry> PieLegendEntries(const ChartData& data);

// Colours (0xRRGGBB) that people with red-green colour blindness also tell
// apart: a pie's slices in order, the last, grey, for the others slice; and
// the bars of each chart.
inline constexpr std::array<uint32_t, kTopTenRows + 1> kSliceColours = {
    0x332288, 0xEE6677, 0xF0E442, 0x228833, 0xCC79A7, 0x999933,
    0x56B4E9, 0xE69F00, 0x44AA99, 0xD55E00, 0xBBBBBB};
inline constexpr std::array<uint32_t, 2> kBarColours = {0x332288, 0xE69F00};
uint32_t SliceColour(std::size_t slice);

}  // namespace tallyview
