// The viewer on the smallest screen: 800 x 600 pixels shown at 1.5 times the
// size (this program's environment), 533 x 400 of room, less than its
// controls need. It opens on the screen, cut to it, its client area
// scrolling so that Tab brings each control into view, the grid's current
// cell follows the keys and every text of the charts comes into view by the
// keyboard.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tallyview/core/chart_data.h"
#include "tallyview/screens/chart_legend.h"
#include "tallyview/screens/testing/report_viewer_test.h"
#include "tallyview/screens/testing/scene_texts.h"
#include "tallyview/screens/testing/stored_reading.h"
#include "tallyview/screens/viewer.h"
#include "tool_common/qt/focus_shown.h"
#include "tool_common/qt/testing/focus_drawn.h"
#include "tool_common/qt/testing/keys.h"
#include "tool_common/qt/testing/shown_in_window.h"
#include "tool_common/qt/testing/whole_text_check.h"

namespace tallyview {
namespace {

// Each legend entry of a pie as the viewer's logic stages it, name and
// figures whole, and the text the legend draws it in: null where it draws
// none, or only a shortened or hidden one, or one its legend cuts off.
struct LegendEntry {
  int chart;
  QString label;
  const QGraphicsItem* drawn;
};

std::vector<LegendEntry> LegendEntriesOf(Viewer& viewer) {
  std::vector<LegendEntry> entries;
  for (const int c : {0, 1}) {
    const QChart& chart = *viewer.chart(c)->view()->chart();
    // What of the legend shows within the chart, a pixel of rounding allowed.
    const QRectF legend =
        chart.legend()->sceneBoundingRect().intersected(chart.sceneBoundingRect());
    const std::vector<const QGraphicsItem*> texts = LegendTextItems(*chart.legend());
    const ChartData& pie = viewer.logic().charts()[c];
    const PieLegend wholeLabels(pie);
    for (int e = 0; e < static_cast<int>(pie.size()); ++e) {
      const QString label = wholeLabels.Label(e);
      const QGraphicsItem* drawn = nullptr;
      for (const QGraphicsItem* text : texts) {
        const auto* rich = dynamic_cast<const QGraphicsTextItem*>(text);
        if (rich && rich->isVisible() && rich->toPlainText() == label &&
            legend.adjusted(-1, -1, 1, 1).contains(rich->sceneBoundingRect()))
          drawn = text;
      }
      entries.push_back({c, label, drawn});
    }
  }
  return entries;
}

// Whether a place in a chart's scene shows whole in the chart's view and in
// what of the client area shows.
::testing::AssertionResult ShownInChart(Viewer& viewer, int chart, const QRectF& scenePlace) {
  const QChartView& view = *viewer.chart(chart)->view();
  return tool::testing::ShownWholeIn(view, view.mapFromScene(scenePlace).boundingRect());
}

class ViewerOnTheSmallestScreenTest : public testing::ReportViewerTest {
 protected:
  ViewerOnTheSmallestScreenTest() { ChooseAReadingOfManyPlus(); }

  // The part of the window's central widget that the control takes.
  static QRect ShownPart(const QWidget& control) {
    const auto& window = static_cast<const QMainWindow&>(*control.window());
    const QRect place(control.mapTo(&window, QPoint(0, 0)), control.size());
    return place.intersected(window.centralWidget()->geometry());
  }

  // The client area's scroll area (the window is cut to the screen).
  static QAbstractScrollArea* ClientScroll(const Viewer& viewer) {
    return qobject_cast<QAbstractScrollArea*>(viewer.centralWidget());
  }

  // Whether the grid's current cell shows: whole in the grid and in what of
  // the client area shows.
  static ::testing::AssertionResult CurrentCellShown(const Viewer& viewer) {
    const QTableView& grid = *viewer.grid();
    const QModelIndex current = grid.currentIndex();
    if (!current.isValid())
      return ::testing::AssertionFailure() << "no current cell";
    return tool::testing::ShownWholeIn(grid, grid.visualRect(current))
           << " (row " << current.row() << " column " << current.column() << ")";
  }

