// A picture button is a control: Tab reaches it, a click presses it and
// leaves the focus where it was, space presses it, and it shows lit while it
// has the focus or the pointer is over it. Its picture is the one of its
// look and its checked state; its owner may choose the look (the
// launchers), and it may stand on a tool button's face (the character pad).
#include "tool_common/qt/picture_button.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <vector>

#include "tool_common/qt/testing/keys.h"

namespace tool {
namespace {

// Every test button shows a picture of this size, and the single colour lets Middle tell which
// picture was painted from one pixel.
QPixmap SolidPicture(Qt::GlobalColor colour) {
  QPixmap picture(40, 20);
  picture.fill(colour);
  return picture;
}

// The makers go in look order: index 0 (white) is kNormal, 1 (yellow) is kLit and 2 (red) is
// kPressed, as the look-chooser tests expect. Each lambda captures its colour by value, so it
// keeps that colour after the loop ends.
PictureButton::LookPictures Solid() {
  PictureButton::LookPictures pictures;
  const Qt::GlobalColor colours[] = {Qt::white, Qt::yellow, Qt::red};
  for (std::size_t i = 0; i < pictures.size(); ++i)
    pictures[i] = [colour = colours[i]] { return SolidPicture(colour); };
  return pictures;
}

// grab renders the widget anew on each call, so a changed look chooser shows in the result without
// any repaint being asked for.
QColor Middle(QWidget& button) {
  return button.grab().toImage().pixelColor(button.width() / 2, button.height() / 2);
}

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
  // The window must be active before setFocus can give the box the keyboard.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  box->setFocus();
  // Taken while the box holds the focus and the pointer is elsewhere; the lit look must differ
  // from this picture.
  const QImage unlit = button->grab().toImage();
  EXPECT_EQ(button->look(), ButtonLook::kNormal);

  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(box->hasFocus()) << "the box being typed in keeps the focus";

  // Tab from the box moves the focus to the button, and the focus alone makes it lit.
  ASSERT_TRUE(testing::TabTo(*button));
  EXPECT_EQ(button->look(), ButtonLook::kLit);
  EXPECT_NE(button->grab().toImage(), unlit);
  testing::TypeKey(Qt::Key_Space);
  EXPECT_EQ(presses, 2);

  // The focus goes back to the box, so at the end only the pointer can make the button lit.
  box->setFocus();
  QTest::mouseMove(button);
  // underMouse turns true only once the enter event has been delivered, so the test waits for it
  // instead of checking at once.
  ASSERT_TRUE(QTest::qWaitFor([button] { return button->underMouse(); }));
  EXPECT_EQ(button->look(), ButtonLook::kLit) << "lit under the pointer";
}

// As a checkable action's icon: the picture of the checked state, and the
// state told to accessibility tools.
TEST(PictureButton, ShowsAndTellsItsCheckedState) {
  QWidget window;
  PictureButton button(&window);
  button.setGeometry(0, 0, 40, 20);
  button.setCheckable(true);
  // Only the Off picture is given here; the On picture is set later to show the fallback.
  button.SetPicture(SolidPicture(Qt::white), QIcon::Off);
  EXPECT_EQ(Middle(button), QColor(Qt::white));
  button.setChecked(true);
  // A checked button with no On picture still paints its Off picture.
  EXPECT_EQ(Middle(button), QColor(Qt::white)) << "no picture of its own when checked";
  button.SetPicture(SolidPicture(Qt::red), QIcon::On);
  EXPECT_EQ(Middle(button), QColor(Qt::red));
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
  ASSERT_NE(accessible, nullptr);
  EXPECT_TRUE(accessible->state().checkable);
  EXPECT_TRUE(accessible->state().checked);

  // A click on a checked checkable button unchecks it; the accessible state and the picture must
  // follow.
  button.click();
  EXPECT_FALSE(button.isChecked());
  EXPECT_FALSE(accessible->state().checked);
  EXPECT_EQ(Middle(button), QColor(Qt::white));
}

TEST(PictureButton, PaintsThePictureItsOwnerChooses) {
  QWidget window;
  ButtonLook chosen = ButtonLook::kLit;
  PictureButton button(&window);
  button.SetPictures(Solid());
  // The chooser overrides the button's own look, so the painting follows `chosen` without any
  // focus or pointer.
  button.SetLookChooser([&](const PictureButton&) { return chosen; });
  button.setGeometry(0, 0, 40, 20);
  EXPECT_EQ(Middle(button), QColor(Qt::yellow));
  chosen = ButtonLook::kPressed;
  EXPECT_EQ(Middle(button), QColor(Qt::red));
}

TEST(PictureButton, MakesEachPictureOnceWhenItIsFirstShown) {
  QWidget window;
  // Counts the calls to each maker, in look order.
  std::array<int, 3> made{};
  PictureButton::LookPictures pictures;
  const Qt::GlobalColor colours[] = {Qt::white, Qt::yellow, Qt::red};
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    pictures[i] = [&made, i, colour = colours[i]] {
      ++made[i];
      return SolidPicture(colour);
    };
  }
  ButtonLook chosen = ButtonLook::kNormal;
  PictureButton button(&window);
  button.SetPictures(std::move(pictures));
  button.SetLookChooser([&](const PictureButton&) { return chosen; });
  button.setGeometry(0, 0, 40, 20);
  // The size hint equals the 40 by 20 picture size.
  EXPECT_EQ(button.sizeHint(), QSize(40, 20));
  EXPECT_EQ(Middle(button), QColor(Qt::white));
  // After the first paint only the kNormal picture has been made; kLit and kPressed have not been
  // needed yet.
  EXPECT_EQ(made, (std::array<int, 3>{1, 0, 0}));
  chosen = ButtonLook::kPressed;
  EXPECT_EQ(Middle(button), QColor(Qt::red));
  // A second paint in kPressed makes nothing new, so a made picture is kept and reused.
  EXPECT_EQ(Middle(button), QColor(Qt::red));
  EXPECT_EQ(made, (std::array<int, 3>{1, 0, 1}));
}

