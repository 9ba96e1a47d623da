// The journal tool's start-up, its command files and its SD-card copies of
// the journal, on a copy of the staged installation.
#include "rollkeep/core/rollkeep_session.h"

#include <gtest/gtest.h>

#include "data/testing/journal_data.h"
#include "platform/files.h"
#include "platform/testing/cut_swap.h"
#include "platform/testing/folder_contents.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/small_file_system.h"
#include "platform/testing/temp_dir.h"
#include "rollkeep/core/testing/journal_files.h"
#include "rollkeep/core/testing/staged_rollkeep.h"
#include "tool_common/fixed_text.h"
#include "tool_common/launch_token.h"
#include "tool_common/testing/message_lines.h"

namespace rollkeep {
namespace {

using testing::Entry;
using testing::StagedRollkeep;
using testing_support::ScopedEnv;
using testing_support::TempDir;
using tool::FixedText;
using tool::MessageBox;
using tool::MessageButtons;
using tool::MessageIcon;

// The token followed by another argument is refused as well. Start returns null and shows only the
// message to start from the menu.
TEST(RollkeepStart, RefusesAnythingButTheLaunchTokenAndDecodesNothing) {
  tool::testing::ProgramFolder app(tool::kRollkeepProfile);
  tool::testing::ScriptedUi ui;
  tool::testing::ScriptedDriveChooser chooser;
  tool::SleepingWaiter waiter;
  // The store is written scrambled, so that a decoded mes_text.INI at the folder root would show
  // that Start had decoded it.
  app.WriteScrambled("INI-data/Rollkeep/mes_text.INI", "[Open]\nLabel1=x\n");
  const std::vector<std::string> arguments{std::string(tool::kLaunchToken), "x"};
  EXPECT_EQ(RollkeepSession::Start(arguments, ui, waiter, chooser, app.path()), nullptr);
  EXPECT_EQ(ui.messages(), (std::vector<MessageBox>{{FixedText("menu.exeから起動してください。"),
                                                     FixedText("ロールキープ"), MessageButtons::kOk,
                                                     MessageIcon::kNone}}));
  EXPECT_FALSE(app.Exists("mes_text.INI"));
}

// A started session decodes its message store and the conversion table into the program folder and
// reads its texts from them. RemoveDecodedIniFiles deletes only the decoded copies, and the
// scrambled store under INI-data stays.
TEST(RollkeepStart, DecodesItsStoreAndTheConversionTablesAndRemovesThemAgain) {
  StagedRollkeep app;
  EXPECT_TRUE(app.Has("mes_text.ini"));
  EXPECT_TRUE(app.Has("Communicator/CNVFILTB.INI"));
  EXPECT_EQ(app.session->catalogue().GetMesText("Open", "LblPC"),
            FixedText("◆パソコンの保存分を見る"));
  app.session->RemoveDecodedIniFiles();
  EXPECT_FALSE(app.Has("mes_text.ini"));
  EXPECT_FALSE(app.Has("Communicator/CNVFILTB.INI"));
  EXPECT_TRUE(app.Has("INI-data/Rollkeep/mes_text.INI"));
}

TEST(JournalCommands, AreWrittenByteForByteAndReplaceTheLastRunsFiles) {
  StagedRollkeep app;
  // The folder is kept as text with its trailing slash, because the command lines join it directly
  // to a file name, as in "TEMP/EJFILE".
  const std::string temp = app.path().string() + "TEMP/";
  const std::string connection = "USB,N920J001," + temp + "PORVENT.LOG\r\n";
  // Every job writes the same connection line naming PORVENT.LOG in TEMP, then its own job line.
  // Read and print name the EJFILE base in TEMP, while clear names no file.
  const std::pair<JournalJob, std::string> cases[] = {
      {JournalJob::kRead, "/20-00/A0/;" + temp + "EJFILE\r\n"},
      {JournalJob::kPrint, "/10-13/;" + temp + "EJFILE\r\n"},
      {JournalJob::kClear, "/32-01/0700/\r\n"},
  };
  for (const auto& [job, jobLine] : cases) {
    // Before each job, an old log and a 500-byte command file are planted. The command file must
    // come back exactly as written, with no tail of the longer file left, and the last run's log
    // must be gone.
    app.app.WriteRaw("TEMP/PORVENT.LOG", "the last run's log");
    app.app.WriteRaw("TEMP/COMMAND1.CMD", std::string(500, 'x'));
    platform::FileFailure failure;
    ASSERT_TRUE(app.session->WriteCommand(job, failure));
    EXPECT_EQ(app.Read("TEMP/COMMAND1.CMD"), connection + jobLine);
    EXPECT_FALSE(app.Has("TEMP/PORVENT.LOG"));
  }
}

TEST(JournalCommands, FailWithoutATempFolder) {
  StagedRollkeep app;
  std::filesystem::remove_all(app.path() / "TEMP");
  platform::FileFailure failure;
  EXPECT_FALSE(app.session->WriteCommand(JournalJob::kClear, failure));
  // The failure is told only through failure: WriteCommand itself shows no message.
  EXPECT_EQ(failure.error, std::errc::no_such_file_or_directory);
  EXPECT_TRUE(app.ui.messages().empty());
}

// Each test gets an empty card folder, named by QRM910_DRIVES as the drives to search, and a
// staged installation. Members are built in declaration order, so the variable is already set when
// app_ is built.
class JournalCardTest : public ::testing::Test {
 protected:
  std::filesystem::path CardJournal() const { return card_ / "TALVO/QRM910/JOURNAL"; }

