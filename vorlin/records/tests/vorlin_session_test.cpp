/*
 * Tests VorlinSession's start-up and end road against a scratch program folder. The fixture
 * installs a scrambled INI store, plain settings files and files left by an earlier run. Each test
 * then checks which files Start decodes, deletes or leaves, which messages reach the ScriptedUi,
 * and what the session's tables hold. A refused start shows exactly one message and decodes
 * nothing. The hand-over test calls BeginFormSwitch before CleanUpOnUnload. Answers queued on the
 * ScriptedUi are used up in the order they were queued.
 */
#include "vorlin/records/vorlin_session.h"

#include <gtest/gtest.h>

#include "platform/testing/scoped_env.h"
#include "tool_common/fixed_text.h"
#include "tool_common/launch_token.h"
#include "tool_common/testing/program_folder.h"
#include "tool_common/testing/scripted_ui.h"

namespace vorlin {
namespace {

using tool::FixedText;
using tool::testing::ProgramFolder;
using tool::testing::ScriptedUi;
using tool::testing::StoredText;

// Two programs, PLU and Dept, so tables.programs holds two entries. Only PLU has its own section,
// with one key line, and LoadFieldDefs later turns that into one field definition.
constexpr char kDispPgm[] =
    "[PGM]\nnum=2\nsec1=PLU\nsec2=Dept\n"
    "[PLU]\nsize=400,300\nnum=1\nkey1=1,TB,60,0,0,0,3,P,0,999999\n";
// Two items and two files; the second file's code is "13", which the start test reads back from
// tables.files[1]. The bad-definitions test overwrites this store file with a rejected second
// file.
constexpr char kPvntsys[] =
    "[ITEM]\nitemnum=2\nitem1=PLU,1,1,1\nitem2=Dept,1,1,2\n"
    "[FILE]\nfilenum=2\nfile1=PLU,12\nfile2=Dept,13\n";
// Holds the window title, the save question and its title (mes2 of the Warning Message and Warning
// Title sections), and the first program's caption.
constexpr char kMesText[] =
    "[Window Title]\nTitle=ヴォルリン\n"
    "[Warning Message]\nmes2=変更を保存しますか？\n[Warning Title]\nmes2=確認\n"
    "[PGM]\nsec1=PLU設定\n";
constexpr char kFilterTable[] = "[Table]\nA=1\n";
// One exchange code with its picture, plus the null code; the start test reads these back as
// padCodes.single[0] and padCodes.nullCode.
constexpr char kCodeTables[] = "[XCHG CODE]\nnum=1\nC1=0B,SJ00B.BMP\n[SP CODE]\nNULL=0F\n";

// A program folder as installed, plus what an earlier run left behind.
class VorlinStartTest : public ::testing::Test {
 protected:
  // Every test starts from the same installed folder; a test that needs a different store
  // overwrites or removes one file after this.
  void SetUp() override { Install(app_); }

  // The scrambled files are the store that Start decodes. readme.txt shows that only *.INI files
  // are decoded. The underscore-prefixed Communicator files are the sources of the unprefixed
  // copies that Start writes.
  static void Install(const ProgramFolder& app) {
    app.WriteScrambled("INI-data/Vorlin/DispPgm.INI", kDispPgm);
    app.WriteScrambled("INI-data/Vorlin/Pvntsys.INI", kPvntsys);
    app.WriteScrambled("INI-data/Vorlin/Mes_Text.INI", kMesText);
    app.WriteScrambled("INI-data/Vorlin/Code.INI", kCodeTables);
    app.WriteScrambled("INI-data/Vorlin/readme.txt", "not an INI file");
    app.WriteScrambled("Communicator/_CNVFILTB.INI", kFilterTable);
    app.WriteScrambled("Communicator/_CNVRAMTB.INI", "[Ram]\n");
    app.WriteText("INI-data/preset.ini", "[SD Card Control Config]\nSelectDrive=1\n");
    app.WriteWinIni("[intl]\niCurrDigits=2\n");
    // Leftovers of an earlier run, which Start must delete, followed by files that must survive
    // start-up.
    for (const char* file : kLeftOvers)
      app.WriteRaw(file, "old");
    for (const char* file : kKept)
      app.WriteRaw(file, "kept");
  }

