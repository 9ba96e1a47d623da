// The logo maker's windows on the smallest screen: 800 x 600 pixels shown
// at 1.5 times the size (this program's environment), where they are cut to
// the screen. Back from the editor, the focus is on the choice that opened
// it, drawn, not on the window's first one; every part of the editor and
// its zoom views comes into view by the keyboard.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "crestpad/screens/crestpad_main_form.h"
#include "crestpad/screens/logo_canvas.h"
#include "crestpad/screens/open_form.h"
#include "crestpad/screens/testing/screen_test.h"
#include "crestpad/screens/zoom_form.h"
#include "tool_common/qt/focus_shown.h"
#include "tool_common/qt/testing/focus_drawn.h"
#include "tool_common/qt/testing/keys.h"
#include "tool_common/qt/testing/shown_in_window.h"

namespace crestpad {
namespace {

class StartWindowShownAgainTest : public testing::WindowTest {
 protected:
  StartWindowShownAgainTest() { tool::ShowTheFocusAlways(); }

  // The window the navigator shows, made active; null when it is another.
  template <typename Window>
  Window* Shown() {
    return tool::testing::ActiveAs<Window>(navigator.current());
  }
};

TEST_F(StartWindowShownAgainTest, BackFromTheEditorTheFocusIsOnTheChoiceThatOpenedIt) {
  auto* editor = OpenEditorByKeys(1);  // ◆領収証ロゴ, to create
  ASSERT_TRUE(editor);
  // The style controls follow each text row that Tab passes.
  ASSERT_TRUE(tool::testing::TabTo(*editor->backButton(), 80));
  tool::testing::TypeKey(Qt::Key_Space);
  Settle();

  auto* start = Shown<OpenForm>();
  ASSERT_TRUE(start);
  EXPECT_EQ(QApplication::focusWidget(), start->choiceLabel(1));
  EXPECT_TRUE(tool::testing::FocusDrawn(*start->choiceLabel(1)));
}

// The logo's picture as a part to read where it fits the room that shows,
// and the texts of the window's client area but those of bandTexts (the
// band's, which no control stands beside); those apart.
struct PartsToRead {
  std::vector<tool::testing::ReadPart> byTab;
  std::vector<tool::testing::ReadPart> byScrollKeys;
};

PartsToRead PartsOf(const tool::MainForm& window, const LogoCanvas& canvas,
                    const std::vector<QString>& bandTexts) {
  PartsToRead parts{tool::testing::LabelTexts(*window.client(), bandTexts),
                    tool::testing::LabelTextsAmong(*window.client(), bandTexts)};
  const auto& area = static_cast<const QAbstractScrollArea&>(*window.centralWidget());
  if (QRect(QPoint(), area.viewport()->size()).contains(canvas.rect()))
    parts.byTab.push_back(tool::testing::Whole(canvas, QStringLiteral("the logo")));
  return parts;
}

// Tab from the window's first control brings each of parts.byTab whole into
// view at some stop; then, from a button, the keys that scroll the client
// area each of parts.byScrollKeys.
void ExpectEveryPartComesIntoView(const PartsToRead& parts, QWidget& button) {
  EXPECT_GE(parts.byTab.size(), 8u);
  EXPECT_EQ(tool::testing::NeverShownByTab(parts.byTab, 90), "");
  ASSERT_FALSE(parts.byScrollKeys.empty());
  ASSERT_TRUE(tool::testing::TabTo(button, 90));
  EXPECT_EQ(tool::testing::NeverShownByScrollKeys(parts.byScrollKeys), "");
}

// The editor and its zoom views cut to the screen: Tab brings every text
// into view, and the logo's picture where it fits the room (with the zoom
// buttons below it); the band's texts that no control stands beside come
// into view by Home, End and PageUp.
using EditorOnTheSmallestScreenTest = StartWindowShownAgainTest;

TEST_F(EditorOnTheSmallestScreenTest, TabAndTheScrollKeysBringTheLogoAndEveryTextIntoView) {
  auto* editor = OpenEditorByKeys(1);
  ASSERT_TRUE(editor);
  ASSERT_NE(editor->centralWidget(), editor->client()) << "cut to the screen";
  const QString model = QStringLiteral("QR-M910");
  {
    SCOPED_TRACE("the editor");
    const PartsToRead parts = PartsOf(*editor, *editor->canvas(), {model});
    ASSERT_EQ(parts.byTab.back().name, QStringLiteral("the logo"));
    ExpectEveryPartComesIntoView(parts, *editor->backButton());
  }
  for (QPushButton* zoom : {editor->zoom2Button(), editor->zoom15Button()}) {
    SCOPED_TRACE(zoom->text().toStdString());
    zoom->click();
    ZoomForm* view = editor->zoomView();
    ASSERT_TRUE(view && tool::testing::MakeActive(*view));
    ASSERT_NE(view->centralWidget(), view->client()) << "cut to the screen";
    ExpectEveryPartComesIntoView(PartsOf(*view, *view->canvas(), {view->title()->text(), model}),
                                 *view->backButton());
    view->backButton()->click();
    Settle();
    ASSERT_TRUE(tool::testing::MakeActive(*editor));
  }
}

}  // namespace
}  // namespace crestpad