  TempDir card_;
  ScopedEnv drives_{"QRM910_DRIVES", card_.path().string()};
  StagedRollkeep app_;
  const std::string cardTitle_ = FixedText("ＳＤカード");
};

TEST_F(JournalCardTest, ReadsTheCardsJournalIntoTheTempFolder) {
  std::filesystem::create_directories(CardJournal());
  const register_data::DataSet journal = register_data::ModelJournalSet();
  journal.WriteCard(CardJournal(), register_data::kJournalBase);

  ASSERT_TRUE(app_.session->ReadJournalFromSdCard());
  EXPECT_EQ(app_.Read("TEMP/EJFILE.DAT"), journal.parts.at(0));
  EXPECT_EQ(app_.Read("TEMP/EJFILE.FDS"), journal.header);
  EXPECT_EQ(app_.ui.messages(),
            (std::vector<MessageBox>{{FixedText("ＳＤカードからの読み込みが終了しました。"),
                                      cardTitle_, MessageButtons::kOk, MessageIcon::kNone}}));
}

TEST_F(JournalCardTest, WritesTheTempFoldersJournalToTheCardInItsBinaryForm) {
  std::filesystem::create_directories(CardJournal());
  const register_data::DataSet journal = register_data::ModelJournalSet();
  // TEMP holds the journal in hex form, and the card must receive the binary bytes that PartBytes
  // gives.
  journal.WriteHex(app_.path() / "TEMP", register_data::kJournalBase);

  ASSERT_TRUE(app_.session->WriteJournalToSdCard());
  const auto bytes = journal.PartBytes();
  EXPECT_EQ(platform::ReadWholeFile(CardJournal() / "EJFILE.DAT"),
            std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(app_.ui.messages().back().text, FixedText("ＳＤカードへの書き込みが終了しました。"));
}

// A card whose earlier journal write was cut between the two renames of its
// swap (a FAT card cannot exchange two folders), JOURNAL then only as the
// swap's two work folders: a write and a read
// each finish the cut write first and go on.
TEST_F(JournalCardTest, AWriteAndAReadFinishAnEarlierWriteCutBetweenItsRenames) {
  // cutWrite is placed in the swap's fresh folder and earlier in its old folder, while JOURNAL
  // itself is absent. A write sends written, taken from TEMP.
  const register_data::DataSet cutWrite = register_data::ModelJournalSet();
  const std::vector<register_model::JournalEntry> earlierEntries{Entry(2024, 3, 1, 9, 0, 1)};
  const std::vector<register_model::JournalEntry> newEntries{Entry(2024, 3, 2, 10, 0, 2)};
  const register_data::DataSet earlier = register_data::JournalSet(earlierEntries);
  const register_data::DataSet written = register_data::JournalSet(newEntries);
  // Each direction runs on a card rebuilt from nothing. A write must end with JOURNAL holding the
  // new journal. A read must end with JOURNAL holding cutWrite and TEMP holding its hex.
  for (const bool toCard : {true, false}) {
    SCOPED_TRACE(toCard ? "write" : "read");
    const std::filesystem::path cardFolder = card_ / "TALVO/QRM910";
    std::filesystem::remove_all(card_ / "TALVO");
    const testing_support::SwapFolders swap =
        testing_support::SwapFoldersOf(cardFolder / "JOURNAL");
    std::filesystem::create_directories(swap.fresh);
    std::filesystem::create_directories(swap.old);
    cutWrite.WriteCard(swap.fresh, register_data::kJournalBase);
    earlier.WriteCard(swap.old, register_data::kJournalBase);
    written.WriteHex(app_.path() / "TEMP", register_data::kJournalBase);
    app_.ui.ClearCalls();

    ASSERT_TRUE(toCard ? app_.session->WriteJournalToSdCard()
                       : app_.session->ReadJournalFromSdCard());
    // Only JOURNAL is left in the card folder, so neither work folder of the swap remains.
    EXPECT_EQ(testing_support::EntryNames(cardFolder), std::vector<std::string>{"JOURNAL"});
    const auto bytes = (toCard ? written : cutWrite).PartBytes();
    EXPECT_EQ(platform::ReadWholeFile(CardJournal() / "EJFILE.DAT"),
              std::string(bytes.begin(), bytes.end()));
    if (!toCard) {
      EXPECT_EQ(app_.Read("TEMP/EJFILE.DAT"), cutWrite.parts.at(0));
    }
  }
}

// A card without room for the journal: the journal it held stays whole and
// the message says so.
TEST_F(JournalCardTest, AFullCardKeepsTheEarlierJournalWholeAndSaysSo) {
  std::string whyNot;
  // A 256 KiB file system is mounted over the card folder. Where it cannot be mounted, the test is
  // skipped with the reason.
  const auto disk = testing_support::SmallFileSystem::Mount(card_.path(), 256 * 1024, whyNot);
  if (!disk)
    GTEST_SKIP() << whyNot;
  std::filesystem::create_directories(CardJournal());
  const std::vector<register_model::JournalEntry> earlierJournal{Entry(2024, 3, 1, 9, 0, 1)};
  register_data::JournalSet(earlierJournal).WriteCard(CardJournal(), register_data::kJournalBase);
  const auto earlier = testing_support::FolderContents(CardJournal());
  // Twenty-eight records of 40 lines each make a journal that must not fit in the room left.
  std::vector<register_model::JournalEntry> many;
  for (int day = 1; day <= 28; ++day)
    many.push_back(Entry(2024, 3, day, 10, 0, day, 40));
  register_data::JournalSet(many).WriteHex(app_.path() / "TEMP", register_data::kJournalBase);
  // Room for one 4096-byte block and for four: both make the write fail.
  for (const std::uint64_t room : {std::uint64_t{4096}, std::uint64_t{4 * 4096}}) {
    SCOPED_TRACE(room);
    ASSERT_TRUE(disk->FillLeaving(room));
    app_.ui.ClearCalls();
    EXPECT_FALSE(app_.session->WriteJournalToSdCard());
    // The card's message first, then the file that did not fit and why.
    const auto shown = app_.ui.messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, cardTitle_);
    EXPECT_EQ(shown[0].icon, MessageIcon::kError);
    EXPECT_EQ(
        tool::testing::FailureMessageMismatch(shown[0].text, tool::testing::CardWriteFailureLines(),
                                              CardJournal(), tool::testing::FullDiskReason()),
        "");
    // After the failed write, the earlier journal's files are unchanged, and no work folder is
    // left beside JOURNAL.
    EXPECT_EQ(testing_support::FolderContents(CardJournal()), earlier);
    EXPECT_EQ(testing_support::EntryNames(card_ / "TALVO/QRM910"),
              std::vector<std::string>{"JOURNAL"});
    // The space is freed again, so that the next pass can fill to its own room.
    disk->Unfill();
  }
}

// The staged installation allows choosing a drive. Queueing an empty drive cancels the choice.
TEST_F(JournalCardTest, AMissingCardAsksForTheDriveWhenTheSiteAllowsIt) {
  // No card folder on the one drive: the drive choice, cancelled, shows nothing.
  app_.chooser.QueueDrive("");
  EXPECT_FALSE(app_.session->ReadJournalFromSdCard());
  EXPECT_EQ(app_.chooser.shown(), 1);
  EXPECT_TRUE(app_.ui.messages().empty());

  // Without the site setting the card-not-found message shows instead.
  app_.app.WriteText("INI-data/preset.ini", "[SD Card Control Config]\nSelectDrive=0\n");
  EXPECT_FALSE(app_.session->ReadJournalFromSdCard());
  EXPECT_EQ(app_.chooser.shown(), 1);
  ASSERT_EQ(app_.ui.messages().size(), 1u);
  EXPECT_EQ(app_.ui.messages()[0].icon, MessageIcon::kError);
  EXPECT_EQ(
      app_.ui.messages()[0].text,
      FixedText(
          "ＳＤカードが見つかりません。ＳＤカードを差し込んでから、もう一度実行してください。"));
  // Neither failed read leaves an EJFILE.DAT in TEMP.
  EXPECT_FALSE(app_.Has("TEMP/EJFILE.DAT"));
}

}  // namespace
}  // namespace rollkeep
