// The legend of a chart fitted to the chart's room on a bare Qt chart, as the
// viewer's charts lay theirs out: beside a pie, below it, its names
// shortened, and a bar chart's one entry in a smaller font.
#include "tallyview/screens/chart_legend.h"

#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>
#include <string>

#include "tallyview/core/testing/chart_samples.h"
#include "tallyview/screens/chart_text.h"
#include "tool_common/fixed_text.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_fonts.h"

namespace tallyview {
namespace {

ChartData ShortPie() {
  ChartData data;
  data.labels = {"07:00", "08:00", "09:00"};
  data.values = {12, 3, 5};
  return data;
}

class ChartLegendTest : public ::testing::Test {
 protected:
  ChartLegendTest() { view_.setAttribute(Qt::WA_DontShowOnScreen); }

  // A chart of size pixels in the viewer's chart font, shown.
  QChart& NewChart(QSize size) {
    auto* chart = new QChart();
    chart->setFont(tool::DesignFont(tool::DesignFace::kProportionalGothic, 9));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    view_.setChart(chart);
    view_.resize(size);
    view_.show();
    chart->resize(size);
    return *chart;
  }

  // A pie of data, its slices labelled by its legend, the legend fitted.
  QChart& FittedPie(const ChartData& data, QSize size) {
    QChart& chart = NewChart(size);
    legend_ = PieLegend(data);
    auto* series = new QPieSeries();
    const std::vector<double> shares = PieShares(data);
    for (int i = 0; i < static_cast<int>(data.size()); ++i)
      series->append(legend_.Label(i), shares[static_cast<std::size_t>(i)]);
    chart.addSeries(series);
    legend_.Fit(chart);
    return chart;
  }

  // The slices' labels, each as it draws, shortened or not.
  static std::vector<QString> SliceLabels(const QChart& chart) {
    std::vector<QString> labels;
    for (const QPieSlice* slice : qobject_cast<QPieSeries*>(chart.series().first())->slices())
      labels.push_back(DrawnChartText(slice->label()));
    return labels;
  }

  std::vector<QString> WholeLabels(int slices) const {
    std::vector<QString> labels;
    for (int i = 0; i < slices; ++i)
      labels.push_back(legend_.Label(i));
    return labels;
  }

