/*
 * Drives the real install menu window with synthetic key and mouse events, against a scripted UI
 * and the real program starter in a temporary folder. The fixture shows and activates the window
 * and waits until it is active, since the focus and key checks need an active window. The tests
 * fix the window's size, title and button geometry, and how the focus moves. They also follow the
 * read-me and installer paths from a click through to the window closing.
 */
#include "setupdeck/install_menu_window.h"

#include <gtest/gtest.h>

#include <QTest>

#include "launcher_common/qt/qt_program_starter.h"
#include "launcher_common/testing/stub_program.h"
#include "platform/testing/temp_dir.h"
#include "tool_common/qt/testing/whole_text_check.h"
#include "tool_common/testing/scripted_ui.h"

namespace setupdeck {
namespace {

using launcher::testing::StubProgram;

class InstallMenuWindowTest : public ::testing::Test {
 protected:
  InstallMenuWindowTest() {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  tool::PictureButton* readMe() const { return window.button(kReadMeButton); }
  tool::PictureButton* install() const { return window.button(kInstallButton); }

  testing_support::TempDir dir;
  tool::testing::ScriptedUi ui;
  launcher::QtProgramStarter starter;
  // Joining an empty name gives the folder a trailing separator.
  InstallMenuLogic logic{dir.path() / "", starter, ui};
  InstallMenuWindow window{logic};
};

TEST_F(InstallMenuWindowTest, IsThe800By600MenuWithTwoButtonsAndWholeTexts) {
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Menu"));
  EXPECT_EQ(window.size(), QSize(800, 600));
  // The install button sits right below the read-me button: 411 + 57 = 468.
  EXPECT_EQ(readMe()->geometry(), QRect(405, 411, 363, 57));
  EXPECT_EQ(install()->geometry(), QRect(405, 468, 363, 57));
  EXPECT_TRUE(tool::testing::ClippedTexts(window).empty());
}

TEST_F(InstallMenuWindowTest, TabAndEveryArrowKeyMoveTheFocusToTheOtherButton) {
  readMe()->setFocus();
  EXPECT_EQ(readMe()->look(), ButtonLook::kLit);
  EXPECT_EQ(install()->look(), ButtonLook::kNormal);
  bool onReadMe = true;
  // Each of the five keys toggles the focus, so it ends on the install button, which is then the
  // lit one.
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}) {
    QTest::keyClick(QApplication::focusWidget(), key);
    onReadMe = !onReadMe;
    EXPECT_EQ(readMe()->hasFocus(), onReadMe) << key;
    EXPECT_EQ(install()->hasFocus(), !onReadMe) << key;
  }
  EXPECT_EQ(install()->look(), ButtonLook::kLit);
  EXPECT_EQ(readMe()->look(), ButtonLook::kNormal);
}

TEST_F(InstallMenuWindowTest, TheMouseFocusesTheButtonUnderItWithoutAClick) {
  readMe()->setFocus();
  QTest::mouseMove(install(), QPoint(20, 20));
  EXPECT_TRUE(install()->hasFocus());
  // Hovering over a button runs no command.
  EXPECT_TRUE(ui.calls().empty());
}

TEST_F(InstallMenuWindowTest, SpaceOnTheFocusedButtonOpensTheReadMePage) {
  readMe()->setFocus();
  QTest::keyClick(readMe(), Qt::Key_Space);
  ASSERT_EQ(ui.calls().size(), 1u);
  EXPECT_EQ(ui.calls()[0].file, dir / "install.html");
  EXPECT_TRUE(window.isVisible());
}

TEST_F(InstallMenuWindowTest, NoKeepsTheWindowAndYesStartsTheInstallerAndCloses) {
  StubProgram setup(dir / "setup");
  ui.QueueAnswer(tool::Answer::kNo);
  QTest::mouseClick(install(), Qt::LeftButton);
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(setup.Started());

  bool closed = false;
  // Replaces the handler so that the close can be observed.
  window.SetOnClosed([&] { closed = true; });
  ui.QueueAnswer(tool::Answer::kYes);
  QTest::mouseClick(install(), Qt::LeftButton);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(window.isVisible());
  // The installer runs as a separate process, so the test polls for it instead of checking at
  // once.
  ASSERT_TRUE(QTest::qWaitFor([&] { return setup.Started(); }));
  // The stub's argument list holds only its own path, so the installer got no further arguments.
  EXPECT_EQ(*setup.Arguments(), std::vector<std::string>{(dir / "setup").string()});
}

}  // namespace
}  // namespace setupdeck