  // The default is the launch token as the only argument, which is the one form Start accepts.
  std::unique_ptr<VorlinSession> Start(std::vector<std::string> arguments = {
                                           std::string(tool::kLaunchToken)}) {
    return VorlinSession::Start(arguments, ui_, app_.path());
  }

  // The state after a refused start: every leftover and kept file is still present, and no decoded
  // copy of the store has been written.
  void ExpectUntouched() const {
    for (const char* file : kLeftOvers)
      EXPECT_TRUE(app_.Exists(file)) << file;
    for (const char* file : kKept)
      EXPECT_TRUE(app_.Exists(file)) << file;
    for (const char* file : {"DispPgm.INI", "Mes_Text.INI", "Communicator/CNVFILTB.INI"}) {
      EXPECT_FALSE(app_.Exists(file)) << file;
    }
  }

  // Work files in DATA and TEMP that Start deletes at start-up.
  static constexpr const char* kLeftOvers[] = {"DATA/Dept.dat", "DATA/Dept.fds", "DATA/Dept.opt",
                                               "TEMP/PLU.dat", "TEMP/PLU.fds"};
  // Start leaves all of these in place. Other.ini is still among the files that the end road
  // deletes.
  static constexpr const char* kKept[] = {
      "TEMP/COMMAND1.CMD", "TEMP/PORVENT.LOG", "DATA/Vorlin/CUR-data/Dept.dat",
      "DATA/Dept.002",     "Other.ini",        "QR_M910Manual1.html"};

  // Sets the scramble key for the life of the fixture; a test that clears it gets a refusal.
  testing_support::ScopedEnv key_{"QRM910_SCRAMBLE_KEY", "t3stKey"};
  ProgramFolder app_;
  ScriptedUi ui_;
};

TEST_F(VorlinStartTest, WithoutTheTokenItRefusesAndTouchesNothing) {
  std::string lower(tool::kLaunchToken);
  for (char& c : lower)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Refused forms: no arguments, the token in lower case, the token with a trailing blank, and the
  // token followed by an extra argument. So the match is exact and case-sensitive, and the token
  // must be the only argument.
  const std::vector<std::vector<std::string>> refused = {
      {}, {lower}, {std::string(tool::kLaunchToken) + " "}, {std::string(tool::kLaunchToken), "x"}};
  for (const auto& arguments : refused) {
    // Clears the recorded calls, so each refused form is counted on its own.
    ui_.ClearCalls();
    EXPECT_EQ(Start(arguments), nullptr);
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(
        ui_.messages()[0],
        (tool::MessageBox{FixedText("menu.exeから起動してください。"), FixedText("ヴォルリン"),
                          tool::MessageButtons::kOk, tool::MessageIcon::kNone}));
    ExpectUntouched();
  }
}

TEST(VorlinStart, AProgramFolderWithACommaIsRefusedBeforeAnyFileIsTouched) {
  testing_support::ScopedEnv key("QRM910_SCRAMBLE_KEY", "t3stKey");
  // Either a comma or a semicolon in the folder name gives an error that names the folder, before
  // anything is decoded or deleted.
  for (const char* folder : {"qr,m910", "qr;m910"}) {
    ProgramFolder app(tool::kVorlinProfile, folder);
    app.WriteScrambled("INI-data/Vorlin/DispPgm.INI", kDispPgm);
    app.WriteRaw("DATA/Dept.dat", "old");
    ScriptedUi ui;
    EXPECT_EQ(VorlinSession::Start({{std::string(tool::kLaunchToken)}}, ui, app.path()), nullptr);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].icon, tool::MessageIcon::kError);
    EXPECT_NE(ui.messages()[0].text.find(folder), std::string::npos);
    EXPECT_FALSE(app.Exists("DispPgm.INI"));
    EXPECT_TRUE(app.Exists("DATA/Dept.dat"));
  }
}

