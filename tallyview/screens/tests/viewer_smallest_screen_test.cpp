// The viewer on the smallest screen: 800 x 600 pixels shown at 1.5 times the
// size (this program's environment), 533 x 400 of room, less than its
// controls need. It opens on the screen, cut to it, its client area
// scrolling so that Tab brings each control into view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "tallyview/screens/testing/report_viewer_test.h"
#include "tallyview/screens/viewer.h"
#include "tool_common/qt/testing/keys.h"

namespace tallyview {
namespace {

class ViewerOnTheSmallestScreenTest : public testing::ReportViewerTest {
 protected:
  ViewerOnTheSmallestScreenTest() { ChooseAReadingOfManyPlus(); }

  // The part of the window's central widget that the control takes.
  static QRect ShownPart(const QWidget& control) {
    const auto& window = static_cast<const QMainWindow&>(*control.window());
    const QRect place(control.mapTo(&window, QPoint(0, 0)), control.size());
    return place.intersected(window.centralWidget()->geometry());
  }

  const QRect free_ = QGuiApplication::primaryScreen()->availableGeometry();
};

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
      if (control == viewer->grid())
        EXPECT_TRUE(ShownPart(*control).contains(control->mapTo(viewer, QPoint(4, 4))));
      else
        EXPECT_EQ(ShownPart(*control).size(), control->size());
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

}  // namespace
}  // namespace tallyview
