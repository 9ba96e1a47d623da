/*
 * Tests the install menu's logic against a recording program starter and a scripted UI, without a
 * window. The tests fix which button looks are drawn, and what each button's Command does and
 * returns. They also fix the exact warning and refusal messages, and check that the read-me page
 * names what the desktop needs. The last test checks that a second ClaimInstallMenu under a held
 * name fails with a single message.
 */
#include "setupdeck/install_menu_logic.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "launcher_common/testing/recording_starter.h"
#include "platform/files.h"
#include "tool_common/fixed_text.h"
#include "tool_common/testing/scripted_ui.h"

namespace setupdeck {
namespace {

namespace fs = std::filesystem;
using launcher::testing::RecordingStarter;
using tool::testing::ScriptedUi;

TEST(InstallMenuButtons, PressedOutranksFocusedAndOnlyTheTwoButtonsAreDrawn) {
  struct Case {
    int id;
    bool pressed;
    bool focused;
    std::optional<ButtonLook> look;
  };
  const Case cases[] = {
      {kReadMeButton, false, false, ButtonLook::kNormal},
      {kReadMeButton, false, true, ButtonLook::kLit},
      {kInstallButton, true, false, ButtonLook::kPressed},
      {kInstallButton, true, true, ButtonLook::kPressed},
      {1001, false, true, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ButtonLookOf(c.id, c.pressed, c.focused), c.look) << c.id;
}

class InstallMenuLogicTest : public ::testing::Test {
 protected:
  tool::MessageBox Warning() const {
    return {tool::FixedText(
                "重要\nUSBケーブルで、パソコンとレジスタを接続するお客様へ：\n"
                "ソフトウェアのインストール前に、レジスタをパソコンに接続しないでください。\n"
                "本ソフトウェアをインストールした後、パソコンとレジスタをUSBケーブルで接続"
                "してから、レジスタの電源を入れてください。"),
            "QR-M910 Miltona", tool::MessageButtons::kYesNo, tool::MessageIcon::kNone};
  }

  // Even with the trailing slash, joining "setup" gives /media/cdrom/setup, the path that the
  // refusal text names.
  const fs::path folder = "/media/cdrom/";
  RecordingStarter starter;
  ScriptedUi ui;
  InstallMenuLogic logic{folder, starter, ui};
};

TEST_F(InstallMenuLogicTest, TheReadMeButtonOpensTheReadMePageBesideTheProgram) {
  // false keeps the menu open: the page is opened through the UI, and no program is started.
  EXPECT_FALSE(logic.Command(kReadMeButton));
  ASSERT_EQ(ui.calls().size(), 1u);
  EXPECT_EQ(ui.calls()[0].kind, tool::testing::UiCall::Kind::kOpen);
  EXPECT_EQ(ui.calls()[0].file, folder / "install.html");
  EXPECT_TRUE(starter.started.empty());
}

TEST_F(InstallMenuLogicTest, NoToTheWarningStartsNothingAndKeepsTheMenu) {
  ui.QueueAnswer(tool::Answer::kNo);
  EXPECT_FALSE(logic.Command(kInstallButton));
  EXPECT_EQ(ui.messages(), std::vector<tool::MessageBox>{Warning()});
  EXPECT_TRUE(starter.started.empty());
}

TEST_F(InstallMenuLogicTest, YesStartsTheInstallerAndClosesTheMenuOnlyWhenItStarted) {
  const tool::MessageBox refusal{
      tool::FixedText(
          "インストーラを起動できませんでした。\n/media/cdrom/setup\n\n"
          "インストールメニューと同じフォルダに setup があり、実行できるか確かめてください。"),
      "QR-M910 Miltona", tool::MessageButtons::kOk, tool::MessageIcon::kError};
  // Both rounds answer Yes, and the installer is started with no arguments either way. Only the
  // unstartable round adds the refusal and returns false.
  for (const bool startable : {true, false}) {
    // Each round clears the starter's record and the UI calls, so the checks see that round alone.
    starter.started.clear();
    starter.startable = startable;
    ui.ClearCalls();
    ui.QueueAnswer(tool::Answer::kYes);
    EXPECT_EQ(logic.Command(kInstallButton), startable);
    const RecordingStarter::Started installer{folder / "setup", {}};
    EXPECT_EQ(starter.started, std::vector{installer});
    std::vector<tool::MessageBox> shown{Warning()};
    if (!startable)
      shown.push_back(refusal);
    EXPECT_EQ(ui.messages(), shown) << startable;
  }
  // Both queued Yes answers have been consumed.
  EXPECT_TRUE(ui.scriptUsedUp());
}

TEST(ReadMePage, NamesWhatTheDesktopNeedsToOpenTheHelpTheManualAndFolders) {
  const std::optional<std::string> page = platform::ReadWholeFile(QRM910_READ_ME);
  ASSERT_TRUE(page);
  for (const char* needed : {"xdg-utils", "ウェブブラウザ", "PDFビューア", "ファイルマネージャ",
                             "sudo apt install xdg-utils"})
    EXPECT_NE(page->find(needed), std::string::npos) << needed;
}

TEST(ClaimInstallMenu, ASecondInstallMenuSaysSoAndEnds) {
  // A name of this test's own: the real one is shared by the whole machine.
  const std::string base = "SETUPDECK_TEST_" + std::to_string(::getpid());
  const std::string name = platform::InstanceMutexName(base);
  ScriptedUi ui;
  {
    const auto first = ClaimInstallMenu(ui, name);
    ASSERT_TRUE(first);
    // The second claim fails while the first is held, and the end of the scope then releases the
    // first.
    EXPECT_FALSE(ClaimInstallMenu(ui, name));
  }
  const tool::MessageBox expected{tool::FixedText("このプログラムは既に起動されています"),
                                  "QR-M910 Miltona", tool::MessageButtons::kOk,
                                  tool::MessageIcon::kNone};
  // Only the failed claim showed a message.
  EXPECT_EQ(ui.messages(), std::vector<tool::MessageBox>{expected});
  // The claim's entry under NamedMutexFolder(true) is removed so that it does not outlast the
  // test.
  fs::remove(platform::NamedMutexFolder(true) / base);
}

}  // namespace
}  // namespace setupdeck