TEST(PictureButton, MoveKeysGoToTheOwnerAndNoFurther) {
  QWidget window;
  PictureButton first(&window);
  PictureButton second(&window);
  first.setFocusPolicy(Qt::StrongFocus);
  second.setFocusPolicy(Qt::StrongFocus);
  std::vector<int> keys;
  // Only the first button gets a move-key handler; the second is there so that Tab has a place to
  // go if the handler did not take it.
  first.SetOnMoveKey([&](int key) { keys.push_back(key); });
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  first.setFocus();
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Left, Qt::Key_Backtab})
    QTest::keyClick(&first, key);
  // All four keys reach the handler in the order sent, Tab and Backtab included.
  EXPECT_EQ(keys, (std::vector<int>{Qt::Key_Tab, Qt::Key_Down, Qt::Key_Left, Qt::Key_Backtab}));
  // Tab did not reach the window's focus chain.
  EXPECT_TRUE(first.hasFocus());
  // Other keys keep their button meaning: Space clicks.
  int clicks = 0;
  QObject::connect(&first, &QAbstractButton::clicked, [&] { ++clicks; });
  QTest::keyClick(&first, Qt::Key_Space);
  EXPECT_EQ(clicks, 1);
}

TEST(PictureButton, ReportsEveryMouseMove) {
  QWidget window;
  PictureButton button(&window);
  button.SetPictures(Solid());
  button.setGeometry(0, 0, 40, 20);
  int moves = 0;
  button.SetOnMouseMove([&] { ++moves; });
  window.show();
  // Two moves with no mouse button held give two reports.
  QTest::mouseMove(&button, QPoint(5, 5));
  QTest::mouseMove(&button, QPoint(30, 12));
  EXPECT_EQ(moves, 2);
}

// On a tool button's face it looks as Qt's own tool button with the picture
// as its icon: at rest, under the pointer, held down, checked and disabled.
TEST(PictureButton, OnAToolButtonFaceLooksAsAToolButton) {
  QWidget window;
  QPixmap picture(16, 16);
  // The dark square on a transparent ground makes the icon differ from the face behind it. The
  // painter is scoped so it is finished before the pixmap is used.
  picture.fill(Qt::transparent);
  {
    QPainter painter(&picture);
    painter.fillRect(QRect(3, 3, 10, 10), Qt::darkBlue);
  }
  PictureButton button(&window);
  button.SetFace(PictureButton::Face::kToolButton);
  button.SetPicture(picture);
  button.setIconSize(picture.size());
  QToolButton tool(&window);
  tool.setIcon(QIcon(picture));
  tool.setIconSize(picture.size());
  for (QAbstractButton* each : std::initializer_list<QAbstractButton*>{&button, &tool}) {
    // Both buttons are 25 by 25, so their grabs can be compared pixel for pixel.
    each->setGeometry(each == &button ? 20 : 60, 20, 25, 25);
    each->setCheckable(true);
  }
  window.resize(200, 200);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The pointer over neither.
  QTest::mouseMove(&window, QPoint(150, 150));
  // Checks that both buttons look the same in the named state and returns the picture for further
  // checks.
  const auto same = [&](const char* state) {
    const QImage shown = button.grab().toImage();
    EXPECT_EQ(shown, tool.grab().toImage()) << state;
    return shown;
  };
  const QImage rest = same("at rest");
  QTest::mouseMove(&button);
  ASSERT_TRUE(QTest::qWaitFor([&] { return button.underMouse(); }));
  const QImage hovered = button.grab().toImage();
  // Moving the pointer to the tool button takes it off the picture button, so each hovered grab is
  // taken while its own button is under the pointer.
  QTest::mouseMove(&tool);
  ASSERT_TRUE(QTest::qWaitFor([&] { return tool.underMouse(); }));
  EXPECT_EQ(hovered, tool.grab().toImage()) << "under the pointer";
  EXPECT_NE(hovered, rest);
  // The pointer is moved away so the held-down picture is not also a hovered one.
  QTest::mouseMove(&window, QPoint(150, 150));
  button.setDown(true);
  tool.setDown(true);
  EXPECT_NE(same("held down"), rest);
  // Each state is undone before the next, so each state is compared with the rest picture on its
  // own.
  button.setDown(false);
  tool.setDown(false);
  button.setChecked(true);
  tool.setChecked(true);
  EXPECT_NE(same("checked"), rest);
  button.setChecked(false);
  tool.setChecked(false);
  button.setEnabled(false);
  tool.setEnabled(false);
  EXPECT_NE(same("disabled"), rest);
}

}  // namespace
}  // namespace tool
