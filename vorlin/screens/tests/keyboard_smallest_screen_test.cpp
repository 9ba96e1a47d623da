// The keyboard in the programming tool's windows on the smallest screen:
// 800 x 600 pixels shown at 1.5 times the size (this program's
// environment), where the windows are cut to the screen. Escape in a menu
// of the menu bar gives the keyboard back to the control that had it, in
// every window with a menu bar; the home card shown again after the record
// list has the focus on the control it was left by; Space in the home
// card's list chooses a row and leaves the list where it is; a drop-down
// list of the record editor keeps its focus colour through its list
// dropping down; Tab brings every text of the editors into view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <functional>
#include <vector>

#include "tool_common/qt/focus_shown.h"
#include "tool_common/qt/menu_bar_escape.h"
#include "tool_common/qt/testing/focus_drawn.h"
#include "tool_common/qt/testing/keys.h"
#include "tool_common/qt/testing/shown_in_window.h"
#include "vorlin/screens/msg_edit_form.h"
#include "vorlin/screens/start_form.h"
#include "vorlin/screens/template_form.h"
#include "vorlin/screens/testing/plu_records.h"
#include "vorlin/screens/testing/screen_test.h"
#include "vorlin/screens/tmp_list_form.h"

namespace vorlin {
namespace {

using tool::testing::TypeKey;

class KeyboardTest : public testing::WindowTest {
 protected:
  KeyboardTest() {
    tool::ShowTheFocusAlways();
    tool::LeaveTheMenuBarOnEscape();
  }

  // The home card on PLU and the receipt messages, fetched from their
  // initial values in the data-source window, made active.
  StartForm* OpenHomeCard() {
    return tool::testing::ActiveAs<StartForm>(WindowTest::OpenHomeCard({1, 5}));
  }
};

TEST_F(KeyboardTest, TheScreenIsThe800By600OneAtOneAndAHalf) {
  EXPECT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(533, 400));
}

// In each window with a menu bar: Alt and the menu's key open it, Escape
// closes it, and the control that had the focus has it again, drawn; Tab
// goes on from it.
TEST_F(KeyboardTest, EscapeInAMenuGivesTheKeyboardBackToTheControlInEveryWindowWithAMenuBar) {
  suite.OpenInitialValues({"PLU", "MesText"});
  testing::PluSet({10, 20, 30}).WriteHex(suite.path() / "DATA");
  struct Case {
    const char* what;
    // The window shown, and the control in it that has the focus.
    std::function<QWidget*()> open;
    Qt::Key menuKey;
  };
  const Case cases[] = {
      {"the home card",
       [&]() -> QWidget* {
         StartForm* home = OpenHomeCard();
         return home && tool::testing::TabTo(*home->nextButton()) ? home->nextButton() : nullptr;
       },
       Qt::Key_H},
      {"the record list",
       [&]() -> QWidget* {
         auto* list = ShowScreen<TmpListForm>("PLU List", "PLU List", MainWindow::kRecordList);
         return list ? list->grid() : nullptr;
       },
       Qt::Key_E},
      {"the record editor",
       [&]() -> QWidget* {
         auto* editor = ShowScreen<Template>("PLU List", "PLU Item", MainWindow::kRecordEditor);
         return editor && tool::testing::TabTo(*editor->inputOf(1)) ? editor->inputOf(1) : nullptr;
       },
       Qt::Key_E},
      {"the message-line editor (レシートヘッダー)",
       [&]() -> QWidget* {
         auto* editor = ShowScreen<MsgEditForm>("MesText Header", "MesText Header",
                                                MainWindow::kMessageEditor);
         return editor && tool::testing::TabTo(*editor->lineOf(2)) ? editor->lineOf(2) : nullptr;
       },
       Qt::Key_E},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget* control = c.open();
    ASSERT_TRUE(control);
    ASSERT_EQ(QApplication::focusWidget(), control);
    TypeKey(c.menuKey, Qt::AltModifier);
    ASSERT_TRUE(qobject_cast<QMenu*>(QApplication::activePopupWidget())) << "the menu opened";
    TypeKey(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_EQ(QApplication::focusWidget(), control);
    EXPECT_TRUE(tool::testing::FocusDrawn(*control));
    TypeKey(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), control) << "Tab goes on";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
}

// The home card shown again after the record list's 戻る: the focus on >>,
// which opened the list, not on the card's first control, and drawn.
TEST_F(KeyboardTest, TheHomeCardShownAgainAfterTheRecordListHasTheFocusOnTheControlLeft) {
  StartForm* home = OpenHomeCard();
  ASSERT_TRUE(home);
  ASSERT_EQ(QApplication::focusWidget(), home->listItem()) << "first shown, on its first control";
  ASSERT_EQ(home->listItem()->currentRow(), 0);  // ＰＬＵの設定
  ASSERT_TRUE(tool::testing::PressByKeyboard(*home->nextButton()));
  Settle();
  auto* list = Shown<TmpListForm>();
  ASSERT_TRUE(list);
  ASSERT_TRUE(tool::testing::PressByKeyboard(*list->backButton()));
  Settle();
  home = Shown<StartForm>();
  ASSERT_TRUE(home);
  EXPECT_EQ(QApplication::focusWidget(), home->nextButton());
  EXPECT_TRUE(tool::testing::FocusDrawn(*home->nextButton()));
}

// Space in the home card's list chooses the highlighted row and opens
// nothing: the list stays shown with the focus and in the Tab order, and
// >> opens the row chosen.
TEST_F(KeyboardTest, SpaceInTheHomeCardsListChoosesARowAndKeepsTheList) {
  StartForm* home = OpenHomeCard();
  ASSERT_TRUE(home);
  QListWidget* list = home->listItem();
  ASSERT_EQ(list->count(), 3);
  ASSERT_TRUE(tool::testing::TabTo(*home->backButton()));
  TypeKey(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), list) << "from 戻る on to the list";
  TypeKey(Qt::Key_Down);
  TypeKey(Qt::Key_Down);
  TypeKey(Qt::Key_Space);
  Settle();
  ASSERT_EQ(navigator.current(), home) << "nothing opened";
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), list);
  EXPECT_TRUE(tool::testing::FocusDrawn(*list));
  EXPECT_EQ(list->currentRow(), 2);
  // Tab goes on from the list and comes back to it.
  TypeKey(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), home->nextButton());
  ASSERT_TRUE(tool::testing::TabTo(*home->backButton()));
  TypeKey(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), list) << "Tab skips no list";
  ASSERT_TRUE(tool::testing::PressByKeyboard(*home->nextButton()));
  Settle();
  EXPECT_NE(navigator.current(), home);
  EXPECT_EQ(suite.session->screens.currentScreen, "MesText Footer");
}

