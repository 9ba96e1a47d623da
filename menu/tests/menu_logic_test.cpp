/*
 * Checks MenuLogic without windows: a RecordingStarter records each start request, can refuse to
 * start and ends the running program on demand, while a ScriptedUi records opened files and
 * messages. Looks() gathers every button's look so one comparison covers them all.
 */
#include "menu/menu_logic.h"

#include <gtest/gtest.h>

#include <vector>

#include "launcher_common/testing/recording_starter.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "tool_common/fixed_text.h"
#include "tool_common/launch_token.h"
#include "tool_common/testing/scripted_ui.h"

namespace menu {
namespace {

namespace fs = std::filesystem;
using launcher::testing::RecordingStarter;
using tool::testing::ScriptedUi;

class MenuLogicTest : public ::testing::Test {
 protected:
  std::vector<ButtonLook> Looks() const {
    std::vector<ButtonLook> looks;
    for (int i = 0; i < kButtonCount; ++i)
      looks.push_back(logic.look(i));
    return looks;
  }

  // The folder is only joined into paths; the recording starter starts nothing on disk.
  const fs::path appDir = "/opt/qrm910/";
  RecordingStarter starter;
  ScriptedUi ui;
  MenuLogic logic{appDir, starter, ui};
};

// Short names keep each row of looks readable.
constexpr ButtonLook N = ButtonLook::kNormal;
constexpr ButtonLook L = ButtonLook::kLit;
constexpr ButtonLook P = ButtonLook::kPressed;

TEST_F(MenuLogicTest, ThePicturesFollowTheMouse) {
  EXPECT_EQ(Looks(), (std::vector{N, N, N, N, N}));
  logic.MouseMoveOverButton(0);
  EXPECT_EQ(Looks(), (std::vector{L, N, N, N, N}));
  // Straight from one button onto another: only the second is lit.
  logic.MouseMoveOverButton(2);
  EXPECT_EQ(Looks(), (std::vector{N, N, L, N, N}));
  logic.MouseDown(2);
  EXPECT_EQ(Looks(), (std::vector{N, N, P, N, N}));
  // The pointer is still over the button, so releasing returns it to lit, not normal.
  logic.MouseUp(2);
  EXPECT_EQ(Looks(), (std::vector{N, N, L, N, N}));
  logic.MouseMoveOverWindow();
  EXPECT_EQ(Looks(), (std::vector{N, N, N, N, N}));
}

TEST_F(MenuLogicTest, EachToolStartsFromTheMenusFolderWithTheTokenAloneAndHidesTheMenu) {
  const std::pair<int, const char*> buttons[] = {
      {0, "crestpad"}, {1, "vorlin"}, {2, "tallyview"}, {3, "rollkeep"}};
  for (const auto& [index, program] : buttons) {
    // Cleared each round so the count covers only this button's start.
    starter.started.clear();
    logic.Click(index);
    ASSERT_EQ(starter.started.size(), 1u) << program;
    EXPECT_EQ(starter.started[0].program, appDir / program);
    EXPECT_EQ(starter.started[0].arguments,
              std::vector<std::string>{std::string(tool::kLaunchToken)});
    EXPECT_FALSE(logic.visible());
    // One tool at a time: the hidden menu starts nothing more.
    logic.Click(index);
    logic.Click(kManualButton);
    EXPECT_EQ(starter.started.size(), 1u);
    starter.EndProgram();
    EXPECT_TRUE(logic.visible());
  }
  EXPECT_TRUE(ui.calls().empty());
}

TEST_F(MenuLogicTest, TheToolsEndShowsTheMenuAgain) {
  int shown = 0;
  // The callback runs on the tool's end only, never on the click.
  logic.SetOnShownAgain([&] { ++shown; });
  logic.Click(1);
  EXPECT_EQ(shown, 0);
  starter.EndProgram();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(logic.visible());
}

TEST_F(MenuLogicTest, AToolThatCannotStartLeavesTheMenuVisibleWithoutAMessage) {
  // The start is still attempted, recording one request, yet the menu stays visible.
  starter.startable = false;
  logic.Click(3);
  EXPECT_EQ(starter.started.size(), 1u);
  EXPECT_TRUE(logic.visible());
  EXPECT_TRUE(ui.calls().empty());
}

TEST_F(MenuLogicTest, TheFifthButtonOpensTheManualBesideTheMenu) {
  logic.Click(kManualButton);
  ASSERT_EQ(ui.calls().size(), 1u);
  EXPECT_EQ(ui.calls()[0].kind, tool::testing::UiCall::Kind::kOpen);
  EXPECT_EQ(ui.calls()[0].file, appDir / "QR_M910Manual.pdf");
  // An empty path: no working folder is given for the manual.
  EXPECT_EQ(ui.calls()[0].workingFolder, fs::path());
  EXPECT_TRUE(starter.started.empty());
  EXPECT_TRUE(logic.visible());
}

TEST(ClaimMenu, ASecondMenuOfTheUserSaysSoAndEnds) {
  testing_support::TempDir dir;
  // Pointing the runtime folder at a fresh temporary folder keeps the claim apart from other runs;
  // `first` holds the claim so the second call finds it taken.
  testing_support::ScopedEnv runtime("XDG_RUNTIME_DIR", dir.path().string());
  ScriptedUi ui;
  const auto first = ClaimMenu(ui);
  ASSERT_TRUE(first);
  EXPECT_FALSE(ClaimMenu(ui));
  const tool::MessageBox expected{tool::FixedText("ミルトナは既に起動しています。"),
                                  tool::FixedText("ミルトナ"), tool::MessageButtons::kOk,
                                  tool::MessageIcon::kNone};
  // Exactly one message: the first claim shows nothing, the refused second one shows it with an OK
  // button and no icon.
  EXPECT_EQ(ui.messages(), std::vector<tool::MessageBox>{expected});
}

}  // namespace
}  // namespace menu
