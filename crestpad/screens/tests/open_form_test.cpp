// The start screen's logic: the hover colours, the four choices and the end.
#include "crestpad/screens/open_form_logic.h"

#include <gtest/gtest.h>

#include <array>

#include "crestpad/screens/testing/screen_test.h"

namespace crestpad {
namespace {

using Colours = std::array<uint32_t, kChoiceCount>;

// Fixture on top of LogicTest, whose navigator and staged installation the tests use; it adds a
// way to read every choice's colour at once and short names for the two colours the logic gives.
class OpenFormTest : public testing::LogicTest {
 protected:
  // Reads choiceColour for each index from 0 below kChoiceCount, so one EXPECT_EQ compares the
  // whole row; with the four choices these tests use, a pointer over choice 1 reads as {grey, red,
  // grey, grey}.
  Colours ColoursOf(const OpenFormLogic& logic) const {
    Colours colours{};
    for (int choice = 0; choice < kChoiceCount; ++choice)
      colours[choice] = logic.choiceColour(choice);
    return colours;
  }

  // The logic's own constants under shorter names, so the expectations follow those constants
  // rather than fixed colour values.
  static constexpr uint32_t kGrey = kChoiceColour;
  static constexpr uint32_t kRed = kHoverColour;
};

TEST_F(OpenFormTest, OneChoiceAtATimeIsRedUnderThePointer) {
  OpenFormLogic logic(navigator);
  // A fresh logic has no choice under the pointer, so every choice starts grey.
  EXPECT_EQ(ColoursOf(logic), (Colours{kGrey, kGrey, kGrey, kGrey}));
  // From "◆店名ロゴ" straight to "◆領収証ロゴ".
  logic.PointerOverChoice(0);
  EXPECT_EQ(ColoursOf(logic), (Colours{kRed, kGrey, kGrey, kGrey}));
  // The pointer goes straight from one choice to the next with no background in between, and the
  // first choice still turns grey again: only one choice is red at a time.
  logic.PointerOverChoice(1);
  EXPECT_EQ(ColoursOf(logic), (Colours{kGrey, kRed, kGrey, kGrey}));
  // Moving on over a red choice remembers nothing new: the background still
  // brings back its grey.
  logic.PointerOverChoice(1);
  logic.PointerOverBackground();
  EXPECT_EQ(ColoursOf(logic), (Colours{kGrey, kGrey, kGrey, kGrey}));
  logic.PointerOverChoice(3);
  logic.PointerOverBackground();
  EXPECT_EQ(ColoursOf(logic), (Colours{kGrey, kGrey, kGrey, kGrey}));
}

// Choices 0 and 1 hand over to the editor and choices 2 and 3 to the send window; odd choices set
// the receipt logo and even ones the store name. The cases run out of order so that no logo type
// is left over from the case before.
TEST_F(OpenFormTest, EachChoiceSetsItsLogoTypeAndHandsOver) {
  struct Case {
    int choice;
    MainWindow window;
    LogoType type;
  };
  const Case cases[] = {
      {1, MainWindow::kEditor, LogoType::kReceipt},
      {0, MainWindow::kEditor, LogoType::kStoreName},
      {3, MainWindow::kSend, LogoType::kReceipt},
      {2, MainWindow::kSend, LogoType::kStoreName},
  };
  for (const Case& c : cases) {
    // A local navigator that hides the fixture's one and is bound to the same session and sender,
    // so each case's hand-over list starts empty. The session is shared between cases, which is
    // why its logo type is read back after every Choose.
    testing::ScriptedNavigator navigator(*staged.session, *staged.sender);
    OpenFormLogic logic(navigator);
    logic.Choose(c.choice);
    EXPECT_EQ(navigator.handOvers(), std::vector<MainWindow>{c.window}) << c.choice;
    EXPECT_EQ(staged.session->logoType(), c.type) << c.choice;
    EXPECT_FALSE(navigator.ended());
  }
  EXPECT_TRUE(staged.app.Exists("logoconv.INI")) << "a hand-over keeps the decoded settings";
}

TEST_F(OpenFormTest, BackEndsTheProgramAndDeletesTheDecodedSettings) {
  OpenFormLogic logic(navigator);
  // Help is expected to record exactly one open call on the UI, with the folder that holds the
  // staged path as its working folder.
  logic.Help();
  ASSERT_EQ(staged.ui.calls().size(), 1u);
  EXPECT_EQ(staged.ui.calls()[0].kind, tool::testing::UiCall::Kind::kOpen);
  EXPECT_EQ(staged.ui.calls()[0].workingFolder, staged.path().parent_path());
  logic.Back();
  EXPECT_TRUE(navigator.ended());
  // Back deletes the decoded settings at the top of the installation and under Communicator, but
  // the copy kept under INI-data/crestpad stays.
  EXPECT_FALSE(staged.app.Exists("logoconv.INI"));
  EXPECT_FALSE(staged.app.Exists("mes_text.INI"));
  EXPECT_FALSE(staged.app.Exists("Communicator/CNVRAMTB.INI"));
  EXPECT_TRUE(staged.app.Exists("INI-data/crestpad/mes_text.INI"));
}

}  // namespace
}  // namespace crestpad
