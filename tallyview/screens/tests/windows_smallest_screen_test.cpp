// The sales tool's main windows shown again on the smallest screen: 800 x
// 600 pixels shown at 1.5 times the size (this program's environment),
// where they are cut to the screen. A window the user comes back to has the
// focus on the control it was left by, drawn, not on its first control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "tallyview/screens/reading_chooser.h"
#include "tallyview/screens/report_menu.h"
#include "tallyview/screens/sales_form.h"
#include "tallyview/screens/testing/report_viewer_test.h"
#include "tallyview/screens/viewer.h"
#include "tool_common/qt/focus_shown.h"
#include "tool_common/qt/testing/focus_drawn.h"
#include "tool_common/qt/testing/keys.h"

namespace tallyview {
namespace {

class WindowsShownAgainTest : public testing::ReportViewerTest {
 protected:
  WindowsShownAgainTest() {
    tool::ShowTheFocusAlways();
    ChooseAReadingOfManyPlus();
  }

  // The window the navigator shows, made active; null when it is another.
  template <typename Window>
  Window* Shown() {
    auto* window = dynamic_cast<Window*>(navigator.current());
    return window && tool::testing::MakeActive(*window) ? window : nullptr;
  }

  // Tab to the control, then Space presses it.
  static bool PressByKeyboard(QWidget* control) {
    if (!control || !tool::testing::TabTo(*control))
      return false;
    tool::testing::TypeKey(Qt::Key_Space);
    Settle();
    return true;
  }
};

TEST_F(WindowsShownAgainTest, AWindowShownAgainHasTheFocusOnTheControlItWasLeftBy) {
  struct Case {
    const char* what;
    // The window shown; the control it is left by (null when the window is
    // not shown).
    std::function<QWidget*()> open;
    // From the window that control opens, back.
    std::function<bool()> back;
    // The control in the window shown again.
    std::function<QWidget*()> left;
  };
  const Case cases[] = {
      {"the first window after the reading chooser's 戻る (◆パソコンから)",
       [this]() -> QWidget* {
         navigator.Start();
         auto* first = Shown<SalesForm>();
         return first ? first->sourceLabel(2) : nullptr;
       },
       [this] {
         auto* chooser = Shown<ReadingChooser>();
         return chooser && PressByKeyboard(chooser->backButton());
       },
       [this]() -> QWidget* {
         auto* first = Shown<SalesForm>();
         return first ? first->sourceLabel(2) : nullptr;
       }},
      {"the report menu after the viewer's 戻る (PLU 日計 表示)",
       [this]() -> QWidget* {
         navigator.HandOver(SalesWindow::kReportMenu);
         Settle();
         auto* menu = Shown<ReportMenu>();
         return menu ? menu->viewButton(ReportKind::kPlu, 1) : nullptr;
       },
       [this] {
         auto* viewer = Shown<Viewer>();
         return viewer && PressByKeyboard(viewer->backButton());
       },
       [this]() -> QWidget* {
         auto* menu = Shown<ReportMenu>();
         return menu ? menu->viewButton(ReportKind::kPlu, 1) : nullptr;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget* control = c.open();
    ASSERT_TRUE(control);
    ASSERT_NE(QApplication::focusWidget(), control) << "not the window's first control";
    ASSERT_TRUE(PressByKeyboard(control));
    ASSERT_TRUE(c.back());
    QWidget* left = c.left();
    ASSERT_TRUE(left);
    EXPECT_EQ(QApplication::focusWidget(), left);
    EXPECT_TRUE(tool::testing::FocusDrawn(*left));
  }
}

}  // namespace
}  // namespace tallyview
