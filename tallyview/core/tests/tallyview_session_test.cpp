// The sales tool's start-up and end: the launch check, the INI store decoded
// whatever its files' extensions, the export folder setting, the work files.
#include "tallyview/core/tallyview_session.h"

#include <gtest/gtest.h>

#include "platform/testing/permission_scopes.h"
#include "tallyview/core/tests/sales_fixture.h"
#include "tool_common/launch_token.h"

namespace tallyview {
namespace {

using testing::Stored;

// Starts sessions through TallyviewSession::Start rather than using the fixture's session_, so the
// launch check and the start-up work run inside each test.
class SessionStartTest : public testing::SalesTest {
 protected:
  // The single argument defaults to the launch token; any message the start shows is recorded in
  // ui_, and a refused start returns nullptr.
  std::unique_ptr<TallyviewSession> Start(std::string argument = std::string(tool::kLaunchToken)) {
    const std::vector<std::string> arguments{std::move(argument)};
    return TallyviewSession::Start(arguments, ui_, app_.path());
  }
};

TEST_F(SessionStartTest, RefusesAnyCommandLineButTheLaunchToken) {
  // A scrambled store is written first, so the test can show that a refused start decodes nothing
  // from it.
  app_.WriteScrambled("INI-data/tallyview/Mes_Text.ini", "[Sales]\nFromPC=x\n");
  // The token with a trailing blank, a different string and an empty argument must each be
  // refused.
  for (const std::string& argument :
       {std::string(tool::kLaunchToken) + " ", std::string("qm910k7rlnch4"), std::string()}) {
    // Clearing the recorded calls keeps each pass's check to the one message that its own refusal
    // shows.
    ui_.ClearCalls();
    EXPECT_EQ(Start(argument), nullptr);
    EXPECT_EQ(ui_.messages(),
              std::vector<tool::MessageBox>{
                  Box("menu.exeから起動してください。", "タリービュー", tool::MessageIcon::kNone)});
  }
  // The root Mes_Text.ini still holds the fixture's catalogue, not the store's [Sales] text.
  EXPECT_EQ(Read("Mes_Text.ini"), Stored(testing::kSalesCatalogue)) << "nothing decoded";
}

TEST_F(SessionStartTest, DecodesEveryFileOfTheStoreAndTheConversionTables) {
  // The upper-case extension and the .txt file below show that every file in the store is decoded,
  // whatever its extension.
  app_.WriteScrambled("INI-data/tallyview/Mes_Text.INI", "[Sales]\nFromPC=パソコン\n");
  app_.WriteScrambled("INI-data/tallyview/notes.txt", "any file\n");
  // The conversion tables decode to lower-case names without the leading underscore, as the checks
  // on cnvfiltb.ini and cnvramtb.ini show.
  app_.WriteScrambled("Communicator/_CNVFILTB.INI", "[filter]\n");
  app_.WriteScrambled("Communicator/_CNVRAMTB.INI", "[ram]\n");
  // Leftover work files: after the start, DATA keeps only keep.dat and the Sales-Report folder,
  // and TEMP keeps only COMMAND1.cmd.
  for (const char* file : {"DATA/a.lnk", "DATA/b.BCK", "DATA/keep.dat", "TEMP/Trans.dat",
                           "TEMP/Trans.fds", "TEMP/CsrSal.002", "TEMP/COMMAND1.cmd"})
    app_.WriteRaw(file, "left over");

  const auto session = Start();
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session->catalogue().GetMesText("Sales", "FromPC"), Stored("パソコン"));
  EXPECT_EQ(Read("notes.txt"), Stored("any file\n"));
  EXPECT_EQ(Read("Communicator/cnvfiltb.ini"), Stored("[filter]\n"));
  EXPECT_EQ(Read("Communicator/cnvramtb.ini"), Stored("[ram]\n"));
  EXPECT_EQ(Files("DATA"), (std::vector<std::string>{"Sales-Report", "keep.dat"}));
  EXPECT_EQ(Files("TEMP"), std::vector<std::string>{"COMMAND1.cmd"});
  EXPECT_FALSE(session->state.dailyReportMode);
  EXPECT_FALSE(ui_.busy()) << "the hourglass ends with the start";

