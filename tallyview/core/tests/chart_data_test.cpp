// What the charts make of the grid's values: round scales alike for every
// page, values that are no finite number, the pies' rows and their legend.
#include "tallyview/core/chart_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tallyview/core/testing/report_grids.h"
#include "tool_common/fixed_text.h"

namespace tallyview {
namespace {

// The legend's entries whole, as the chart shows them: "name  123.45 (12.3%)".
std::vector<std::string> PieLegend(const ChartData& data) {
  std::vector<std::string> texts;
  for (const PieLegendEntry& entry : PieLegendEntries(data))
    texts.push_back(entry.name + entry.figures);
  return texts;
}

constexpr double kLargest = std::numeric_limits<double>::max();
const ChartColumns kColumns{1, {2, 3}};

// A grid of code, name, quantity and amount texts.
SalesGrid Grid(const std::vector<std::array<std::string, 2>>& values) {
  std::vector<GridRow> rows;
  for (std::size_t r = 0; r < values.size(); ++r) {
    rows.push_back(
        {std::to_string(r + 1), "item" + std::to_string(r + 1), values[r][0], values[r][1]});
  }
  return testing::GridOfCells({{"code"}, {"name"}, {"qty"}, {"amount"}}, rows);
}

// Whether value is a whole multiple of step, as far as doubles tell.
bool MultipleOf(double value, double step) {
  const double times = value / step;
  return std::abs(times - std::round(times)) < 1e-6;
}

TEST(RoundScale, TicksAtOneTwoOrFiveTimesAPowerOfTenAndHoldsTheValues) {
  const struct {
    double low, high;
    AxisScale expected;
  } exact[] = {
      {0, 12.8, {0, 14, 2, 0}},      {0, 1402.5, {0, 1600, 200, 0}},
      {-35, 120, {-40, 120, 20, 0}}, {0, 0.35, {0, 0.35, 0.05, 2}},
      {0, 0, {0, 1, 0.2, 1}},        {3, 7, {0, 7, 1, 0}},  // bars grow from 0
  };
  for (const auto& c : exact) {
    const AxisScale scale = RoundScale(c.low, c.high);
    EXPECT_EQ(RoundScale(c.low, c.high, 8), scale) << "an eighth unless told";
    EXPECT_NEAR(scale.minimum, c.expected.minimum, 1e-9) << c.high;
    EXPECT_NEAR(scale.maximum, c.expected.maximum, 1e-9) << c.high;
    EXPECT_NEAR(scale.step, c.expected.step, 1e-12) << c.high;
    EXPECT_EQ(scale.decimals, c.expected.decimals) << c.high;
  }

  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::pair<double, double> ranges[] = {
      {0, 1},
      {0, 9.99},
      {0, 10},
      {0, 10.01},
      {-0.004, 0.003},
      {0, 123456789},
      {-1e9, 1},
      {0, 7e-7},
      {0, 5e-324},
      {0, kLargest},
      {-kLargest, kLargest},
      {-inf, inf},
      {nan, nan},
      {0, 1e300},
      {-1e-12, 0},
      // Where the tick past a value rounds to a double below it.
      {0, 999999999999999999999999999999999910.0},
      {-999999999999999999999999999999999910.0, 0},
  };
  for (const auto& [low, high] : ranges) {
    SCOPED_TRACE(::testing::Message() << low << " .. " << high);
    const AxisScale scale = RoundScale(low, high);
    ASSERT_TRUE(std::isfinite(scale.minimum) && std::isfinite(scale.maximum) &&
                std::isfinite(scale.step));
    ASSERT_GT(scale.step, 0);
    const double mantissa = scale.step / std::pow(10.0, std::floor(std::log10(scale.step)));
    EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                std::abs(mantissa - 5) < 1e-9)
        << scale.step;
    // Holds the values, as far as the limit: past it the scale saturates.
    if (!std::isnan(low)) {
      EXPECT_LE(scale.minimum, std::max(std::min(low, 0.0), -kAxisLimit));
    }
    if (!std::isnan(high)) {
      EXPECT_GE(scale.maximum, std::min(std::max(high, 0.0), kAxisLimit));
    }
    EXPECT_LE(scale.minimum, 0);
    EXPECT_GE(scale.maximum, 0);
    EXPECT_TRUE(MultipleOf(scale.minimum, scale.step));
    EXPECT_TRUE(MultipleOf(scale.maximum, scale.step));
    const double steps = scale.maximum / scale.step - scale.minimum / scale.step;
    EXPECT_GE(steps, 1 - 1e-9);
    EXPECT_LE(steps, 10 + 1e-9);
    // The axis figures each tick as the span times its number: every one is finite.
    EXPECT_TRUE(std::isfinite((scale.maximum - scale.minimum) * (steps + 2)))
        << scale.minimum << scale.maximum;
  }
}

// A short axis takes coarser steps, still of 1, 2 or 5 times a power of ten,
// its ends multiples of the step and holding the values.
TEST(RoundScale, FewerPartsGiveCoarserSteps) {
  const struct {
    double low, high;
    int parts;
    AxisScale expected;
  } cases[] = {
      {0, 1400, 8, {0, 1400, 200, 0}},  {0, 1400, 4, {0, 1500, 500, 0}},
      {0, 1400, 2, {0, 2000, 1000, 0}}, {0, 1400, 1, {0, 2000, 2000, 0}},
      {-35, 120, 4, {-50, 150, 50, 0}}, {0, 0.35, 2, {0, 0.4, 0.2, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.low << " .. " << c.high << " in " << c.parts);
    const AxisScale scale = RoundScale(c.low, c.high, c.parts);
    EXPECT_NEAR(scale.minimum, c.expected.minimum, 1e-9);
    EXPECT_NEAR(scale.maximum, c.expected.maximum, 1e-9);
    EXPECT_NEAR(scale.step, c.expected.step, 1e-12);
    EXPECT_EQ(scale.decimals, c.expected.decimals);
  }
}

// The axis figures its ticks from its ends: the tick that stands for zero
// comes out as 0 exactly (never a hair below it, which reads "-0.00"), from
// ends that hold the scale's and are off them by a few units in the last
// place at most; a maximum of 0 stays 0.
TEST(AxisEnds, TheTickAtZeroIsFiguredAsZero) {
  std::vector<std::pair<double, double>> ranges = {
      {-0.01, 0.06}, {-0.12, 0.5}, {-0.03, 0.9},      {-0.004, 0.003},   {-0.35, 0},
      {-0.3, 0},     {-35, 120},   {-2.6e21, 3.3e20}, {-4.4e21, 7.5e21}, {-kLargest, kLargest},
  };
  for (const double power : {1e-7, 1e-2, 1.0, 1e3, 1e14, 1e21, 1e150, 1e300}) {
    for (const double low : {-0.1, -0.3, -1.2, -3.5, -6.1})
      for (const double high : {0.0, 0.6, 0.9, 2.2, 7.5})
        ranges.emplace_back(low * power, high * power);
  }
  int moved = 0;
  for (const auto& [low, high] : ranges) {
    for (const int parts : {8, 4, 2, 1}) {
      SCOPED_TRACE(::testing::Message() << low << " .. " << high << " in " << parts);
      const AxisScale scale = RoundScale(low, high, parts);
      const AxisEnds ends = AxisEndsOf(scale);
      EXPECT_LE(ends.minimum, scale.minimum);
      EXPECT_GE(ends.maximum, scale.maximum);
      EXPECT_LE(scale.minimum - ends.minimum, std::abs(scale.minimum) * 1e-14);
      EXPECT_LE(ends.maximum - scale.maximum, std::abs(scale.maximum) * 1e-14);
      moved += ends.minimum != scale.minimum || ends.maximum != scale.maximum ? 1 : 0;
      const int ticks = TickCount(scale);
      for (int tick = 0; tick < ticks; ++tick) {
        const double multiple = scale.minimum + tick * scale.step;
        const double figured = FiguredTick(ends, ticks, tick);
        if (std::abs(multiple) < scale.step / 2) {
          EXPECT_EQ(figured, 0.0) << tick;
          EXPECT_FALSE(std::signbit(figured)) << tick;
        } else {
          EXPECT_NEAR(figured, multiple, scale.step * 1e-9) << tick;
        }
      }
    }
  }
  // The scale's own ends would figure some of these a hair off zero.
  EXPECT_GT(moved, 0);
}

// Amounts near the largest number (only a report made by hand holds them):
// the axis once spanned more than any number holds, read "inf" and "nan" and
// drew no bar. It saturates; a bar past its end reaches the end.
TEST(ChartPage, AmountsNearTheLargestNumberSaturateTheScale) {
  const SalesGrid grid =
      Grid({{"1", "1.7e308"}, {"2", "-1.7e308"}, {"3", "5e305"}, {"4", "-12"}, {"5", "1e307"}});
  const ChartData bars = ChartPage(grid, 1, kColumns, 1);
  EXPECT_EQ(bars.scale.minimum, -kAxisLimit);
  EXPECT_EQ(bars.scale.maximum, kAxisLimit);
  EXPECT_EQ(bars.values, (std::vector<double>{kAxisLimit, -kAxisLimit, 5e305, -12, kAxisLimit}));
  const double ticks = (bars.scale.maximum - bars.scale.minimum) / bars.scale.step + 1;
  EXPECT_TRUE(std::isfinite((bars.scale.maximum - bars.scale.minimum) * ticks));
  // Values within the limit keep their own scale.
  EXPECT_EQ(ChartPage(grid, 1, kColumns, 0).scale, RoundScale(0, 5));
}

TEST(ChartPage, EveryPageHasTheScaleOfTheWholeColumn) {
  std::vector<std::array<std::string, 2>> values;
  for (int r = 1; r <= 120; ++r)
    values.push_back({std::to_string(r), std::to_string(r == 110 ? -30 : 1)});
  const SalesGrid grid = Grid(values);
  const AxisScale quantities = ChartPage(grid, 1, kColumns, 0).scale;
  EXPECT_GE(quantities.maximum, 120);  // the largest stands on page 3
  EXPECT_EQ(quantities.minimum, 0);
  const AxisScale amounts = ChartPage(grid, 1, kColumns, 1).scale;
  EXPECT_LE(amounts.minimum, -30);  // so does the one below 0
  for (const int page : {2, 3}) {
    EXPECT_EQ(ChartPage(grid, page, kColumns, 0).scale, quantities) << page;
    EXPECT_EQ(ChartPage(grid, page, kColumns, 1).scale, amounts) << page;
  }
  EXPECT_EQ(ChartPage(grid, 3, kColumns, 1).chart, 1);
}

TEST(ChartValues, AValueThatIsNoFiniteNumberChartsAsZeroAlikeInBarsAndPies) {
  // 1e999 reads as infinite; the rest of its row stays in both charts.
  const SalesGrid grid = Grid({{"1", "1e999"}, {"2", "-1e999"}, {"3", "abc"}, {"4", "40"}});
  for (const char* text : {"1e999", "-1e999", "abc", ""})
    EXPECT_EQ(ChartValue(text), 0) << text;
  const ChartData bars = ChartPage(grid, 1, kColumns, 1);
  EXPECT_EQ(bars.values, (std::vector<double>{0, 0, 0, 40}));
  EXPECT_TRUE(std::isfinite(bars.scale.maximum));
  const TopTenPies pies = StageTopTenPies(grid, kColumns, "other");
  EXPECT_EQ(pies.charts[0].size(), 4u);
  EXPECT_EQ(pies.charts[1].values, (std::vector<double>{40, 0, 0, 0}));
}

TEST(ChartValues, TheOthersSliceAndTheSharesStayFinite) {
  // Fifteen rows near the largest number: the sum of the five smallest
  // would overflow.
  const SalesGrid grid = Grid(std::vector<std::array<std::string, 2>>(15, {"1", "1.7e308"}));
  const TopTenPies pies = StageTopTenPies(grid, kColumns, "other");
  ASSERT_TRUE(pies.cut);
  const ChartData& amounts = pies.charts[1];
  ASSERT_EQ(amounts.size(), 11u);
  EXPECT_EQ(amounts.labels[10], "other");
  EXPECT_EQ(amounts.values[10], kLargest);
  double total = 0;
  for (const double share : PieShares(amounts)) {
    ASSERT_TRUE(std::isfinite(share));
    total += share;
  }
  EXPECT_NEAR(total, 1, 1e-9);
  for (const std::string& entry : PieLegend(amounts)) {
    EXPECT_EQ(entry.find("inf"), std::string::npos) << entry;
    EXPECT_EQ(entry.find("nan"), std::string::npos) << entry;
  }
}

TEST(TopTenPies, ARowWithANegativeValueIsLeftOutOfBothPies) {
  // Row 2 is a minus department: a quantity but a negative amount; row 3
  // the other way round. Row 4 sold nothing.
  const SalesGrid grid = Grid({{"5", "50"}, {"2", "-20"}, {"-1", "10"}, {"0", "0"}, {"1", "5"}});
  const TopTenPies pies = StageTopTenPies(grid, kColumns, "other");
  EXPECT_FALSE(pies.cut);
  for (const ChartData& pie : pies.charts) {
    EXPECT_EQ(pie.labels, (std::vector<std::string>{"item1", "item5", "item4"})) << pie.chart;
  }
  EXPECT_EQ(pies.charts[0].valueCaption, "qty");
  EXPECT_EQ(pies.charts[1].values, (std::vector<double>{50, 5, 0}));
}

TEST(PieLegend, NamesEachSliceWithItsValueAndShare) {
  const SalesGrid grid =
      testing::GridOfCells({{"code"}, {"name"}, {"qty"}, {"amount"}},
                           {{"1", tool::FixedText("食品            "), "1.500", "123.45"},
                            {"2", "Drinks", "0.500", "41.15"},
                            {"3", "Empty", "0.000", "0.00"}});
  const TopTenPies pies = StageTopTenPies(grid, kColumns, "other");
  EXPECT_EQ(PieLegend(pies.charts[0]),
            (std::vector<std::string>{tool::FixedText("食品  1.500 (75.0%)"),
                                      "Drinks  0.500 (25.0%)", "Empty  0.000 (0.0%)"}));
  EXPECT_EQ(PieLegend(pies.charts[1])[1], "Drinks  41.15 (25.0%)");

  // The others slice carries the sum with the decimals of the rows.
  std::vector<std::array<std::string, 2>> values;
  for (int r = 1; r <= 12; ++r)
    values.push_back({std::to_string(r), std::to_string(r) + ".25"});
  const TopTenPies cut = StageTopTenPies(Grid(values), kColumns, "other");
  const std::vector<std::string> legend = PieLegend(cut.charts[1]);
  ASSERT_EQ(legend.size(), 11u);
  EXPECT_EQ(legend[0], "item12  12.25 (15.1%)");
  EXPECT_EQ(legend[10], "other  3.50 (4.3%)");
}

}  // namespace
}  // namespace tallyview
