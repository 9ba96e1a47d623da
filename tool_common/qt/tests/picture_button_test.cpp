// A picture button is a control: Tab reaches it, a click presses it and
// leaves the focus where it was, space presses it, and it shows lit while it
// has the focus or the pointer is over it.
#include "tool_common/qt/picture_button.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "tool_common/qt/testing/keys.h"

namespace tool {
namespace {

TEST(PictureButton, IsAControlThatAClickLeavesTheFocusWith) {
  QWidget window;
  auto* box = new QLineEdit(&window);
  auto* button = new PictureButton(&window);
  button->setGeometry(0, 40, 25, 25);
  QPixmap picture(25, 25);
  picture.fill(Qt::white);
  button->SetPicture(picture);
  int presses = 0;
  QObject::connect(button, &PictureButton::clicked, [&presses] { ++presses; });
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  box->setFocus();
  const QImage unlit = button->grab().toImage();
  EXPECT_FALSE(button->lit());

  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(box->hasFocus()) << "the box being typed in keeps the focus";

  ASSERT_TRUE(testing::TabTo(*button));
  EXPECT_TRUE(button->lit());
  EXPECT_NE(button->grab().toImage(), unlit);
  testing::TypeKey(Qt::Key_Space);
  EXPECT_EQ(presses, 2);

  box->setFocus();
  QTest::mouseMove(button);
  ASSERT_TRUE(QTest::qWaitFor([button] { return button->underMouse(); }));
  EXPECT_TRUE(button->lit()) << "lit under the pointer";
}

}  // namespace
}  // namespace tool
