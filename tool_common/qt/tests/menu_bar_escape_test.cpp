// Escape in a menu opened from the menu bar, by its key or a click, gives
// the keyboard back to the control that had it, the focus drawn there, and
// Tab goes on from it; Escape in a submenu closes only the submenu.
#include "tool_common/qt/menu_bar_escape.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "tool_common/qt/focus_shown.h"
#include "tool_common/qt/testing/focus_drawn.h"
#include "tool_common/qt/testing/keys.h"

namespace tool {
namespace {

using tool::testing::TypeKey;

// A window with a menu bar of one menu, "編集(&E)", that holds a submenu,
// over a text box and a button.
struct Window {
  Window() {
    window.setCentralWidget(new QWidget);
    box = new QLineEdit(QStringLiteral("いらっしゃいませ"), window.centralWidget());
    box->setGeometry(20, 20, 200, 30);
    button = new QPushButton(QStringLiteral("戻る"), window.centralWidget());
    button->setGeometry(240, 20, 80, 30);
    edit = window.menuBar()->addMenu(QStringLiteral("編集(&E)"));
    edit->addAction(QStringLiteral("コピー(&C)"));
    pad = edit->addMenu(QStringLiteral("文字(&K)"));
    pad->addAction(QStringLiteral("記号(&S)"));
    window.resize(360, 120);
  }

  QMainWindow window;
  QLineEdit* box;
  QPushButton* button;
  QMenu* edit;
  QMenu* pad;
};

TEST(MenuBarEscape, EscapeInAMenuOfTheMenuBarGivesTheKeyboardBackToTheControl) {
  ShowTheFocusAlways();
  LeaveTheMenuBarOnEscape();
  struct Case {
    const char* what;
    std::function<void(Window&)> open;
  };
  const Case cases[] = {
      {"opened by Alt+E", [](Window&) { TypeKey(Qt::Key_E, Qt::AltModifier); }},
      {"opened by a click on its title",
       [](Window& w) {
         QMenuBar& bar = *w.window.menuBar();
         QTest::mouseClick(&bar, Qt::LeftButton, {},
                           bar.actionGeometry(w.edit->menuAction()).center());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window w;
    w.window.show();
    ASSERT_TRUE(tool::testing::MakeActive(w.window));
    w.box->setFocus(Qt::TabFocusReason);

    c.open(w);
    ASSERT_EQ(QApplication::activePopupWidget(), w.edit);
    TypeKey(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_EQ(QApplication::focusWidget(), w.box);
    EXPECT_TRUE(tool::testing::FocusDrawn(*w.box));
    TypeKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.button);
    TypeKey(Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Return opens no menu";
  }
}

TEST(MenuBarEscape, EscapeInASubmenuClosesOnlyTheSubmenu) {
  LeaveTheMenuBarOnEscape();
  Window w;
  w.window.show();
  ASSERT_TRUE(tool::testing::MakeActive(w.window));
  w.button->setFocus(Qt::TabFocusReason);
  TypeKey(Qt::Key_E, Qt::AltModifier);
  ASSERT_EQ(QApplication::activePopupWidget(), w.edit);
  TypeKey(Qt::Key_K);
  ASSERT_EQ(QApplication::activePopupWidget(), w.pad);
  TypeKey(Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), w.edit);
  TypeKey(Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), w.button);
}

}  // namespace
}  // namespace tool
