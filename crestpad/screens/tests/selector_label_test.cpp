// A selector label is pressed as a button is: by a left click released over
// it, and by space, Return or Enter while it has the focus.
#include "crestpad/screens/selector_label.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

namespace crestpad {
namespace {

class SelectorLabelTest : public ::testing::Test {
 protected:
  SelectorLabelTest() {
    label_->OnPress([this] { ++presses_; });
    label_->MakeTabStop();
    label_->move(20, 20);
    window_.resize(200, 100);
    window_.show();
    window_.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    label_->setFocus();
  }

  QWidget window_;
  SelectorLabel* label_ = new SelectorLabel(QStringLiteral("テキスト１"), &window_);
  int presses_ = 0;
};

TEST_F(SelectorLabelTest, AClickPressesItOnlyWhenReleasedOverIt) {
  const QPoint inside = label_->rect().center();
  QTest::mousePress(label_, Qt::LeftButton, {}, inside);
  QTest::mouseRelease(label_, Qt::LeftButton, {}, label_->rect().bottomRight() + QPoint(5, 5));
  EXPECT_EQ(presses_, 0) << "taken off the label before the release";
  QTest::mouseClick(label_, Qt::LeftButton, {}, inside);
  EXPECT_EQ(presses_, 1);
  QTest::mouseClick(label_, Qt::RightButton, {}, inside);
  EXPECT_EQ(presses_, 1) << "a right click is no press";
}

TEST_F(SelectorLabelTest, SpaceReturnAndEnterPressItOnceEachHeldWithNoModifier) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool repeat;
    int presses;
  };
  const Case cases[] = {
      {Qt::Key_Space, {}, false, 1},
      {Qt::Key_Return, {}, false, 1},
      {Qt::Key_Enter, Qt::KeypadModifier, false, 1},
      {Qt::Key_Space, {}, true, 0},
      {Qt::Key_Return, Qt::ControlModifier, false, 0},
      {Qt::Key_Space, Qt::AltModifier, false, 0},
      {Qt::Key_A, {}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
    ASSERT_TRUE(label_->hasFocus());
    presses_ = 0;
    // A repeat is what a key held down sends after its first press.
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString(), c.repeat);
    QApplication::sendEvent(label_, &press);
    EXPECT_EQ(presses_, c.presses);
  }
}

}  // namespace
}  // namespace crestpad
