#include "tallyview/core/chart_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>

#include "tool_common/leading_number.h"

namespace tallyview {

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
// The most decimals a value or a tick shows.
constexpr int kMostDecimals = 6;
// Past this a value shows in the shortest form rather than with all its digits.
constexpr double kLongestFixed = 1e15;

// The digits after the decimal point of a text's leading number.
int FractionDigits(std::string_view text) {
  std::size_t i = text.find_first_not_of(" \t");
  if (i == std::string_view::npos)
    return 0;
  if (text[i] == '+' || text[i] == '-')
    ++i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9')
    ++i;
  if (i >= text.size() || text[i] != '.')
    return 0;
  int digits = 0;
  for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    ++digits;
  return std::min(digits, kMostDecimals);
}

void AddRow(ChartData& data, const SalesGrid& grid, int row, int labelColumn, int valueColumn) {
  const std::string& value = grid.Cell(row, valueColumn);
  data.labels.push_back(grid.Cell(row, labelColumn));
  data.values.push_back(ChartValue(value));
  data.decimals = std::max(data.decimals, FractionDigits(value));
}

std::string CaptionOf(const SalesGrid& grid, int column) {
  return column >= 0 && column < grid.columnCount() ? grid.columns()[column].caption : "";
}

// A sum that stops at the largest finite number.
double BoundedSum(double a, double b) {
  const double sum = a + b;
  return std::isfinite(sum) ? sum : std::copysign(kLargest, sum);
}

std::string NumberText(double value, int decimals) {
  if (!(std::abs(value) < kLongestFixed))
    return tool::ShortestNumberText(value);
  char text[64];
  const auto written =
      std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, decimals);
  return std::string(text, written.ptr);
}

}  // namespace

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

AxisScale RoundScale(double low, double high, int parts) {
  // Past the limit the scale saturates: it ends there.
  low = std::isnan(low) ? 0.0 : std::clamp(low, -kAxisLimit, 0.0);
  high = std::isnan(high) ? 0.0 : std::clamp(high, 0.0, kAxisLimit);
  // A part of the span (an eighth); below a billionth there is nothing left
  // to tell apart.
  const double part = high / std::max(parts, 1) - low / std::max(parts, 1);
  if (part <= 0)
    return AxisScale{};
  const double least = std::max(part, 1e-9);
  const double power = std::pow(10.0, std::floor(std::log10(least)));
  double step = 10 * power;
  for (const double times : {1.0, 2.0, 5.0}) {
    if (least <= times * power * (1 + 1e-12)) {
      step = times * power;
      break;
    }
  }
  AxisScale scale;
  scale.step = step;
  scale.minimum = std::floor(low / step) * step;
  scale.maximum = std::ceil(high / step) * step;
  // The product can round to just inside the value: a step further out.
  if (scale.minimum > low)
    scale.minimum -= step;
  if (scale.maximum < high)
    scale.maximum += step;
  // The limit is a multiple of every step; the quotients near it are not exact.
  scale.minimum = std::max(scale.minimum, -kAxisLimit);
  scale.maximum = std::min(scale.maximum, kAxisLimit);
  scale.decimals =
      std::clamp(static_cast<int>(-std::floor(std::log10(step) + 1e-9)), 0, kMostDecimals + 3);
  return scale;
}

int TickCount(const AxisScale& scale) {
  const double steps = std::round(scale.maximum / scale.step - scale.minimum / scale.step);
  return static_cast<int>(std::clamp(steps, 1.0, 12.0)) + 1;
}

double FiguredTick(const AxisEnds& ends, int ticks, int tick) {
  // As the axis writes it, operation for operation.
  return ends.minimum + (tick * (ends.maximum - ends.minimum) / std::max(ticks - 1, 1));
}

AxisEnds AxisEndsOf(const AxisScale& scale) {
  const AxisEnds own{scale.minimum, scale.maximum};
  const int ticks = TickCount(scale);
  if (!(scale.minimum < 0 && scale.maximum >= 0) || ticks < 2)
    return own;
  const double steps = -scale.minimum / scale.step;
  const double zero = std::round(steps);
  // No tick stands for zero where the minimum is no multiple of the step
  // (a saturated end).
  if (std::abs(steps - zero) > 1e-6 || zero >= ticks)
    return own;
  // Within a few units in the last place either way; a maximum of 0 stays.
  constexpr int kMostMoves = 8;
  double minimum = scale.minimum;
  for (int below = 0; below < kMostMoves; ++below) {
    double maximum = scale.maximum;
    for (int above = 0; above < (scale.maximum > 0 ? kMostMoves : 1); ++above) {
      if (FiguredTick({minimum, maximum}, ticks, static_cast<int>(zero)) == 0)
        return {minimum, maximum};
      maximum = std::nextafter(maximum, kLargest);
    }
    minimum = std::nextafter(minimum, -kLargest);
  }
  return own;
}

