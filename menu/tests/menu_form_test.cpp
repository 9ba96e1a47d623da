/*
 * Drives a shown MenuForm with real mouse and key events through QTest, over a MenuLogic that
 * starts programs with a QtProgramStarter in a temporary folder and records opened files and
 * messages in a ScriptedUi. StubProgram files written into that folder let a test see whether a
 * tool started, with which arguments, and keep it running until released. The fixture's helpers
 * read the buttons' looks and focus back as indexes, so each test can check that exactly one
 * button, or none, is lit and focused.
 */
#include "menu/menu_form.h"

#include <gtest/gtest.h>

#include <QTest>

#include "launcher_common/qt/artwork.h"
#include "launcher_common/qt/qt_program_starter.h"
#include "launcher_common/testing/stub_program.h"
#include "platform/testing/temp_dir.h"
#include "tool_common/launch_token.h"
#include "tool_common/qt/return_key.h"
#include "tool_common/qt/testing/keys.h"
#include "tool_common/qt/testing/whole_text_check.h"
#include "tool_common/testing/scripted_ui.h"

namespace menu {
namespace {

using launcher::testing::StubProgram;

class MenuFormTest : public ::testing::Test {
 protected:
  // Waiting for exposure makes geometry, grabbing and hover events act on a mapped window rather
  // than one still being shown.
  MenuFormTest() {
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
  }

  ButtonLook Shown(int index) const { return form.button(index)->look(); }

  // The indexes of the lit buttons.
  std::vector<int> Lit() const {
    std::vector<int> lit;
    for (int i = 0; i < kButtonCount; ++i) {
      if (Shown(i) == ButtonLook::kLit)
        lit.push_back(i);
    }
    return lit;
  }
  // Returns -1 when no button has the focus, which the pointer test uses to see the focus put
  // away.
  int Focused() const {
    for (int i = 0; i < kButtonCount; ++i) {
      if (form.button(i)->hasFocus())
        return i;
    }
    return -1;
  }

  // Typed keys go to the active window, so every keyboard test activates the form first; the
  // ASSERTs stop the test early if it never became active.
  void Activate() {
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_EQ(QApplication::activeWindow(), &form);
  }

  // Members are built in declaration order: the logic needs the folder, starter and ui already
  // built, and the form needs the logic.
  testing_support::TempDir dir;
  tool::testing::ScriptedUi ui;
  launcher::QtProgramStarter starter;
  // Appending an empty component gives the folder with a trailing separator.
  MenuLogic logic{dir.path() / "", starter, ui};
  MenuForm form{logic};
};

TEST_F(MenuFormTest, IsThe800By600PictureMenuWithWholeTexts) {
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Menu ver1.00"));
  EXPECT_EQ(form.size(), QSize(800, 600));
  // The first and last buttons share x and size and lie 227 pixels apart vertically.
  EXPECT_EQ(form.button(0)->geometry(), QRect(405, 241, 363, 57));
  EXPECT_EQ(form.button(4)->geometry(), QRect(405, 468, 363, 57));
  EXPECT_TRUE(tool::testing::ClippedTexts(form).empty());
}

TEST_F(MenuFormTest, ShowsTheBackgroundTheBuildDrew) {
  const QImage shown = form.grab().toImage();
  // Only the listed points are compared, so only there must the shown window match the drawn
  // background.
  const auto drawn = launcher::DrawBackground(
      {QStringLiteral("T"), QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("P"), 241});
  ASSERT_TRUE(drawn);
  // Points of the band and of the light part that no text or button covers.
  for (const QPoint point : {QPoint(4, 4), QPoint(600, 100), QPoint(20, 300), QPoint(795, 595)})
    EXPECT_EQ(shown.pixelColor(point), drawn->pixelColor(point)) << point.x() << "," << point.y();
}

TEST_F(MenuFormTest, AStartedToolHidesTheMenuUntilItsProcessEnds) {
  // kUntilReleased keeps the tool running, so the hidden menu can be seen before the release.
  StubProgram vorlin(dir / "vorlin", StubProgram::Hold::kUntilReleased);
  QTest::mouseClick(form.button(1), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return vorlin.Started(); }));
  // The program's own path comes first, then the launch token alone.
  EXPECT_EQ(*vorlin.Arguments(),
            (std::vector<std::string>{(dir / "vorlin").string(), std::string(tool::kLaunchToken)}));
  EXPECT_FALSE(form.isVisible());
  vorlin.Release();
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.isVisible(); }));
  EXPECT_TRUE(ui.calls().empty());
}

TEST_F(MenuFormTest, AMissingToolLeavesTheMenuVisibleWithoutAMessage) {
  // Only tallyview exists; that it stays unstarted shows the failed click starts no other program.
  StubProgram tallyview(dir / "tallyview");
  QTest::mouseClick(form.button(0), Qt::LeftButton);  // no crestpad in the folder
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(ui.calls().empty());
  EXPECT_FALSE(tallyview.Started());
}