TEST_F(VorlinStartTest, StartDecodesTheStoreClearsOldWorkFilesAndLoadsTheTables) {
  const auto session = Start();
  ASSERT_NE(session, nullptr);
  // A good start shows no message at all.
  EXPECT_TRUE(ui_.calls().empty());

  EXPECT_EQ(app_.Read("DispPgm.INI"), StoredText(kDispPgm));
  EXPECT_EQ(app_.Read("Mes_Text.INI"), StoredText(kMesText));
  EXPECT_FALSE(app_.Exists("readme.txt"));  // only the store's *.INI files
  EXPECT_EQ(app_.Read("Communicator/CNVFILTB.INI"), StoredText(kFilterTable));
  EXPECT_TRUE(app_.Exists("Communicator/CNVRAMTB.INI"));
  for (const char* file : kLeftOvers)
    EXPECT_FALSE(app_.Exists(file)) << file;
  for (const char* file : kKept)
    EXPECT_TRUE(app_.Exists(file)) << file;

  EXPECT_EQ(session->currencyScale(), 100);
  EXPECT_EQ(session->currency.digits(), 2);  // the "Currency" display shows two decimals
  // After a good start, the first window's unload ends the run unless BeginFormSwitch comes before
  // it.
  EXPECT_TRUE(session->endOnUnload());
  ASSERT_EQ(session->tables.programs.size(), 2u);
  EXPECT_EQ(session->tables.programs[0].caption, FixedText("PLU設定"));
  EXPECT_EQ(session->tables.programs[0].itemIndex, -1);  // nothing is selected yet
  EXPECT_EQ(session->tables.items[1].name, "Dept");
  EXPECT_EQ(session->tables.files[1].fileCode, "13");
  // dataDir keeps its trailing separator.
  EXPECT_EQ(session->paths().dataDir, app_.path() / "DATA/");
  EXPECT_EQ(session->catalogue().WindowTitle(), FixedText("ヴォルリン"));
  // The character pad's tables are loaded once, here.
  ASSERT_EQ(session->padCodes.single.size(), 1u);
  EXPECT_EQ(session->padCodes.single[0].picture, "SJ00B.BMP");
  EXPECT_EQ(session->padCodes.nullCode, 0x0F);

  // A screen's field definitions load on demand.
  ASSERT_TRUE(session->tables.LoadFieldDefs("PLU", session->tables.items[0].fileCount()));
  EXPECT_EQ(session->tables.fieldDefs.size(), 1u);
}

TEST_F(VorlinStartTest, TheEndRoadDeletesWorkFilesAndEveryDecodedIniFile) {
  const auto session = Start();
  ASSERT_NE(session, nullptr);
  // These stand for data fetched or edited during the run; the end road must delete them.
  app_.WriteRaw("DATA/PLU.dat", "work");
  app_.WriteRaw("DATA/PLU.fds", "work");
  app_.WriteRaw("TEMP/PLU.dat", "received");

  // A hand-over keeps everything, and the lookups still find their values.
  session->BeginFormSwitch();
  // The switch makes this unload no end and sets the flag again, so the next unload ends the run.
  EXPECT_FALSE(session->CleanUpOnUnload());
  EXPECT_TRUE(session->endOnUnload());
  EXPECT_TRUE(app_.Exists("DATA/PLU.dat"));
  EXPECT_TRUE(app_.Exists("Mes_Text.INI"));
  EXPECT_EQ(session->catalogue().GetMessage(1, 2), FixedText("確認"));

  // Closing the first window ends the run.
  EXPECT_TRUE(session->CleanUpOnUnload());
  // The decoded copies and the work files go, including Other.ini in the program folder. The
  // scrambled store, preset.ini, the underscore files and the other kept files stay.
  for (const char* gone :
       {"DATA/PLU.dat", "DATA/PLU.fds", "TEMP/PLU.dat", "DispPgm.INI", "Pvntsys.INI",
        "Mes_Text.INI", "Other.ini", "Communicator/CNVFILTB.INI", "Communicator/CNVRAMTB.INI"}) {
    EXPECT_FALSE(app_.Exists(gone)) << gone;
  }
  for (const char* kept :
       {"INI-data/Vorlin/DispPgm.INI", "INI-data/Vorlin/readme.txt", "INI-data/preset.ini",
        "Communicator/_CNVFILTB.INI", "Communicator/_CNVRAMTB.INI", "TEMP/COMMAND1.CMD",
        "TEMP/PORVENT.LOG", "DATA/Vorlin/CUR-data/Dept.dat", "QR_M910Manual1.html"}) {
    EXPECT_TRUE(app_.Exists(kept)) << kept;
  }
}