double ChartValue(std::string_view text) {
  const double value = tool::LeadingNumber(text);
  return std::isfinite(value) ? value : 0.0;
}

int ChartPageCount(int rows) {
  return rows <= 0 ? 0 : (rows + kChartPageRows - 1) / kChartPageRows;
}

ChartData StageChartData(const SalesGrid& grid, int firstRow, int count, int labelColumn,
                         int valueColumn) {
  ChartData data;
  data.valueCaption = CaptionOf(grid, valueColumn);
  const int first = std::max(0, firstRow);
  const int last = std::min(grid.rowCount(), first + std::max(0, count));
  for (int r = first; r < last; ++r)
    AddRow(data, grid, r, labelColumn, valueColumn);
  return data;
}

ChartData ChartPage(const SalesGrid& grid, int page, const ChartColumns& columns, int chart) {
  const int valueColumn = columns.values.at(static_cast<std::size_t>(chart));
  ChartData data =
      StageChartData(grid, (page - 1) * kChartPageRows, kChartPageRows, columns.label, valueColumn);
  data.chart = chart;
  // One scale for every page, so that bars of two pages compare.
  double low = 0;
  double high = 0;
  for (int r = 0; r < grid.rowCount(); ++r) {
    const double value = ChartValue(grid.Cell(r, valueColumn));
    low = std::min(low, value);
    high = std::max(high, value);
  }
  data.scale = RoundScale(low, high);
  // A bar past a saturated end reaches it.
  for (double& value : data.values)
    value = std::clamp(value, data.scale.minimum, data.scale.maximum);
  return data;
}

bool CutToTopTen(ChartData& data, const std::string& otherName) {
  for (double& value : data.values) {
    if (!std::isfinite(value))
      value = 0;
  }
  std::vector<std::size_t> order(data.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&data](std::size_t a, std::size_t b) {
    return data.values[a] > data.values[b];
  });
  ChartData sorted = data;
  sorted.labels.clear();
  sorted.values.clear();
  for (const std::size_t i : order) {
    sorted.labels.push_back(std::move(data.labels[i]));
    sorted.values.push_back(data.values[i]);
  }
  data = std::move(sorted);
  if (data.size() <= kTopTenRows)
    return false;
  data.labels[kTopTenRows] = otherName;
  data.values[kTopTenRows] =
      std::accumulate(data.values.begin() + kTopTenRows, data.values.end(), 0.0, BoundedSum);
  data.labels.resize(kTopTenRows + 1);
  data.values.resize(kTopTenRows + 1);
  return true;
}

TopTenPies StageTopTenPies(const SalesGrid& grid, const ChartColumns& columns,
                           const std::string& otherName) {
  TopTenPies pies;
  for (int c = 0; c < 2; ++c) {
    pies.charts[c].chart = c;
    pies.charts[c].valueCaption = CaptionOf(grid, columns.values[c]);
  }
  for (int r = 0; r < grid.rowCount(); ++r) {
    const bool share = std::all_of(columns.values.begin(), columns.values.end(), [&](int column) {
      return ChartValue(grid.Cell(r, column)) >= 0;
    });
    if (!share)
      continue;
    for (int c = 0; c < 2; ++c)
      AddRow(pies.charts[c], grid, r, columns.label, columns.values[c]);
  }
  for (ChartData& pie : pies.charts)
    pies.cut = CutToTopTen(pie, otherName) || pies.cut;
  return pies;
}

std::vector<double> PieShares(const ChartData& data) {
  std::vector<double> shares(data.size(), 0.0);
  const auto part = [](double value) { return std::isfinite(value) && value > 0 ? value : 0.0; };
  double largest = 0;
  for (const double value : data.values)
    largest = std::max(largest, part(value));
  if (largest <= 0)
    return shares;
  // Scaled by the largest, so that no sum overflows.
  double total = 0;
  for (std::size_t i = 0; i < data.size(); ++i) {
    shares[i] = part(data.values[i]) / largest;
    total += shares[i];
  }
  for (double& share : shares)
    share /= total;
  return shares;
}

std::vector<PieLegendEntry> PieLegendEntries(const ChartData& data) {
  const std::vector<double> shares = PieShares(data);
  std::vector<PieLegendEntry> entries;
  for (std::size_t i = 0; i < data.size(); ++i) {
    std::string name = data.labels[i];
    // The register pads its names with blanks.
    name.erase(name.find_last_not_of(' ') + 1);
    entries.push_back({name, "  " + NumberText(data.values[i], data.decimals) + " (" +
                                 NumberText(100 * shares[i], 1) + "%)"});
  }
  return entries;
}

uint32_t SliceColour(std::size_t slice) {
  return kSliceColours[std::min(slice, kSliceColours.size() - 1)];
}

}  // namespace tallyview
