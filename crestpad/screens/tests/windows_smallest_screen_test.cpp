// The logo maker's start window shown again on the smallest screen: 800 x
// 600 pixels shown at 1.5 times the size (this program's environment),
// where its windows are cut to the screen. Back from the editor, the focus
// is on the choice that opened it, drawn, not on the window's first one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "crestpad/screens/crestpad_main_form.h"
#include "crestpad/screens/open_form.h"
#include "crestpad/screens/testing/screen_test.h"
#include "tool_common/qt/focus_shown.h"
#include "tool_common/qt/testing/focus_drawn.h"
#include "tool_common/qt/testing/keys.h"

namespace crestpad {
namespace {

class StartWindowShownAgainTest : public testing::WindowTest {
 protected:
  StartWindowShownAgainTest() { tool::ShowTheFocusAlways(); }

  // The window the navigator shows, made active; null when it is another.
  template <typename Window>
  Window* Shown() {
    auto* window = dynamic_cast<Window*>(navigator.current());
    return window && tool::testing::MakeActive(*window) ? window : nullptr;
  }
};

TEST_F(StartWindowShownAgainTest, BackFromTheEditorTheFocusIsOnTheChoiceThatOpenedIt) {
  navigator.Start();
  auto* start = Shown<OpenForm>();
  ASSERT_TRUE(start);
  const std::vector<QWidget*> choices = {start->choiceLabel(0), start->choiceLabel(1),
                                         start->choiceLabel(2), start->choiceLabel(3)};
  ASSERT_TRUE(tool::testing::TabToChoice(*start, choices, 1));  // ◆領収証ロゴ, to create
  tool::testing::TypeKey(Qt::Key_Return);
  Settle();
  auto* editor = Shown<CrestpadMainForm>();
  ASSERT_TRUE(editor);
  // The style controls follow each text row that Tab passes.
  ASSERT_TRUE(tool::testing::TabTo(*editor->backButton(), 80));
  tool::testing::TypeKey(Qt::Key_Space);
  Settle();

  start = Shown<OpenForm>();
  ASSERT_TRUE(start);
  EXPECT_EQ(QApplication::focusWidget(), start->choiceLabel(1));
  EXPECT_TRUE(tool::testing::FocusDrawn(*start->choiceLabel(1)));
}

}  // namespace
}  // namespace crestpad