TEST_F(MenuFormTest, TheMouseLightsTheButtonUnderItAndNoOther) {
  QTest::mouseMove(form.button(2), QPoint(10, 10));
  EXPECT_EQ(Shown(2), ButtonLook::kLit);
  QTest::mouseMove(form.button(3), QPoint(10, 10));
  EXPECT_EQ(Shown(2), ButtonLook::kNormal);
  EXPECT_EQ(Shown(3), ButtonLook::kLit);
  // A press turns the lit button to kPressed; moving off onto the background returns it to kNormal
  // rather than leaving it pressed.
  QTest::mousePress(form.button(3), Qt::LeftButton);
  EXPECT_EQ(Shown(3), ButtonLook::kPressed);
  QTest::mouseMove(&form, QPoint(100, 100));
  EXPECT_EQ(Shown(3), ButtonLook::kNormal);
}

TEST_F(MenuFormTest, TabAndTheArrowsGoRoundTheButtonsLightingTheFocusedOne) {
  Activate();
  // The window's first control has the focus when it opens.
  EXPECT_EQ(Focused(), 0);
  EXPECT_EQ(Lit(), std::vector<int>{0});
  for (int next = 1; next < kButtonCount; ++next) {
    tool::testing::TypeKey(Qt::Key_Tab);
    EXPECT_EQ(Focused(), next);
    EXPECT_EQ(Lit(), std::vector<int>{next});
  }
  // From button 4: Down wraps to 0, Up wraps back to 4, Left gives 3, Right 4, Tab wraps to 0,
  // Shift+Tab back to 4 and Backtab 3.
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int focused;
  } steps[] = {{Qt::Key_Down, Qt::NoModifier, 0},   {Qt::Key_Up, Qt::NoModifier, 4},
               {Qt::Key_Left, Qt::NoModifier, 3},   {Qt::Key_Right, Qt::NoModifier, 4},
               {Qt::Key_Tab, Qt::NoModifier, 0},    {Qt::Key_Tab, Qt::ShiftModifier, 4},
               {Qt::Key_Backtab, Qt::NoModifier, 3}};
  for (const auto& step : steps) {
    tool::testing::TypeKey(step.key, step.modifiers);
    EXPECT_EQ(Focused(), step.focused) << step.key;
    EXPECT_EQ(Lit(), std::vector<int>{step.focused}) << step.key;
  }
}

TEST_F(MenuFormTest, ThePointerTakesTheFocusAndTheBackgroundPutsItAway) {
  Activate();
  QTest::mouseMove(form.button(3), QPoint(10, 10));
  EXPECT_EQ(Focused(), 3);
  EXPECT_EQ(Lit(), std::vector<int>{3});
  // Over the background every button is at rest and none has the focus.
  QTest::mouseMove(&form, QPoint(100, 100));
  EXPECT_EQ(Focused(), -1);
  EXPECT_TRUE(Lit().empty());
  // The keys bring it back: Tab to the first, an arrow up to the last.
  tool::testing::TypeKey(Qt::Key_Tab);
  EXPECT_EQ(Focused(), 0);
  // Moving over the background clears the focus again, so Up starts from no focus and lands on the
  // last button.
  QTest::mouseMove(&form, QPoint(100, 100));
  tool::testing::TypeKey(Qt::Key_Up);
  EXPECT_EQ(Focused(), 4);
  EXPECT_EQ(Lit(), std::vector<int>{4});
}

TEST_F(MenuFormTest, ReturnAndSpacePressTheFocusedButton) {
  // Called before any key, after which the test expects Return to start the focused button's tool.
  tool::PressFocusedButtonsOnReturn();
  Activate();
  StubProgram vorlin(dir / "vorlin", StubProgram::Hold::kUntilReleased);
  tool::testing::TypeKey(Qt::Key_Tab);
  ASSERT_EQ(Focused(), 1);
  tool::testing::TypeKey(Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return vorlin.Started(); }));
  EXPECT_EQ(*vorlin.Arguments(),
            (std::vector<std::string>{(dir / "vorlin").string(), std::string(tool::kLaunchToken)}));
  EXPECT_FALSE(form.isVisible());
  vorlin.Release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.isVisible(); }));
  // The tool's window had been the active one meanwhile.
  {
    // A second window takes the activation, as the tool's would, before the menu is activated
    // again.
    QWidget tool;
    tool.show();
    tool.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tool));
  }
  Activate();

  EXPECT_EQ(Focused(), 1) << "the focus comes back with the menu";

  // From button 1, Up reaches 0 and then wraps to the last button.
  tool::testing::TypeKey(Qt::Key_Up);
  tool::testing::TypeKey(Qt::Key_Up);
  ASSERT_EQ(Focused(), kManualButton);
  // The press alone only shows kPressed; the release opens the manual, and the button stays lit
  // because the menu stays visible and focused.
  QTest::keyPress(form.button(kManualButton), Qt::Key_Space);
  EXPECT_EQ(Shown(kManualButton), ButtonLook::kPressed);
  QTest::keyRelease(form.button(kManualButton), Qt::Key_Space);
  ASSERT_EQ(ui.calls().size(), 1u);
  EXPECT_EQ(ui.calls()[0].file, dir / "QR_M910Manual.pdf");
  EXPECT_EQ(Lit(), std::vector<int>{kManualButton});
}

}  // namespace
}  // namespace menu
