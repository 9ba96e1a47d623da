// The journal viewer on the smallest screen: 800 x 600 pixels shown at 1.5
// times the size (this program's environment), where it is cut to the
// screen and its client area scrolls.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "rollkeep/core/testing/journal_files.h"
#include "rollkeep/screens/open_form.h"
#include "rollkeep/screens/rollkeep_form.h"
#include "rollkeep/screens/testing/screen_test.h"
#include "tool_common/qt/focus_shown.h"
#include "tool_common/qt/testing/keys.h"
#include "tool_common/qt/testing/shown_in_window.h"

namespace rollkeep {
namespace {

using testing::Entry;

class ViewerOnTheSmallestScreenTest : public testing::WindowTest {
 protected:
  // The viewer, from the start window's PC source, showing a page of the
  // journal longer than the room.
  RollkeepForm* ShowAPage() {
    suite.app.WriteRaw("DATA/Rollkeep/2403.LNK",
                       testing::Records({Entry(2024, 3, 30, 10, 0, 1, 40)}));
    navigator.Start();
    auto* start = dynamic_cast<OpenForm*>(navigator.current());
    if (!start)
      return nullptr;
    QTest::mouseClick(start->sourceLabel(2), Qt::LeftButton, {}, QPoint(5, 5));
    auto* viewer = dynamic_cast<RollkeepForm*>(navigator.current());
    if (!viewer || !tool::testing::MakeActive(*viewer))
      return nullptr;
    viewer->dateBox(0)->setText(QStringLiteral("2024/03/30"));
    viewer->dateBox(1)->setText(QStringLiteral("2024/03/30"));
    QTest::mouseClick(viewer->viewButton(), Qt::LeftButton);
    return viewer;
  }
};

// Tab from the viewer's first control: every text of it comes whole into
// view at some stop, and the journal's page, focused, shows from its start
// as much as the room holds, and its end at the end of its own scrolling,
// so that it is read by the keyboard.
TEST_F(ViewerOnTheSmallestScreenTest, TabBringsEveryTextAndThePagesStartIntoView) {
  tool::ShowTheFocusAlways();
  RollkeepForm* viewer = ShowAPage();
  ASSERT_TRUE(viewer);
  auto* area = qobject_cast<QAbstractScrollArea*>(viewer->centralWidget());
  ASSERT_TRUE(area) << "cut to the screen";
  const QPlainTextEdit& page = *viewer->pageText();
  ASSERT_GT(page.document()->lineCount(), 30);
  ASSERT_GT(page.height(), area->viewport()->height());

  const QString model = QStringLiteral("QR-M910");
  const std::vector<tool::testing::ReadPart> texts =
      tool::testing::LabelTexts(*viewer->client(), {model});
  ASSERT_GE(texts.size(), 6u);
  EXPECT_EQ(tool::testing::NeverShownByTab(texts), "");

  ASSERT_TRUE(tool::testing::TabTo(page));
  const QRect room = tool::testing::ShownRoom(*viewer);
  const QRect place(page.mapTo(viewer, QPoint(0, 0)), page.size());
  EXPECT_TRUE(room.contains(place.topLeft())) << "its start";
  EXPECT_TRUE(room.contains(place.topRight())) << "its whole width";
  EXPECT_EQ((room & place).height(), room.height() - tool::kFocusRingWidth)
      << "as much as the room holds, the ring above it";

  // At the page's own end, its last lines.
  ASSERT_TRUE(tool::testing::TypeKey(Qt::Key_End));
  ASSERT_EQ(page.verticalScrollBar()->value(), page.verticalScrollBar()->maximum());
  const QRect atEnd(page.mapTo(viewer, QPoint(0, 0)), page.size());
  EXPECT_TRUE(room.contains(atEnd.bottomLeft()));
  EXPECT_TRUE(room.contains(atEnd.bottomRight()));
}

}  // namespace
}  // namespace rollkeep
