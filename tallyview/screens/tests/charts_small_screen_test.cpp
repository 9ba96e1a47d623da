// The viewer's charts on a small screen: 1024 x 768 pixels shown at 1.5
// times the size (this program's environment). The value axes show their
// numbers whole, as at the normal size, and the pies' legends every entry.
#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QValueAxis>
#include <set>
#include <vector>

#include "tallyview/core/chart_data.h"
#include "tallyview/screens/chart_legend.h"
#include "tallyview/screens/testing/report_viewer_test.h"
#include "tallyview/screens/testing/scene_texts.h"
#include "tallyview/screens/viewer.h"

namespace tallyview {
namespace {

class ChartsOnASmallScreenTest : public testing::ReportViewerTest {
 protected:
  ChartsOnASmallScreenTest() { ChooseAReadingOfManyPlus(); }
};

// The texts the chart draws.
std::set<QString> DrawnTexts(const SalesChart& chart) {
  std::set<QString> texts;
  for (const testing::SceneText& text : testing::SceneTexts(*chart.view()->scene()))
    texts.insert(text.text);
  return texts;
}

TEST_F(ChartsOnASmallScreenTest, TheValueAxesShowTheirNumbersWhole) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(683, 512));
  Viewer* viewer = ShowViewer(ReportKind::kPlu);
  ASSERT_TRUE(viewer);
  viewer->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
  QTest::mouseClick(viewer->graph1Button(), Qt::LeftButton);
  for (const int c : {0, 1}) {
    SCOPED_TRACE(c == 0 ? "the quantities" : "the amounts");
    const SalesChart& chart = *viewer->chart(c);
    const QValueAxis* axis = nullptr;
    for (QAbstractAxis* each : chart.view()->chart()->axes(Qt::Vertical))
      axis = axis ? axis : qobject_cast<QValueAxis*>(each);
    ASSERT_TRUE(axis);
    ASSERT_GE(axis->tickCount(), 2);
    const std::set<QString> drawn = DrawnTexts(chart);
    const double step = (axis->max() - axis->min()) / (axis->tickCount() - 1);
    for (int tick = 0; tick < axis->tickCount(); ++tick) {
      const QString number =
          QString::asprintf(axis->labelFormat().toLatin1().constData(), axis->min() + tick * step);
      EXPECT_TRUE(drawn.contains(number)) << number.toStdString();
    }
    for (const QString& text : drawn)
      EXPECT_FALSE(text.contains(QChar(0x2026)) || text.contains(QStringLiteral("...")))
          << text.toStdString();
    // The bars stand within the axis, its ends still on the step.
    const auto* bars = qobject_cast<QBarSeries*>(chart.view()->chart()->series().value(0));
    ASSERT_TRUE(bars);
    for (int bar = 0; bar < bars->barSets().value(0)->count(); ++bar) {
      EXPECT_GE(bars->barSets().value(0)->at(bar), axis->min());
      EXPECT_LE(bars->barSets().value(0)->at(bar), axis->max());
    }
  }
}

// Each entry of both pies' legends, the top ten PLUs and 「その他」, is drawn
// whole, its name too.
TEST_F(ChartsOnASmallScreenTest, ThePiesLegendsShowEveryEntryWhole) {
  Viewer* viewer = ShowViewer(ReportKind::kPlu);
  ASSERT_TRUE(viewer);
  viewer->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
  QTest::mouseClick(viewer->graph2Button(), Qt::LeftButton);
  for (const int c : {0, 1}) {
    SCOPED_TRACE(c == 0 ? "the quantities" : "the amounts");
    const SalesChart& chart = *viewer->chart(c);
    EXPECT_TRUE(chart.LegendShowsEveryEntry());
    const std::set<QString> drawn = DrawnTexts(chart);
    const ChartData& pie = viewer->logic().charts()[c];
    ASSERT_EQ(pie.size(), 11u);
    const PieLegend legend(pie);
    for (int e = 0; e < static_cast<int>(pie.size()); ++e) {
      const QString label = legend.Label(e);
      EXPECT_TRUE(drawn.contains(label)) << label.toStdString();
    }
  }
}

}  // namespace
}  // namespace tallyview
