#include "menu/menu_form.h"

#include <gtest/gtest.h>

#include <QTest>

#include "launcher_common/qt/artwork.h"
#include "launcher_common/qt/qt_program_starter.h"
#include "launcher_common/testing/stub_program.h"
#include "platform/testing/temp_dir.h"
#include "tool_common/launch_token.h"
#include "tool_common/qt/testing/whole_text_check.h"
#include "tool_common/testing/scripted_ui.h"

namespace menu {
namespace {

using launcher::testing::StubProgram;

class MenuFormTest : public ::testing::Test {
 protected:
  MenuFormTest() {
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
  }

  ButtonLook Shown(int index) const { return form.button(index)->look(); }

  testing_support::TempDir dir;
  tool::testing::ScriptedUi ui;
  launcher::QtProgramStarter starter;
  MenuLogic logic{dir.path() / "", starter, ui};
  MenuForm form{logic};
};

TEST_F(MenuFormTest, IsThe800By600PictureMenuWithWholeTexts) {
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Menu ver1.00"));
  EXPECT_EQ(form.size(), QSize(800, 600));
  EXPECT_EQ(form.button(0)->geometry(), QRect(405, 241, 363, 57));
  EXPECT_EQ(form.button(4)->geometry(), QRect(405, 468, 363, 57));
  EXPECT_TRUE(tool::testing::ClippedTexts(form).empty());
}

TEST_F(MenuFormTest, ShowsTheBackgroundTheBuildDrew) {
  const QImage shown = form.grab().toImage();
  const auto drawn = launcher::DrawBackground(
      {QStringLiteral("T"), QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("P"), 241});
  ASSERT_TRUE(drawn);
  // Points of the band and of the light part that no text or button covers.
  for (const QPoint point : {QPoint(4, 4), QPoint(600, 100), QPoint(20, 300), QPoint(795, 595)})
    EXPECT_EQ(shown.pixelColor(point), drawn->pixelColor(point)) << point.x() << "," << point.y();
}

TEST_F(MenuFormTest, AStartedToolHidesTheMenuUntilItsProcessEnds) {
  StubProgram vorlin(dir / "vorlin", StubProgram::Hold::kUntilReleased);
  QTest::mouseClick(form.button(1), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return vorlin.Started(); }));
  EXPECT_EQ(*vorlin.Arguments(),
            (std::vector<std::string>{(dir / "vorlin").string(), std::string(tool::kLaunchToken)}));
  EXPECT_FALSE(form.isVisible());
  vorlin.Release();
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.isVisible(); }));
  EXPECT_TRUE(ui.calls().empty());
}

TEST_F(MenuFormTest, AMissingToolLeavesTheMenuVisibleWithoutAMessage) {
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
  QTest::mousePress(form.button(3), Qt::LeftButton);
  EXPECT_EQ(Shown(3), ButtonLook::kPressed);
  QTest::mouseMove(&form, QPoint(100, 100));
  EXPECT_EQ(Shown(3), ButtonLook::kNormal);
}

}  // namespace
}  // namespace menu