  // The decoded INI files at the root are removed, including the fixture's DispPgm.ini, along with
  // the decoded conversion tables; non-INI files and the scrambled originals stay.
  session->RemoveSalesIniFiles();
  EXPECT_FALSE(Exists("Mes_Text.INI"));
  EXPECT_FALSE(Exists("DispPgm.ini"));
  EXPECT_TRUE(Exists("notes.txt")) << "only INI files are removed";
  EXPECT_FALSE(Exists("Communicator/cnvfiltb.ini"));
  EXPECT_FALSE(Exists("Communicator/cnvramtb.ini"));
  EXPECT_TRUE(Exists("Communicator/_CNVFILTB.INI"));
}

TEST_F(SessionStartTest, WritesTheDefaultExportFolderWhenNoneIsSet) {
  EXPECT_FALSE(Exists("INI-data/preset.ini"));
  auto session = Start();
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session->state.csvOutDir, Path("UserData"));
  // With no preset.ini, the default folder is written as a new [Sales Report] section with CR LF
  // line ends.
  EXPECT_EQ(Read("INI-data/preset.ini"),
            "[Sales Report]\r\nCSVOutDirPath=" + Path("UserData") + "\r\n");

  // The value's leading blank and its surrounding quotes are stripped, and the other section is
  // left alone.
  app_.WriteText("INI-data/preset.ini",
                 "[SD Card Control Config]\nSelectDrive=1\n[Sales Report]\nCSVOutDirPath= "
                 "\"/home/shop/売上\"\n");
  session = Start();
  EXPECT_EQ(session->state.csvOutDir, Stored("/home/shop/売上"));

  // A 1201-byte value is cut to 999 bytes: the slash and 998 x's.
  app_.WriteText("INI-data/preset.ini",
                 "[Sales Report]\nCSVOutDirPath=/" + std::string(1200, 'x') + "\n");
  session = Start();
  EXPECT_EQ(session->state.csvOutDir, "/" + std::string(998, 'x'));
}

TEST_F(SessionStartTest, StoresTheExportFolderKeepingTheOtherSettings) {
  app_.WriteText("INI-data/preset.ini", "[SD Card Control Config]\nSelectDrive=1\n");
  auto session = Start();
  // The stored value is read back by a fresh Start, and the [SD Card Control Config] section
  // written earlier survives the rewrite.
  EXPECT_TRUE(session->StoreCsvOutDir(Stored("/media/usb/売上")));
  EXPECT_EQ(session->state.csvOutDir, Stored("/media/usb/売上"));
  session = Start();
  EXPECT_EQ(session->state.csvOutDir, Stored("/media/usb/売上"));
  EXPECT_EQ(
      session->catalogue().ini().Get("SD Card Control Config", "SelectDrive", "INI-data/preset"),
      "1");
}

// As seen: the site settings readable by their owner alone (mode 0200), the
// tool started by another user. They stay whole, and the user learns that the
// export folder was not kept.
TEST_F(SessionStartTest, KeepsSettingsItCannotReadAndSaysTheExportFolderWasNotKept) {
  // CR LF line ends let the final check compare the file byte for byte.
  constexpr char kSettings[] = "[SD Card Control Config]\r\nSelectDrive=0\r\n";
  const auto preset = app_.WriteRaw("INI-data/preset.ini", kSettings);
  {
    const testing_support::ScopedUnreadableFile unreadable(preset);
    // Where the permission change does not take hold, the test is skipped rather than failed.
    if (!unreadable.unreadable())
      GTEST_SKIP() << "the file could not be made unreadable";
    const auto session = Start();
    ASSERT_NE(session, nullptr);
    // The session falls back to the UserData folder and shows one error naming the settings file.
    EXPECT_EQ(session->state.csvOutDir, Path("UserData"));
    EXPECT_EQ(ui_.messages(), std::vector<tool::MessageBox>{
                                  Box("設定ファイルに保存先のフォルダを書き込めませんでした。\n" +
                                          Path("INI-data/preset.ini"),
                                      "タリービュー")});
  }
  // Once the scope ends and the file is readable again, its contents are unchanged.
  EXPECT_EQ(Read("INI-data/preset.ini"), kSettings);
}

TEST_F(SessionStartTest, OnlyAnUnloadWithoutAHandOverEndsTheProgram) {
  auto session = Start();
  app_.WriteRaw("Mes_Text.ini", "decoded");
  // BeginFormSwitch marks the next unload as a hand-over, so the first CleanUpOnUnload returns
  // false and leaves the decoded files in place.
  session->BeginFormSwitch();
  EXPECT_FALSE(session->CleanUpOnUnload());
  EXPECT_TRUE(Exists("Mes_Text.ini"));
  // The mark covers only one unload: with no new BeginFormSwitch, this unload ends the program and
  // removes Mes_Text.ini.
  EXPECT_TRUE(session->CleanUpOnUnload());
  EXPECT_FALSE(Exists("Mes_Text.ini"));
}

}  // namespace
}  // namespace tallyview