TEST_F(VorlinStartTest, WithoutDefinitionsItSaysSoAndCleansUp) {
  // Without Pvntsys.INI there are no items or files. Start shows an error and removes what it had
  // already decoded, but the store itself stays.
  std::filesystem::remove(app_.path() / "INI-data/Vorlin/Pvntsys.INI");
  EXPECT_EQ(Start(), nullptr);
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].icon, tool::MessageIcon::kError);
  EXPECT_FALSE(app_.Exists("DispPgm.INI"));
  EXPECT_FALSE(app_.Exists("Communicator/CNVFILTB.INI"));
  EXPECT_TRUE(app_.Exists("INI-data/Vorlin/DispPgm.INI"));
}

// The definitions are there; what is missing is the key to decode them.
TEST_F(VorlinStartTest, WithoutTheScramblersKeyItNamesTheKeyAndTouchesNothing) {
  // An empty value counts as no key.
  testing_support::ScopedEnv noKey("QRM910_SCRAMBLE_KEY", "");
  EXPECT_EQ(Start(), nullptr);
  ASSERT_EQ(ui_.messages().size(), 1u);
  const std::string text = ui_.messages()[0].text;
  // The message names the key's variable and its config file, but no store file or store folder.
  EXPECT_NE(text.find("QRM910_SCRAMBLE_KEY"), std::string::npos);
  EXPECT_NE(text.find("fieldkit.cfg"), std::string::npos);
  EXPECT_EQ(text.find("DispPgm"), std::string::npos);
  EXPECT_EQ(text.find("INI-data"), std::string::npos);
  ExpectUntouched();
}

TEST_F(VorlinStartTest, BadDefinitionsAreReportedOnceAndLeftOut) {
  // file2 gets a path with "..". It is left out and also puts item2 into the same single warning.
  // item2 ends up with no files, while item1 keeps file index 0.
  app_.WriteScrambled("INI-data/Vorlin/Pvntsys.INI",
                      "[ITEM]\nitemnum=2\nitem1=PLU,1,1,1\nitem2=Dept,1,1,2\n"
                      "[FILE]\nfilenum=2\nfile1=PLU,12\nfile2=../Dept,13\n");
  const auto session = Start();
  ASSERT_NE(session, nullptr);
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].icon, tool::MessageIcon::kWarning);
  EXPECT_NE(ui_.messages()[0].text.find("Pvntsys [FILE] file2"), std::string::npos);
  EXPECT_NE(ui_.messages()[0].text.find("Pvntsys [ITEM] item2"), std::string::npos);
  EXPECT_EQ(session->tables.files[1].name, "");
  EXPECT_EQ(session->tables.items[1].fileCount(), 0);
  EXPECT_EQ(session->tables.items[0].fileIndex, std::vector<int>{0});
}

TEST_F(VorlinStartTest, AsksWhetherToSaveAndCountsAClosedBoxAsCancel) {
  const auto session = Start();
  ASSERT_NE(session, nullptr);
  ui_.QueueAnswer(tool::Answer::kYes);
  ui_.QueueAnswer(tool::Answer::kNo);
  ui_.QueueAnswer(tool::Answer::kCancel);
  // A box closed without a button counts as Cancel, just like the Cancel answer before it.
  ui_.QueueClose();
  EXPECT_EQ(session->AskSaveChanges(), SaveChoice::kYes);
  EXPECT_EQ(session->AskSaveChanges(), SaveChoice::kNo);
  EXPECT_EQ(session->AskSaveChanges(), SaveChoice::kCancel);
  EXPECT_EQ(session->AskSaveChanges(), SaveChoice::kCancel);
  EXPECT_EQ(ui_.messages()[0],
            (tool::MessageBox{FixedText("変更を保存しますか？"), FixedText("確認"),
                              tool::MessageButtons::kYesNoCancel, tool::MessageIcon::kQuestion}));

  session->ShowHelpFile();
  // The help file is the html page in the program folder.
  EXPECT_EQ(ui_.calls().back().file, app_.path() / "QR_M910Manual1.html");
}

}  // namespace
}  // namespace vorlin