// A drop-down list of the record editor opened by Alt+Down and closed by
// Escape: the list still has the focus and its colour, and loses the colour
// when Tab leaves it.
TEST_F(KeyboardTest, ADropDownListKeepsItsFocusColourWhileItsListIsDown) {
  suite.OpenInitialValues({"PLU"});
  auto* editor = ShowScreen<Template>("PLU List", "PLU Item", MainWindow::kRecordEditor);
  ASSERT_TRUE(editor);
  auto* openPrice = qobject_cast<QComboBox*>(editor->inputOf(4));
  ASSERT_TRUE(openPrice);
  const auto colour = [openPrice] { return openPrice->palette().color(QPalette::Button); };
  const QColor focused(0x00, 0xFF, 0xFF);
  ASSERT_TRUE(tool::testing::TabTo(*openPrice));
  ASSERT_EQ(colour(), focused);
  TypeKey(Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(QApplication::activePopupWidget()) << "the list dropped down";
  EXPECT_EQ(colour(), focused);
  TypeKey(Qt::Key_Escape);
  Settle();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  // The desktop gives the window back its activation with the popup gone;
  // this platform leaves that to the test.
  ASSERT_TRUE(tool::testing::MakeActive(*editor));
  ASSERT_EQ(QApplication::focusWidget(), openPrice);
  EXPECT_EQ(colour(), focused);
  TypeKey(Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), openPrice);
  EXPECT_EQ(colour(), QColor(Qt::white));
}

// Each editor cut to the screen: Tab from its first control brings every
// text of it whole into view at some stop, the labels left of the fields
// and the title above them too.
TEST_F(KeyboardTest, TabBringsEveryTextOfTheEditorsIntoView) {
  suite.OpenInitialValues({"Department", "PLU", "MesText"});
  struct Case {
    const char* entry;
    const char* screen;
    MainWindow editor;
  };
  const Case cases[] = {
      {"Department List", "Department Item", MainWindow::kRecordEditor},
      {"PLU List", "PLU Item", MainWindow::kRecordEditor},
      {"MesText Header", "MesText Header", MainWindow::kMessageEditor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    auto* editor = ShowScreen<MainForm>(c.entry, c.screen, c.editor);
    ASSERT_TRUE(editor);
    ASSERT_NE(editor->centralWidget(), editor->client()) << "cut to the screen";
    const std::vector<tool::testing::ReadPart> texts = tool::testing::LabelTexts(*editor->client());
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(tool::testing::NeverShownByTab(texts), "");
  }
}

}  // namespace
}  // namespace vorlin
