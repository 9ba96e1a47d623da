// The logo maker's start-up on the staged installation: the launch check, the
// folders in the tool's spelling, the decoded settings, the logo types and
// the end road.
#include "crestpad/core/crestpad_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crestpad/core/testing/staged_crestpad.h"
#include "platform/files.h"
#include "tool_common/fixed_text.h"
#include "tool_common/launch_token.h"
#include "tool_common/testing/program_folder.h"
#include "tool_common/testing/scripted_ui.h"

namespace crestpad {
namespace {

namespace fs = std::filesystem;
using testing::StagedCrestpad;
using tool::FixedText;

TEST(CrestpadStart, AnythingButTheLaunchTokenIsRefusedBeforeAnythingIsDecoded) {
  const std::string token(tool::kLaunchToken);
  const tool::testing::ProgramFolder app(tool::kCrestpadProfile);
  // A scrambled settings file is present, so decoding it at start-up would leave a logoconv.INI in
  // the program folder; the check below shows that none appears.
  app.WriteScrambled("INI-data/crestpad/logoconv.INI", "[PerLimit1]\nlimit=30\n");
  // No arguments, the token followed by a second argument, and the token with a character added:
  // only the token alone, exactly, starts the tool.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, {token, "x"}, {token + "X"}}) {
    tool::testing::ScriptedUi ui;
    EXPECT_EQ(CrestpadSession::Start(arguments, ui, app.path()), nullptr);
    // Each refusal shows one box with an OK button and no icon.
    EXPECT_EQ(ui.messages(),
              (std::vector<tool::MessageBox>{
                  {FixedText("menu.exeから起動してください。"), FixedText("クレストパッド"),
                   tool::MessageButtons::kOk, tool::MessageIcon::kNone}}));
    EXPECT_FALSE(app.Exists("logoconv.INI"));
  }
}

TEST(CrestpadStart, FoldersFollowFromTheProgramFolderWithOneSeparatorEach) {
  struct Case {
    fs::path appDir, store, temp, settings;
  };
  // With or without a trailing separator, the program folder gives the same folders; the root
  // gives "/Data/crestpad/", not a doubled separator.
  const Case cases[] = {
      {"/opt/qr", "/opt/qr/Data/crestpad/", "/opt/qr/Temp/", "/opt/qr/logoconv.ini"},
      {"/opt/qr/", "/opt/qr/Data/crestpad/", "/opt/qr/Temp/", "/opt/qr/logoconv.ini"},
      {"/", "/Data/crestpad/", "/Temp/", "/logoconv.ini"},
  };
  tool::testing::ScriptedUi ui;
  for (const Case& c : cases) {
    // Built straight from the paths, without the launch check, so no files are needed.
    const CrestpadSession session(tool::InitPaths(tool::kCrestpadProfile, c.appDir), ui);
    EXPECT_EQ(session.logoStoreDir(), c.store);
    EXPECT_EQ(session.paths().tempDir, c.temp);
    EXPECT_EQ(session.SettingsFile(), c.settings);
  }
}

TEST(CrestpadStart, DecodesItsSettingsAndTheEndRemovesThem) {
  StagedCrestpad staged;
  // Start-up shows no message and opens no file.
  EXPECT_TRUE(staged.ui.calls().empty());
  for (const char* decoded :
       {"logoconv.INI", "mes_text.INI", "Communicator/CNVFILTB.INI", "Communicator/CNVRAMTB.INI"})
    EXPECT_TRUE(staged.app.Exists(decoded)) << decoded;
  EXPECT_EQ(staged.session->catalogue().MessageTitle(), FixedText("クレストパッド"));

  staged.session->ShowHelpFile();
  ASSERT_EQ(staged.ui.calls().size(), 1u);
  EXPECT_EQ(staged.ui.calls()[0].file, staged.path() / "QR_M910Manual1.html");
  // path() ends in a separator, so its parent_path is the program folder itself without that
  // separator: "/x/" gives "/x".
  EXPECT_EQ(staged.ui.calls()[0].workingFolder, staged.path().parent_path());

  staged.session->RemoveDecodedIniFiles();
  for (const char* decoded : {"logoconv.INI", "mes_text.INI", "Communicator/CNVFILTB.INI"})
    EXPECT_FALSE(staged.app.Exists(decoded)) << decoded;
  // Only the decoded copies go; the scrambled source stays.
  EXPECT_TRUE(staged.app.Exists("INI-data/crestpad/logoconv.INI"));
}

// The tool writes "Data/" and "Temp/", the installation (and every other
// tool) "DATA/" and "TEMP/": they are the same folders.
TEST(CrestpadStart, ItsFolderSpellingsNameTheInstallationsFolders) {
  StagedCrestpad staged;
  const CrestpadSession& session = *staged.session;
  // The session's paths keep the tool's spelling while the files land in the installation's
  // upper-case folders.
  EXPECT_EQ(session.paths().dataDir, staged.path() / "Data/");
  EXPECT_EQ(session.paths().tempDir, staged.path() / "Temp/");
  EXPECT_TRUE(platform::IsFile(session.SamplePicture()));
  EXPECT_TRUE(platform::IsFolder(session.SavedLogoFolder()));
  // Decoding the logo header writes mlgitbl.FDS into the temporary folder, which is checked under
  // both spellings below.
  EXPECT_TRUE(staged.sender->DecodeLogoHeader());
  EXPECT_TRUE(staged.InTemp("mlgitbl.FDS"));
  EXPECT_TRUE(staged.app.Exists("TEMP/mlgitbl.FDS"));
  // No second folder in the tool's spelling was made beside the installation's.
  EXPECT_FALSE(fs::exists(staged.path() / "Temp"));
  EXPECT_FALSE(fs::exists(staged.path() / "Data"));
}

TEST(CrestpadStart, TheLogoTypeSetsEveryValueTheWindowsRead) {
  StagedCrestpad staged;
  CrestpadSession& session = *staged.session;
  const fs::path store = session.logoStoreDir();
  session.SetLogoType(LogoType::kReceipt);
  EXPECT_EQ(session.logoType(), LogoType::kReceipt);
  EXPECT_EQ(session.logo().lastTextItem, 5);
  EXPECT_EQ(session.logo().graphicItem, 6);
  EXPECT_EQ(session.logo().canvasWidth, 288);
  EXPECT_EQ(session.logo().canvasHeight, 180);
  EXPECT_EQ(session.SavedLogoFolder(), store / "bill");
  EXPECT_EQ(session.SamplePicture(), store / "BillSample.bmp");
  EXPECT_EQ(session.logo().logoFileBase, "billtbl");

  // Back on the start screen, then a store-name logo: nothing of the receipt stays.
  session.SetLogoType(LogoType::kStoreName);
  EXPECT_EQ(session.logoType(), LogoType::kStoreName);
  // Every value read for the receipt is replaced, not carried over.
  EXPECT_EQ(session.logo().lastTextItem, 3);
  EXPECT_EQ(session.logo().graphicItem, 4);
  EXPECT_EQ(session.logo().canvasHeight, 130);
  EXPECT_EQ(session.SavedLogoFolder(), store / "logo");
  EXPECT_EQ(session.SamplePicture(), store / "LogoSample.bmp");
  EXPECT_EQ(session.logo().logoFileBase, "mlgitbl");
}

}  // namespace
}  // namespace crestpad