  // With the focus on a chart: look at each place its arrow keys scroll the
  // client area to, row by row from the top left.
  static void LookEverywhereTheArrowsScroll(Viewer& viewer, const std::function<void()>& look) {
    QScrollBar& across = *ClientScroll(viewer)->horizontalScrollBar();
    QScrollBar& down = *ClientScroll(viewer)->verticalScrollBar();
    const auto moved = [](Qt::Key key, const QScrollBar& bar) {
      const int before = bar.value();
      return tool::testing::TypeKey(key) && bar.value() != before;
    };
    while (moved(Qt::Key_Left, across)) {
    }
    while (moved(Qt::Key_Up, down)) {
    }
    do {
      do {
        look();
      } while (moved(Qt::Key_Right, across));
      while (moved(Qt::Key_Left, across)) {
      }
    } while (moved(Qt::Key_Down, down));
  }

  const QRect free_ = QGuiApplication::primaryScreen()->availableGeometry();
};

// A text a chart draws (a number or a name of an axis, an entry of the
// legend, the title), where it stands in the chart's scene.
struct ChartText {
  int chart;
  QString text;
  QRectF scenePlace;
};

std::vector<ChartText> TextsOf(Viewer& viewer) {
  std::vector<ChartText> texts;
  for (const int c : {0, 1}) {
    for (const testing::SceneText& text : testing::SceneTexts(*viewer.chart(c)->view()->scene())) {
      if (!text.text.isEmpty())
        texts.push_back({c, text.text, text.scenePlace});
    }
  }
  return texts;
}

TEST_F(ViewerOnTheSmallestScreenTest, TheViewerFitsTheScreenAndTabBringsEachControlIntoView) {
  ASSERT_EQ(free_.size(), QSize(533, 400));
  Viewer* viewer = ShowViewer(ReportKind::kPlu);
  ASSERT_TRUE(viewer);
  viewer->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
  EXPECT_TRUE(free_.contains(viewer->geometry()));
  EXPECT_GE(viewer->frameGeometry().top(), free_.top()) << "its title bar on the screen";
  // A window manager keeps a window at least its least size: that fits too.
  const QSize frame = viewer->frameGeometry().size() - viewer->geometry().size();
  EXPECT_TRUE(
      QRect(QPoint(), free_.size() - frame).contains(QRect(QPoint(), viewer->minimumSize())))
      << viewer->minimumSize().width() << " x " << viewer->minimumSize().height();

  // The controls at the right stand apart, none over another.
  const std::vector<QWidget*> side = {
      viewer->listButton(),   viewer->graph1Button(), viewer->graph2Button(), viewer->printButton(),
      viewer->exportButton(), viewer->folderButton(), viewer->helpPicture(),  viewer->backButton()};
  for (std::size_t i = 0; i < side.size(); ++i) {
    for (std::size_t j = i + 1; j < side.size(); ++j)
      EXPECT_FALSE(side[i]->geometry().intersects(side[j]->geometry())) << i << " and " << j;
  }

  // The list, then the bar charts: each button Tab reaches stands whole in
  // view, and so does the grid's corner.
  for (QPushButton* view : {viewer->listButton(), viewer->graph1Button()}) {
    if (view->isVisible())
      view->click();
    ASSERT_TRUE(viewer->isActiveWindow());
    const std::vector<QWidget*> round = tool::testing::TabRound();
    ASSERT_GE(round.size(), 6u);
    for (QWidget* control : round) {
      SCOPED_TRACE(control->metaObject()->className() + std::string(" ") +
                   (qobject_cast<QPushButton*>(control)
                        ? qobject_cast<QPushButton*>(control)->text().toStdString()
                        : std::string()));
      ASSERT_TRUE(tool::testing::TabTo(*control));
      if (control == viewer->grid()) {
        EXPECT_TRUE(ShownPart(*control).contains(control->mapTo(viewer, QPoint(4, 4))));
      } else if (qobject_cast<QChartView*>(control) &&
                 control->width() > tool::testing::ShownRoom(*viewer).width()) {
        // A chart wider than the room, to name each bar, shows from its
        // left edge; its arrow keys scroll on to the rest.
        const QRect shown = ShownPart(*control);
        EXPECT_EQ(shown.topLeft(), control->mapTo(viewer, QPoint(0, 0)));
        EXPECT_EQ(shown.height(), control->height());
      } else {
        EXPECT_EQ(ShownPart(*control).size(), control->size());
      }
    }
    EXPECT_NE(std::find(round.begin(), round.end(), viewer->backButton()), round.end())
        << "戻る is among them";
  }
  // The charts take their room in the client area, no slivers.
  for (const int c : {0, 1}) {
    EXPECT_GE(viewer->chart(c)->height(), 120);
    EXPECT_GE(viewer->chart(c)->width(), 300);
  }
}

// The grid is taller than the room the window has: it scrolls its current
// row to its own bottom, below the window's edge, and the client area
// follows the current cell whatever moves it.
TEST_F(ViewerOnTheSmallestScreenTest, TheGridsCurrentCellStaysInViewAsTheKeysMoveIt) {
  Viewer* viewer = ShowViewer(ReportKind::kPlu);
  ASSERT_TRUE(viewer);
  ASSERT_TRUE(tool::testing::MakeActive(*viewer));
  ASSERT_TRUE(ClientScroll(*viewer)) << "cut to the screen";
  ASSERT_TRUE(tool::testing::TabTo(*viewer->grid()));
  ASSERT_GT(ClientScroll(*viewer)->verticalScrollBar()->maximum(), 0) << "the grid passes its edge";
  struct Move {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int times;
  };
  const Move moves[] = {
      {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, 1},
      {"Down", Qt::Key_Down, Qt::NoModifier, 14},
      {"PageDown", Qt::Key_PageDown, Qt::NoModifier, 2},
      {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, 1},
      {"Home", Qt::Key_Home, Qt::NoModifier, 1},
      {"PageUp", Qt::Key_PageUp, Qt::NoModifier, 2},
      {"Right", Qt::Key_Right, Qt::NoModifier, 6},
  };
  for (const Move& move : moves) {
    for (int time = 1; time <= move.times; ++time) {
      SCOPED_TRACE(std::string(move.what) + " " + std::to_string(time));
      ASSERT_TRUE(tool::testing::TypeKey(move.key, move.modifiers));
      EXPECT_TRUE(CurrentCellShown(*viewer));
    }
  }
  // A search: the code typed in the first column takes the cell to its row.
  ASSERT_TRUE(tool::testing::TypeKey(Qt::Key_End, Qt::ControlModifier));
  ASSERT_TRUE(tool::testing::TypeKey(Qt::Key_Home));
  QTest::keyClicks(viewer->grid(), QStringLiteral("64"));
  EXPECT_EQ(viewer->grid()->currentIndex().row(), 63);
  EXPECT_TRUE(CurrentCellShown(*viewer));
}

// Tab stops at each chart, which shows it ringed, in the client area
// scrolled to its left: every number and name of its axes (each bar named),
// every entry of its legend and its title come into view by the keyboard,
// at a Tab stop or where the chart's arrow keys scroll the client area, on
// the bars' first page (前へ disabled) and on the pies alike.
TEST_F(ViewerOnTheSmallestScreenTest, EveryTextOfTheChartsComesIntoViewByTheKeyboard) {
  tool::ShowTheFocusAlways();
  // Beside the PLUs (bars in pages), eight departments: their pies'
  // legends hold every entry in this room.
  std::string departments;
  for (int i = 1; i <= 8; ++i) {
    departments += std::to_string(i) + ",\"部門名称" + std::to_string(i) + "\"," +
                   std::to_string(i) + ".000," + std::to_string(i * 1000) +
                   ".00,12.34,\" ＋部門\"\n";
  }
  testing::StoreReading(suite.path(), "2024/03/15/09_30", testing::kClockOf20240315,
                        {{"DeptX1.csv", departments}});
  struct Case {
    const char* what;
    ReportKind kind;
    QPushButton* (Viewer::*view)() const;
  };
  for (const Case& c : {Case{"the PLUs' bars", ReportKind::kPlu, &Viewer::graph1Button},
                        Case{"the departments' pies", ReportKind::kDept, &Viewer::graph2Button}}) {
    SCOPED_TRACE(c.what);
    Viewer* viewer = ShowViewer(c.kind);
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(tool::testing::MakeActive(*viewer));
    QPushButton* view = (viewer->*c.view)();
    ASSERT_TRUE(tool::testing::TabTo(*view));
    ASSERT_TRUE(tool::testing::TypeKey(Qt::Key_Space));
    // The client area takes the size the charts need, the focus (moved on
    // to the next view's button) in view.
    Settle();
    ASSERT_TRUE(viewer->chart(0)->isVisible());
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused);
    EXPECT_EQ(ShownPart(*focused).size(), focused->size());
    if (view == viewer->graph1Button()) {
      EXPECT_FALSE(viewer->prevPageButton()->isEnabled()) << "the first page";
    }
    for (const int c : {0, 1})
      ASSERT_TRUE(viewer->chart(c)->LegendShowsEveryEntry()) << "chart " << c;
    if (view == viewer->graph1Button()) {
      // Each of the page's fifty bars named, the first and the last too: Qt
      // leaves out a name at the chart's edge that has no room beside its bar.
      for (const int c : {0, 1}) {
        EXPECT_TRUE(viewer->chart(c)->ShowsEveryText()) << "chart " << c;
        const std::vector<std::string> names = viewer->chart(c)->BarNames();
        ASSERT_EQ(names.size(), 50u) << "chart " << c;
        EXPECT_EQ(names.front(), "PLU1") << "chart " << c;
        EXPECT_EQ(names.back(), "PLU50") << "chart " << c;
      }
    }
    const std::vector<ChartText> texts = TextsOf(*viewer);
    // At least the eight entries of each pie's legend and the titles.
    ASSERT_GE(texts.size(), 18u);
    std::vector<bool> seen(texts.size(), false);
    const std::vector<QWidget*> round = tool::testing::TabRound();
    const auto look = [&] {
      for (std::size_t t = 0; t < texts.size(); ++t)
        seen[t] = seen[t] || ShownInChart(*viewer, texts[t].chart, texts[t].scenePlace);
    };
    for (QWidget* stop : round) {
      ASSERT_TRUE(tool::testing::TabTo(*stop));
      look();
      for (const int c : {0, 1}) {
        if (stop == viewer->chart(c)->view())
          LookEverywhereTheArrowsScroll(*viewer, look);
      }
    }
    for (std::size_t t = 0; t < texts.size(); ++t)
      EXPECT_TRUE(seen[t]) << "chart " << texts[t].chart << ": " << texts[t].text.toStdString();

    // The charts stand in the grid's place in the Tab order, before the
    // buttons at the right.
    const auto after = [&round](const QWidget* control) -> QWidget* {
      const auto at = std::find(round.begin(), round.end(), control);
      return at == round.end() ? nullptr : at + 1 == round.end() ? round.front() : *(at + 1);
    };
    EXPECT_EQ(after(viewer->chart(0)->view()), viewer->chart(1)->view());
    EXPECT_EQ(after(viewer->chart(1)->view()), viewer->listButton());

    QChartView& chart = *viewer->chart(0)->view();
    ASSERT_TRUE(tool::testing::TabTo(chart));
    EXPECT_TRUE(tool::testing::FocusDrawn(chart));
    for (QScrollBar* bar : {ClientScroll(*viewer)->horizontalScrollBar(),
                            ClientScroll(*viewer)->verticalScrollBar()}) {
      const bool across = bar == ClientScroll(*viewer)->horizontalScrollBar();
      SCOPED_TRACE(across ? "Left and Right" : "Up and Down");
      ASSERT_GT(bar->maximum(), 0) << "the client area scrolls";
      bar->setValue(0);
      ASSERT_TRUE(tool::testing::TypeKey(across ? Qt::Key_Right : Qt::Key_Down));
      EXPECT_GT(bar->value(), 0);
      ASSERT_TRUE(tool::testing::TypeKey(across ? Qt::Key_Left : Qt::Key_Up));
      EXPECT_EQ(bar->value(), 0);
      EXPECT_EQ(QApplication::focusWidget(), &chart);
    }
    viewer->backButton()->click();
    Settle();
  }
}

// The pies of the top ten and 「その他」 of 130 PLUs, and of twelve
// departments: each legend entry, its name and figures, is drawn whole in
// its legend, and comes into view at a stop of Tab or by a chart's arrow
// keys, so that the user reads every one.
TEST_F(ViewerOnTheSmallestScreenTest, EveryLegendEntryOfThePiesIsDrawnWholeAndComesIntoView) {
  tool::ShowTheFocusAlways();
  std::string departments;
  for (int i = 1; i <= 12; ++i) {
    departments += std::to_string(i) + ",\"部門名称" + std::to_string(i) + "\"," +
                   std::to_string(i * 7) + ".000," + std::to_string(i * 123457) +
                   ".89,12.34,\" ＋部門\"\n";
  }
  testing::StoreReading(suite.path(), "2024/03/15/09_30", testing::kClockOf20240315,
                        {{"DeptX1.csv", departments}});
  for (const ReportKind kind : {ReportKind::kPlu, ReportKind::kDept}) {
    SCOPED_TRACE(std::string(ReportKindName(kind)));
    Viewer* viewer = ShowViewer(kind);
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(tool::testing::MakeActive(*viewer));
    Settle();
    const int listHeight = viewer->client()->height();
    ASSERT_TRUE(tool::testing::TabTo(*viewer->graph2Button()));
    ASSERT_TRUE(tool::testing::TypeKey(Qt::Key_Space));
    ASSERT_TRUE(viewer->chart(0)->isVisible());
    const std::vector<LegendEntry> entries = LegendEntriesOf(*viewer);
    ASSERT_EQ(entries.size(), 22u) << "the top ten and the others, twice";
    bool drawnWhole = true;
    for (const LegendEntry& entry : entries) {
      EXPECT_TRUE(entry.drawn) << "chart " << entry.chart << ": " << entry.label.toStdString();
      drawnWhole = drawnWhole && entry.drawn;
    }
    ASSERT_TRUE(drawnWhole);
    EXPECT_EQ(entries[10].label.left(3), QStringLiteral("その他"));

    std::vector<bool> seen(entries.size(), false);
    const auto look = [&] {
      for (std::size_t e = 0; e < entries.size(); ++e)
        seen[e] = seen[e] ||
                  ShownInChart(*viewer, entries[e].chart, entries[e].drawn->sceneBoundingRect());
    };
    for (QWidget* stop : tool::testing::TabRound()) {
      ASSERT_TRUE(tool::testing::TabTo(*stop));
      look();
      for (const int c : {0, 1}) {
        if (stop == viewer->chart(c)->view())
          LookEverywhereTheArrowsScroll(*viewer, look);
      }
    }
    for (std::size_t e = 0; e < entries.size(); ++e) {
      EXPECT_TRUE(seen[e]) << "chart " << entries[e].chart << ": "
                           << entries[e].label.toStdString();
    }
    // The list and the bars keep the client area they had.
    for (QPushButton* view : {viewer->listButton(), viewer->graph1Button()}) {
      view->click();
      Settle();
      EXPECT_EQ(viewer->client()->height(), listHeight);
    }
    viewer->backButton()->click();
    Settle();
  }
}

// The title above the grid or the charts shows whole in each view, the
// charts' longer ones too ("（上位10件）", the page), and Tab brings it into
// view.
TEST_F(ViewerOnTheSmallestScreenTest, EachViewsTitleShowsWholeAndComesIntoViewByTheKeyboard) {
  Viewer* viewer = ShowViewer(ReportKind::kPlu);
  ASSERT_TRUE(viewer);
  ASSERT_TRUE(tool::testing::MakeActive(*viewer));
  for (QPushButton* view : {viewer->graph1Button(), viewer->graph2Button(), viewer->listButton()}) {
    ASSERT_TRUE(tool::testing::TabTo(*view));
    ASSERT_TRUE(tool::testing::TypeKey(Qt::Key_Space));
    const QLabel& title = *viewer->title();
    SCOPED_TRACE(title.text().toStdString());
    EXPECT_EQ(tool::testing::ClippedTexts(*viewer), std::vector<std::string>{});
    bool shown = false;
    for (QWidget* stop : tool::testing::TabRound()) {
      ASSERT_TRUE(tool::testing::TabTo(*stop));
      shown = shown || tool::testing::ShownRoom(*viewer).contains(
                           QRect(title.mapTo(viewer, QPoint(0, 0)), title.size()));
    }
    EXPECT_TRUE(shown);
  }
}

// The mouse works the charts as before: a click leaves the focus and the
// client area where they are (a chart takes the focus by Tab alone), so
// that the second click of a double-click lands on the bar the first did,
// and the double-click recolours the bars.
TEST_F(ViewerOnTheSmallestScreenTest, ADoubleClickOnABarRecoloursItWhereverTheClientAreaStands) {
  navigator.SetColourChooser([](const QColor&) { return QColor(Qt::red); });
  Viewer* viewer = ShowViewer(ReportKind::kPlu);
  ASSERT_TRUE(viewer);
  ASSERT_TRUE(tool::testing::MakeActive(*viewer));
  ASSERT_TRUE(tool::testing::TabTo(*viewer->graph1Button()));
  ASSERT_TRUE(tool::testing::TypeKey(Qt::Key_Space));
  QWidget* focused = QApplication::focusWidget();
  QScrollBar& across = *ClientScroll(*viewer)->horizontalScrollBar();
  ASSERT_GT(across.value(), 0) << "scrolled to the buttons at the right";
  const int scrolled = across.value();
  QChartView& view = *viewer->chart(0)->view();
  auto* bars = qobject_cast<QBarSeries*>(view.chart()->series().value(0));
  ASSERT_TRUE(bars);
  const QBarSet& set = *bars->barSets().value(0);
  // The middle of the first bar that stands in view.
  std::optional<QPoint> target;
  for (int bar = 0; bar < set.count() && !target; ++bar) {
    const QPointF middle = view.chart()->mapToPosition(QPointF(bar, set.at(bar) / 2), bars);
    const QPoint inView = view.mapFromScene(view.chart()->mapToScene(middle));
    if (set.at(bar) > 0 &&
        tool::testing::ShownRoom(*viewer).contains(view.viewport()->mapTo(viewer, inView)))
      target = inView;
  }
  ASSERT_TRUE(target);
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, *target);
  EXPECT_EQ(viewer->chart(0)->SeriesColour(0), QColor(Qt::red));
  EXPECT_EQ(QApplication::focusWidget(), focused);
  EXPECT_EQ(across.value(), scrolled);
}

}  // namespace
}  // namespace tallyview
