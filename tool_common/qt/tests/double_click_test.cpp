// A double-click whose first click opened another window does nothing there.
#include "tool_common/qt/double_click.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

namespace tool {
namespace {

// A window that writes down the mouse events it gets.
class Recorder : public QWidget {
 public:
  std::vector<std::string> events;

 protected:
  bool event(QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        events.push_back("press");
        break;
      case QEvent::MouseButtonRelease:
        events.push_back("release");
        break;
      case QEvent::MouseButtonDblClick:
        events.push_back("double");
        break;
      default:
        break;
    }
    return QWidget::event(event);
  }
};

class DoubleClickTest : public ::testing::Test {
 protected:
  DoubleClickTest() {
    DropDoubleClicksBegunElsewhere();
    for (Recorder* window : {&first, &second})
      window->resize(200, 100);
  }

  Recorder first;
  Recorder second;
};

// As Qt hands a double-click to the widgets: press, release, double-click,
// release.
TEST_F(DoubleClickTest, ADoubleClickInOneWindowReachesIt) {
  first.show();
  QTest::mouseClick(&first, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseDClick(&first, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseRelease(&first, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(first.events, (std::vector<std::string>{"press", "release", "double", "release"}));
}

TEST_F(DoubleClickTest, TheSecondClickOnTheWindowTheFirstOpenedIsDropped) {
  first.show();
  QTest::mousePress(&first, Qt::LeftButton, {}, QPoint(10, 10));
  first.hide();
  second.show();
  QTest::mouseDClick(&second, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseRelease(&second, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_TRUE(second.events.empty());
  // The next click there is the user's own.
  QTest::mouseClick(&second, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(second.events, (std::vector<std::string>{"press", "release"}));
}

}  // namespace
}  // namespace tool
