// The sales tool's main windows shown again on the smallest screen: 800 x
// 600 pixels shown at 1.5 times the size (this program's environment),
// where they are cut to the screen. A window the user comes back to has the
// focus on the control it was left by, drawn, not on its first control; Tab
// brings every text of a window into view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <vector>

#include "tallyview/screens/reading_chooser.h"
#include "tallyview/screens/report_menu.h"
#include "tallyview/screens/sales_form.h"
#include "tallyview/screens/testing/report_viewer_test.h"
#include "tallyview/screens/viewer.h"
#include "tool_common/qt/focus_shown.h"
#include "tool_common/qt/testing/focus_drawn.h"
#include "tool_common/qt/testing/keys.h"
#include "tool_common/qt/testing/shown_in_window.h"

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
    return tool::testing::ActiveAs<Window>(navigator.current());
  }

  // Tab to the control, then Space presses it; the windows it closes go.
  static bool PressByKeyboard(const QWidget* control) {
    const bool pressed = control && tool::testing::PressByKeyboard(*control);
    Settle();
    return pressed;
  }
};

TEST_F(WindowsShownAgainTest, AWindowShownAgainHasTheFocusOnTheControlItWasLeftBy) {
  struct Case {
    const char* what;
    // Shows the window.
    std::function<void()> show;
    // The control the window is left by, the window made active: null when
    // the window is not shown.
    std::function<QWidget*()> control;
    // From the window that control opens, back.
    std::function<bool()> back;
  };
  const Case cases[] = {
      {"the first window after the reading chooser's 戻る (◆パソコンから)",
       [this] { navigator.Start(); },
       [this]() -> QWidget* {
         auto* first = Shown<SalesForm>();
         return first ? first->sourceLabel(2) : nullptr;
       },
       [this] {
         auto* chooser = Shown<ReadingChooser>();
         return chooser && PressByKeyboard(chooser->backButton());
       }},
      {"the report menu after the viewer's 戻る (PLU 日計 表示)",
       [this] {
         navigator.HandOver(SalesWindow::kReportMenu);
         Settle();
       },
       [this]() -> QWidget* {
         auto* menu = Shown<ReportMenu>();
         return menu ? menu->viewButton(ReportKind::kPlu, 1) : nullptr;
       },
       [this] {
         auto* viewer = Shown<Viewer>();
         return viewer && PressByKeyboard(viewer->backButton());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.show();
    QWidget* control = c.control();
    ASSERT_TRUE(control);
    ASSERT_NE(QApplication::focusWidget(), control) << "not the window's first control";
    ASSERT_TRUE(PressByKeyboard(control));
    ASSERT_TRUE(c.back());
    QWidget* left = c.control();
    ASSERT_TRUE(left);
    EXPECT_EQ(QApplication::focusWidget(), left);
    EXPECT_TRUE(tool::testing::FocusDrawn(*left));
  }
}

// Each window cut to the screen: Tab from its first control brings every
// text of it whole into view at some stop, the heading and the hint above
// the reading's lists and the report kinds left of the View buttons too;
// the band's texts, which no control stands beside, come into view by
// Home, End and PageUp.
using WindowsOnTheSmallestScreenTest = WindowsShownAgainTest;

TEST_F(WindowsOnTheSmallestScreenTest, TabAndTheScrollKeysBringEveryTextOfTheWindowsIntoView) {
  const std::vector<QString> band = {QStringLiteral("タリービュー"), QStringLiteral("QR-M910")};
  struct Case {
    const char* what;
    // The window shown, and its 戻る.
    std::function<SalesMainForm*()> show;
    std::function<QPushButton*()> back;
  };
  const Case cases[] = {
      {"the reading chooser", [this] { return Show<ReadingChooser>(SalesWindow::kReadingChooser); },
       [this] { return dynamic_cast<ReadingChooser&>(*navigator.current()).backButton(); }},
      {"the report menu", [this] { return Show<ReportMenu>(SalesWindow::kReportMenu); },
       [this] { return dynamic_cast<ReportMenu&>(*navigator.current()).backButton(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SalesMainForm* window = c.show();
    ASSERT_TRUE(window && tool::testing::MakeActive(*window));
    ASSERT_NE(window->centralWidget(), window->client()) << "cut to the screen";
    const std::vector<tool::testing::ReadPart> texts =
        tool::testing::LabelTexts(*window->client(), band);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(tool::testing::NeverShownByTab(texts), "");
    const std::vector<tool::testing::ReadPart> bandTexts =
        tool::testing::LabelTextsAmong(*window->client(), band);
    ASSERT_FALSE(bandTexts.empty());
    ASSERT_TRUE(tool::testing::TabTo(*c.back()));
    EXPECT_EQ(tool::testing::NeverShownByScrollKeys(bandTexts), "");
  }
}

}  // namespace
}  // namespace tallyview