  QChartView view_;
  PieLegend legend_;
};

constexpr QChar kEllipsis(0x2026);

// Where there is room beside the pie, the legend stands there, every name
// whole: a few short entries in the chart's own font, eleven of the longest
// in a smaller one.
TEST_F(ChartLegendTest, APieLegendStandsBesideThePieWhereItHasRoom) {
  for (const ChartData& data : {ShortPie(), testing::PieOfLongNames()}) {
    SCOPED_TRACE(data.size());
    QChart& chart = FittedPie(data, {800, 400});
    EXPECT_TRUE(chart.legend()->isAttachedToChart());
    EXPECT_EQ(chart.legend()->alignment(), Qt::AlignRight);
    const int pixels = chart.legend()->font().pixelSize();
    if (data.size() == 3)
      EXPECT_EQ(pixels, chart.font().pixelSize());
    else
      EXPECT_TRUE(pixels > kSmallestChartTextPixels && pixels < chart.font().pixelSize()) << pixels;
    EXPECT_TRUE(ShowsEveryLegendEntry(chart));
    EXPECT_EQ(SliceLabels(chart), WholeLabels(static_cast<int>(data.size())));
  }
}

// A legend with no room beside the pie goes below it, in as many columns as
// the width holds, every name whole; the pie keeps the room above it.
TEST_F(ChartLegendTest, APieLegendWithNoRoomBesideThePieGoesBelowItNamesWhole) {
  for (const QSize size : {QSize(600, 400), QSize(500, 500)}) {
    SCOPED_TRACE(size.width());
    QChart& chart = FittedPie(testing::PieOfLongNames(), size);
    QLegend& legend = *chart.legend();
    EXPECT_FALSE(legend.isAttachedToChart());
    EXPECT_EQ(legend.alignment(), Qt::AlignLeft);
    EXPECT_GE(legend.font().pixelSize(), kSmallestChartTextPixels);
    EXPECT_TRUE(ShowsEveryLegendEntry(chart));
    EXPECT_EQ(SliceLabels(chart), WholeLabels(11));
    EXPECT_LE(chart.plotArea().bottom(), legend.geometry().top() + 1);
  }
}

// Below the pie, the legend takes no more height than its rows need, but
// keeps as many rows as it has at its full height (half the chart's): with
// one row fewer, eleven entries would take a column more than the width
// holds.
TEST_F(ChartLegendTest, APieLegendBelowThePieKeepsItsRowsWhereItTakesLessHeight) {
  ChartData data;
  data.valueCaption = tool::FixedText("数量");
  for (int i = 1; i <= 11; ++i) {
    data.labels.push_back("PLU" + std::to_string(100 + i));
    data.values.push_back(1300 - i);
  }
  data.decimals = 2;
  for (const QSize size : {QSize(500, 163), QSize(560, 150), QSize(600, 163)}) {
    SCOPED_TRACE(size.width());
    QChart& chart = FittedPie(data, size);
    QLegend& legend = *chart.legend();
    EXPECT_FALSE(legend.isAttachedToChart());
    EXPECT_TRUE(ShowsEveryLegendEntry(chart));
    EXPECT_EQ(SliceLabels(chart), WholeLabels(11));
    EXPECT_LE(legend.geometry().height(), size.height() / 2);
    EXPECT_LE(chart.plotArea().bottom(), legend.geometry().top() + 1);
  }
}

// The least height at which a chart shows every entry with its name whole:
// the legend fitted there shows them all whole, a pixel lower it does not;
// a chart that is high enough keeps its height, and one too narrow for an
// entry at any height too.
TEST_F(ChartLegendTest, ThePiesLeastHeightIsTheLeastThatShowsEveryNameWhole) {
  QChart& chart = FittedPie(testing::PieOfLongNames(), {500, 100});
  const auto wholeAt = [&](int height) {
    chart.resize(500, height);
    legend_.Fit(chart);
    return ShowsEveryLegendEntry(chart) && SliceLabels(chart) == WholeLabels(11);
  };
  const int least = legend_.LeastHeight(chart, 500, 100);
  EXPECT_EQ(chart.size(), QSizeF(500, 100)) << "left at its size";
  ASSERT_GT(least, 100);
  EXPECT_LT(least, kTallestChartPixels);
  EXPECT_TRUE(wholeAt(least));
  EXPECT_FALSE(wholeAt(least - 1));
  EXPECT_EQ(legend_.LeastHeight(chart, 500, least + 50), least + 50);
  EXPECT_EQ(legend_.LeastHeight(chart, 150, 100), 100);
}

// Only where below in the smallest font has no room either are the names
// shortened, marked "…", as little as lets every entry show; the figures
// stay whole.
TEST_F(ChartLegendTest, APieLegendShortensItsNamesOnlyWhereNothingElseLetsItShow) {
  QChart& chart = FittedPie(testing::PieOfLongNames(), {400, 400});
  EXPECT_FALSE(chart.legend()->isAttachedToChart());
  EXPECT_EQ(chart.legend()->font().pixelSize(), kSmallestChartTextPixels);
  EXPECT_TRUE(ShowsEveryLegendEntry(chart));
  const ChartData data = testing::PieOfLongNames();
  const std::vector<PieLegendEntry> entries = PieLegendEntries(data);
  const std::vector<QString> labels = SliceLabels(chart);
  ASSERT_EQ(labels.size(), entries.size());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const QString name = tool::FromCp932(entries[i].name);
    const QString figures = tool::FromCp932(entries[i].figures);
    ASSERT_TRUE(labels[i].endsWith(figures)) << labels[i].toStdString();
    const QString shown = labels[i].chopped(figures.size());
    ASSERT_TRUE(shown.endsWith(kEllipsis)) << shown.toStdString();
    EXPECT_TRUE(name.startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_GT(shown.size(), 4) << shown.toStdString();
  }
}

// Where even shortened names leave an entry out, the legend stays beside
// the pie in the smallest font, its names whole, and the check says that
// not every entry shows (the chart then does not print).
TEST_F(ChartLegendTest, APieLegendWithNoRoomAtAllIsToldByTheCheck) {
  QChart& chart = FittedPie(testing::PieOfLongNames(), {300, 100});
  EXPECT_TRUE(chart.legend()->isAttachedToChart());
  EXPECT_EQ(chart.legend()->alignment(), Qt::AlignRight);
  EXPECT_EQ(chart.legend()->font().pixelSize(), kSmallestChartTextPixels);
  EXPECT_EQ(SliceLabels(chart), WholeLabels(11));
  EXPECT_FALSE(ShowsEveryLegendEntry(chart));
}

// The check fails for an entry that is not drawn whole within the legend
// and the chart: hidden, or moved out of the chart.
TEST_F(ChartLegendTest, TheCheckFailsForAnEntryHiddenOrOutsideTheChart) {
  const std::vector<std::pair<const char*, void (*)(QGraphicsItem&)>> changes = {
      {"drawn", [](QGraphicsItem&) {}},
      {"hidden", [](QGraphicsItem& text) { text.setVisible(false); }},
      {"outside the chart", [](QGraphicsItem& text) { text.moveBy(0, 1000); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    QChart& chart = FittedPie(ShortPie(), {800, 400});
    const std::vector<const QGraphicsItem*> texts = LegendTextItems(*chart.legend());
    ASSERT_EQ(texts.size(), 3u);
    change(*const_cast<QGraphicsItem*>(texts[1]));
    EXPECT_EQ(ShowsEveryLegendEntry(chart), std::string(what) == "drawn");
  }
}

// A bar chart's one entry keeps the chart's font where it has room, and
// takes a smaller one where it has not, until it shows.
TEST_F(ChartLegendTest, ABarLegendTakesASmallerFontOnlyWhereItHasNoRoom) {
  for (const int width : {800, 130}) {
    SCOPED_TRACE(width);
    QChart& chart = NewChart({width, 300});
    auto* set = new QBarSet(QString::fromUtf8("金額（税込）の合計"));
    set->append(1);
    auto* series = new QBarSeries();
    series->append(set);
    chart.addSeries(series);
    chart.legend()->setAlignment(Qt::AlignTop);
    FitBarLegend(chart);
    EXPECT_TRUE(ShowsEveryLegendEntry(chart));
    if (width == 800)
      EXPECT_EQ(chart.legend()->font().pixelSize(), chart.font().pixelSize());
    else
      EXPECT_LT(chart.legend()->font().pixelSize(), chart.font().pixelSize());
  }
}

}  // namespace
}  // namespace tallyview
