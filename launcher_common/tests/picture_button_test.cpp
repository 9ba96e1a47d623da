/*
 * Checks PictureButton's four promises. It paints the look its owner chooses and makes each
 * picture once. It keeps the move keys from the focus chain while Space still clicks. It reports
 * every pointer move.
 */
#include "launcher_common/qt/picture_button.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <array>
#include <vector>

namespace launcher {
namespace {

QPixmap SolidPicture(Qt::GlobalColor colour) {
  QPixmap picture(40, 20);
  picture.fill(colour);
  return picture;
}

// White, yellow and red, in the order normal, lit, pressed, so a pixel's colour shows which
// picture was painted.
ButtonPictures Solid() {
  ButtonPictures pictures;
  const Qt::GlobalColor colours[] = {Qt::white, Qt::yellow, Qt::red};
  for (std::size_t i = 0; i < pictures.size(); ++i)
    pictures[i] = [colour = colours[i]] { return SolidPicture(colour); };
  return pictures;
}

TEST(PictureButton, PaintsThePictureItsOwnerChooses) {
  QWidget window;
  ButtonLook chosen = ButtonLook::kLit;
  PictureButton button(
      Solid(), [&](const PictureButton&) { return chosen; }, &window);
  button.setGeometry(0, 0, 40, 20);
  // (20,10) is the middle of the 40×20 button.
  EXPECT_EQ(button.grab().toImage().pixelColor(20, 10), QColor(Qt::yellow));
  chosen = ButtonLook::kPressed;
  EXPECT_EQ(button.grab().toImage().pixelColor(20, 10), QColor(Qt::red));
}

TEST(PictureButton, MakesEachPictureOnceWhenItIsFirstShown) {
  QWidget window;
  std::array<int, 3> made{};
  ButtonPictures pictures;
  const Qt::GlobalColor colours[] = {Qt::white, Qt::yellow, Qt::red};
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    pictures[i] = [&made, i, colour = colours[i]] {
      ++made[i];
      return SolidPicture(colour);
    };
  }
  ButtonLook chosen = ButtonLook::kNormal;
  PictureButton button(
      std::move(pictures), [&](const PictureButton&) { return chosen; }, &window);
  button.setGeometry(0, 0, 40, 20);
  // The size hint makes the normal picture; the grab that follows reuses it.
  EXPECT_EQ(button.sizeHint(), QSize(40, 20));
  EXPECT_EQ(button.grab().toImage().pixelColor(20, 10), QColor(Qt::white));
  EXPECT_EQ(made, (std::array<int, 3>{1, 0, 0}));
  chosen = ButtonLook::kPressed;
  EXPECT_EQ(button.grab().toImage().pixelColor(20, 10), QColor(Qt::red));
  EXPECT_EQ(button.grab().toImage().pixelColor(20, 10), QColor(Qt::red));
  // The pressed picture is made once for its two grabs; the lit picture, never shown, is never
  // made.
  EXPECT_EQ(made, (std::array<int, 3>{1, 0, 1}));
}

TEST(PictureButton, MoveKeysGoToTheOwnerAndNoFurther) {
  QWidget window;
  PictureButton first(
      Solid(), [](const PictureButton&) { return ButtonLook::kNormal; }, &window);
  PictureButton second(
      Solid(), [](const PictureButton&) { return ButtonLook::kNormal; }, &window);
  first.setFocusPolicy(Qt::StrongFocus);
  second.setFocusPolicy(Qt::StrongFocus);
  std::vector<int> keys;
  first.SetOnMoveKey([&](int key) { keys.push_back(key); });
  // The window must be shown and active before a button can hold the focus that the keys go
  // through.
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  first.setFocus();
  // Left and Backtab are included to show that the backward keys reach the handler too.
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Left, Qt::Key_Backtab})
    QTest::keyClick(&first, key);
  EXPECT_EQ(keys, (std::vector<int>{Qt::Key_Tab, Qt::Key_Down, Qt::Key_Left, Qt::Key_Backtab}));
  // Tab did not reach the window's focus chain.
  EXPECT_TRUE(first.hasFocus());
  // Other keys keep their button meaning: Space clicks.
  int clicks = 0;
  QObject::connect(&first, &QAbstractButton::clicked, [&] { ++clicks; });
  // Space is not a move key, so it reaches QAbstractButton and clicks.
  QTest::keyClick(&first, Qt::Key_Space);
  EXPECT_EQ(clicks, 1);
}

TEST(PictureButton, ReportsEveryMouseMove) {
  QWidget window;
  PictureButton button(
      Solid(), [](const PictureButton&) { return ButtonLook::kNormal; }, &window);
  button.setGeometry(0, 0, 40, 20);
  int moves = 0;
  button.SetOnMouseMove([&] { ++moves; });
  window.show();
  // No mouse button is held: tracking alone brings these moves.
  QTest::mouseMove(&button, QPoint(5, 5));
  QTest::mouseMove(&button, QPoint(30, 12));
  EXPECT_EQ(moves, 2);
}

}  // namespace
}  // namespace launcher
