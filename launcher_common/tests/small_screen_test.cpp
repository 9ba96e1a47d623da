// A launcher's window on a screen too small for it: 1024 x 768 pixels shown
// at 1.5 times the size (this program's environment).
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>

#include "launcher_common/qt/artwork.h"
#include "launcher_common/qt/focus_in_turn.h"
#include "launcher_common/qt/picture_window.h"
#include "launcher_common/testing/grey_pictures.h"
#include "tool_common/qt/testing/keys.h"

namespace launcher {
namespace {

// Whether the whole button shows in the window's client area.
bool Shown(const tool::PictureButton& button, const PictureWindow& window) {
  const QRect place(button.mapTo(&window, QPoint(0, 0)), button.size());
  return window.centralWidget()->geometry().contains(place);
}

TEST(SmallScreen, ThePictureWindowIsCutToTheScreenAndTabBringsTheLowestButtonIntoView) {
  QPixmap background(kLauncherClientSize);
  background.fill(Qt::white);
  PictureWindow window(QStringLiteral("Menu"), background);
  const std::vector<tool::PictureButton*> buttons =
      testing::GreyButtonsAt(window.client(), {241, 468});
  TakeTheFocusInTurn(buttons);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(free.size(), QSize(683, 512));
  EXPECT_TRUE(free.contains(window.geometry()));
  EXPECT_GE(window.frameGeometry().top(), free.top());
  EXPECT_EQ(window.client()->size(), kLauncherClientSize);
  buttons[0]->setFocus();
  EXPECT_FALSE(Shown(*buttons[1], window));
  ASSERT_TRUE(tool::testing::TabTo(*buttons[1]));
  EXPECT_TRUE(Shown(*buttons[1], window));
}

}  // namespace
}  // namespace launcher
