// The start window's logic: the three sources, the import into the archive
// and the hand-over to the viewer, the failures that keep the window, and the
// end of the program.
#include "rollkeep/screens/open_form_logic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <utility>

#include "data/testing/journal_data.h"
#include "platform/files.h"
#include "platform/testing/entries_in_the_way.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/folder_contents.h"
#include "platform/testing/scoped_deadline.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/small_file_system.h"
#include "platform/testing/temp_dir.h"
#include "rollkeep/core/testing/journal_files.h"
#include "rollkeep/screens/testing/screen_test.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"
#include "tool_common/testing/command_file_refusal.h"
#include "tool_common/testing/message_lines.h"

namespace rollkeep {
namespace {

using register_data::DataSet;
using testing::Entry;
using tool::FixedText;
using tool::MessageBox;
using tool::MessageButtons;
using tool::MessageIcon;
namespace fs = std::filesystem;

class OpenFormTest : public testing::LogicTest {
 protected:
  void SupplyJournal(const DataSet& journal) {
    communicator.Supply("EJFILE.DAT", journal.parts.at(0));
    communicator.Supply("EJFILE.FDS", journal.header);
  }
  std::string Temp() const { return suite.path().string() + "TEMP/"; }

  OpenFormLogic logic{navigator};
};

TEST_F(OpenFormTest, ShowsTheCatalogueTextsAndOneRedSourceAtATime) {
  const OpenFormTexts texts = logic.Texts();
  EXPECT_EQ(texts.heading, FixedText("電子ジャーナルの取込"));
  EXPECT_EQ(texts.sources[0], FixedText("◆レジスタから取り込む"));
  EXPECT_EQ(texts.sources[2], FixedText("◆パソコンの保存分を見る"));

  EXPECT_EQ(logic.redSource(), -1);
  logic.PointerOverSource(0);
  logic.PointerOverSource(2);
  EXPECT_EQ(logic.redSource(), 2);
  logic.PointerOverWindow();
  EXPECT_EQ(logic.redSource(), -1);
}

TEST_F(OpenFormTest, TheRegisterSourceReadsTheJournalIntoTheArchiveAndOpensTheViewer) {
  const DataSet journal = register_data::ModelJournalSet();
  SupplyJournal(journal);

  ASSERT_TRUE(logic.Fetch(JournalSource::kRegister));
  const auto runs = communicator.Runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].arguments, (std::vector<std::string>{"/p", Temp() + "COMMAND1.CMD"}));
  EXPECT_EQ(runs[0].commandFile,
            "USB,N920J001," + Temp() + "PORVENT.LOG\r\n/20-00/A0/;" + Temp() + "EJFILE\r\n");
  EXPECT_EQ(
      suite.Read("DATA/Rollkeep/2403.LNK").size() + suite.Read("DATA/Rollkeep/2404.LNK").size(),
      journal.parts.at(0).size() - 48);
  EXPECT_FALSE(suite.Has("TEMP/EJFILE.DAT"));
  EXPECT_FALSE(suite.Has("TEMP/$EJFILE.DAT"));
  EXPECT_EQ(navigator.handOvers, std::vector<MainWindow>{MainWindow::kViewer});
  EXPECT_TRUE(suite.ui.messages().empty());

  // The same journal read again leaves the archive as it was.
  const std::string march = suite.Read("DATA/Rollkeep/2403.LNK");
  ASSERT_TRUE(logic.Fetch(JournalSource::kRegister));
  EXPECT_EQ(suite.Read("DATA/Rollkeep/2403.LNK"), march);
}

// A month archive linked into a folder of the user's, beside entries of the
// user's whose names look like the suite's work names of earlier versions:
// an import writes the archive there and leaves every one of them as it was.
TEST_F(OpenFormTest, AnImportLeavesTheUsersEntriesBesideALinkedArchive) {
  const testing_support::TempDir users;
  users.Write("2403.LNK", "");
  users.Write(".~report.txt.20261214", "the user's report");
  users.Write(".~photos.2026/cat.jpg", "the user's picture");
  users.Write(".~2403.LNK.7", "the user's copy");
  fs::create_symlink(users / "2403.LNK", suite.path() / "DATA/Rollkeep/2403.LNK");
  SupplyJournal(register_data::ModelJournalSet());

  ASSERT_TRUE(logic.Fetch(JournalSource::kRegister));
  EXPECT_NE(users.Read("2403.LNK"), "");
  EXPECT_EQ(users.Read(".~report.txt.20261214"), "the user's report");
  EXPECT_EQ(users.Read(".~photos.2026/cat.jpg"), "the user's picture");
  EXPECT_EQ(users.Read(".~2403.LNK.7"), "the user's copy");
  EXPECT_EQ(testing_support::EntryNames(users.path()).size(), 4u);
}

TEST_F(OpenFormTest, AFailedRunOrCommandFileKeepsTheWindowAndTheArchive) {
  SupplyJournal(register_data::ModelJournalSet());
  communicator.SetResults({85});
  EXPECT_FALSE(logic.Fetch(JournalSource::kRegister));
  ASSERT_EQ(suite.ui.messages().size(), 1u);
  EXPECT_EQ(suite.ui.messages()[0].text,
            FixedText("レジスタとＵＳＢで接続できませんでした。"
                      "ＵＳＢケーブルとレジスタの電源を確認してください。"));

  // A command file that cannot be written starts no run; the user is told
  // which and why, at once for a named pipe at its name too.
  fs::remove(suite.path() / "TEMP/COMMAND1.CMD");
  suite.ui.ClearCalls();
  EXPECT_EQ(tool::testing::CommandFileRefusalMismatches(
                suite.ui, communicator, suite.path() / "TEMP/COMMAND1.CMD", "ロールキープ",
                [&] { EXPECT_FALSE(logic.Fetch(JournalSource::kRegister)); }),
            std::vector<std::string>{});
  EXPECT_EQ(communicator.Runs().size(), 1u);

  EXPECT_TRUE(navigator.handOvers.empty());
  EXPECT_FALSE(suite.Has("DATA/Rollkeep/2403.LNK"));
}

// A damaged journal stays in the register until it is cleared: the records
// before the damage are archived, the user is told where it began, and the
// viewer opens on what was kept.
TEST_F(OpenFormTest, AJournalDamagedFromOneRecordOnKeepsTheRecordsBeforeItAndTellsWhere) {
  const auto a = Entry(2024, 3, 29, 18, 5, 1);
  const auto b = Entry(2024, 3, 30, 9, 7, 2);
  const auto c = Entry(2024, 3, 31, 10, 0, 3);
  std::string unreadableCount = testing::Records({Entry(2024, 3, 30, 9, 30, 9)});
  unreadableCount.replace(44, 4, "ZZ00");
  std::string noSuchDay = testing::Records({Entry(2024, 3, 30, 9, 30, 9)});
  noSuchDay.replace(2, 6, "991301");
  const std::pair<std::string, std::string> cases[] = {
      {unreadableCount, testing::Records({a, b})},
      {noSuchDay, testing::Records({a, b, c})},
  };
  for (const auto& [damage, archived] : cases) {
    fs::remove(suite.path() / "DATA/Rollkeep/2403.LNK");
    suite.ui.ClearCalls();
    DataSet journal = register_data::ModelJournalSet();
    journal.parts.at(0) = testing::Records({a, b}) + damage + testing::Records({c}) +
                          register_model::JournalEndLine();
    SupplyJournal(journal);

    ASSERT_TRUE(logic.Fetch(JournalSource::kRegister)) << damage;
    EXPECT_EQ(suite.Read("DATA/Rollkeep/2403.LNK"), archived) << damage;
    EXPECT_EQ(suite.ui.messages(),
              (std::vector<MessageBox>{
                  {FixedText("受信した電子ジャーナルは、2024/03/30 09:07 の記録の次から"
                             "壊れていました。\n壊れた記録はパソコンに保存していません。"),
                   FixedText("ロールキープ"), MessageButtons::kOk, MessageIcon::kWarning}}))
        << damage;
  }
  EXPECT_EQ(navigator.handOvers,
            (std::vector<MainWindow>{MainWindow::kViewer, MainWindow::kViewer}));
}

TEST_F(OpenFormTest, ThePcSourceOpensTheViewerOnTheArchiveAsItIs) {
  ASSERT_TRUE(logic.Fetch(JournalSource::kPc));
  EXPECT_TRUE(communicator.Runs().empty());
  EXPECT_EQ(navigator.handOvers, std::vector<MainWindow>{MainWindow::kViewer});
}

class OpenFormCardTest : public OpenFormTest {
 protected:
  OpenFormCardTest() { fs::create_directories(CardJournal()); }
  fs::path CardJournal() const { return card_ / "TALVO/QRM910/JOURNAL"; }

  testing_support::TempDir card_;
  testing_support::ScopedEnv drives_{"QRM910_DRIVES", card_.path().string()};
};

TEST_F(OpenFormCardTest, TheCardSourceReadsTheCardsJournalIntoTheArchive) {
  register_data::ModelJournalSet().WriteCard(CardJournal(), register_data::kJournalBase);
  ASSERT_TRUE(logic.Fetch(JournalSource::kSdCard));
  EXPECT_TRUE(suite.Has("DATA/Rollkeep/2403.LNK"));
  EXPECT_TRUE(suite.Has("DATA/Rollkeep/2404.LNK"));
  EXPECT_EQ(suite.ui.messages().size(), 1u);  // the card's "read" message
  EXPECT_EQ(navigator.handOvers, std::vector<MainWindow>{MainWindow::kViewer});
}

TEST_F(OpenFormCardTest, ACancelledDriveChoiceKeepsTheWindowWithoutAMessage) {
  fs::remove_all(card_ / "TALVO");
  suite.chooser.QueueDrive("");
  EXPECT_FALSE(logic.Fetch(JournalSource::kSdCard));
  EXPECT_TRUE(suite.ui.messages().empty());
  EXPECT_TRUE(navigator.handOvers.empty());
}

// The disk fills up while the month's archive is rewritten: the old archive
// stays whole, the user is told which file and why, and the viewer does not
// open.
TEST_F(OpenFormCardTest, AnImportWhoseArchiveWriteFailsShowsItsMessageAndKeepsTheWindow) {
  std::vector<register_model::JournalEntry> march;
  for (int day = 1; day <= 28; ++day)
    march.push_back(Entry(2024, 3, day, 10, 0, day, 6));
  const std::string oldArchive = testing::Records(march);
  suite.app.WriteRaw("DATA/Rollkeep/2403.LNK", oldArchive);
  const std::vector<register_model::JournalEntry> received{Entry(2024, 3, 30, 9, 12, 99)};
  register_data::JournalSet(received).WriteCard(CardJournal(), register_data::kJournalBase);

  bool fetched = true;
  {
    const testing_support::ScopedFileSizeLimit limit(oldArchive.size());
    fetched = logic.Fetch(JournalSource::kSdCard);
  }
  EXPECT_FALSE(fetched);
  EXPECT_EQ(suite.Read("DATA/Rollkeep/2403.LNK"), oldArchive);
  ASSERT_EQ(suite.ui.messages().size(), 2u);
  EXPECT_EQ(suite.ui.messages()[1],
            (MessageBox{FixedText("電子ジャーナルをパソコンに保存できませんでした。\n") +
                            suite.path().string() + "DATA/Rollkeep/2403.LNK\n" +
                            FixedText("ファイルが大きすぎます"),
                        FixedText("ロールキープ"), MessageButtons::kOk, MessageIcon::kError}));
  EXPECT_TRUE(navigator.handOvers.empty());
}

// A named pipe (or a socket, a device file, a folder) at the month archive's
// name: the import neither takes it for the archive nor removes it; it fails,
// naming it and what it is, and the viewer does not open.
TEST_F(OpenFormCardTest, AnEntryThatIsNoFileAtAnArchivesNameIsRefusedAndLeft) {
  const std::vector<register_model::JournalEntry> received{Entry(2024, 3, 30, 9, 12, 99)};
  register_data::JournalSet(received).WriteCard(CardJournal(), register_data::kJournalBase);
  const fs::path archive = suite.path() / "DATA/Rollkeep/2403.LNK";
  for (const testing_support::EntryInTheWay& entry : testing_support::EntriesInTheWay()) {
    SCOPED_TRACE(entry.name);
    fs::remove_all(archive);
    if (!entry.make(archive))
      continue;  // a device file, where only root makes one
    suite.ui.ClearCalls();
    EXPECT_FALSE(logic.Fetch(JournalSource::kSdCard));
    ASSERT_EQ(suite.ui.messages().size(), 2u);  // the card's "read", then the failure
    EXPECT_EQ(suite.ui.messages()[1],
              (MessageBox{FixedText("電子ジャーナルをパソコンに保存できませんでした。\n") +
                              archive.string() + "\n" + FixedText(tool::FailureReason(entry.error)),
                          FixedText("ロールキープ"), MessageButtons::kOk, MessageIcon::kError}));
    EXPECT_TRUE(testing_support::IsStillInTheWay(archive, entry));
    EXPECT_EQ(testing_support::EntryNames(archive.parent_path()),
              std::vector<std::string>{"2403.LNK"});
    EXPECT_TRUE(navigator.handOvers.empty());
  }
}

// A month archive linked to what is no file ("ln -s /dev/null 2403.LNK", or
// a link to a named pipe, which would wait for a reader for ever) is refused
// at once, named as the user knows it and where its link leads; the link
// stays as it was.
TEST_F(OpenFormCardTest, AnArchiveLinkedToWhatIsNoFileIsRefusedNamingTheLinkAndWhereItLeads) {
  const std::vector<register_model::JournalEntry> received{Entry(2024, 3, 30, 9, 12, 99)};
  register_data::JournalSet(received).WriteCard(CardJournal(), register_data::kJournalBase);
  const fs::path archive = suite.path() / "DATA/Rollkeep/2403.LNK";
  const testing_support::TempDir users;
  const auto cases = testing_support::LinksToWhatIsNoFile(users.path());
  ASSERT_FALSE(cases.empty());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.leadsTo.string());
    fs::remove_all(archive);
    fs::create_symlink(c.leadsTo, archive);
    suite.ui.ClearCalls();
    {
      const testing_support::ScopedDeadline deadline("an archive linked to " + c.leadsTo.string());
      EXPECT_FALSE(logic.Fetch(JournalSource::kSdCard));
    }
    ASSERT_EQ(suite.ui.messages().size(), 2u);  // the card's "read", then the failure
    EXPECT_EQ(suite.ui.messages()[1],
              (MessageBox{FixedText("電子ジャーナルをパソコンに保存できませんでした。") +
                              tool::FailureLines({archive, c.error, c.leadsTo}),
                          FixedText("ロールキープ"), MessageButtons::kOk, MessageIcon::kError}));
    EXPECT_EQ(fs::read_symlink(archive), c.leadsTo);
    EXPECT_TRUE(navigator.handOvers.empty());
  }
}

// A card read that fails names the card's file and why below the card's own
// message: the journal's data file missing from the card (named as the read
// looks for it).
TEST_F(OpenFormCardTest, ACardReadThatFailsNamesTheFileAndWhy) {
  register_data::ModelJournalSet().WriteCard(CardJournal(), register_data::kJournalBase);
  ASSERT_TRUE(fs::remove(CardJournal() / "EJFILE.dat"));
  EXPECT_FALSE(logic.Fetch(JournalSource::kSdCard));
  EXPECT_EQ(suite.ui.messages(),
            (std::vector<MessageBox>{
                {FixedText("ＳＤカードの読み書きに失敗しました。ＳＤカードを確認してください。\n") +
                     (CardJournal() / "EJFILE.DAT").string() + "\n" +
                     FixedText(tool::FailureReason(
                         std::make_error_code(std::errc::no_such_file_or_directory),
                         tool::FileUse::kRead)),
                 FixedText("ＳＤカード"), MessageButtons::kOk, MessageIcon::kError}}));
  EXPECT_TRUE(navigator.handOvers.empty());
}

// Each store of the journal tool on a full disk (a small file system of its
// own, filled): its own message first, then the file it failed on and that
// the disk is full.
TEST_F(OpenFormCardTest, EveryStoreOnAFullDiskNamesTheFileAndSaysTheDiskIsFull) {
  const fs::path archive = suite.path() / "DATA/Rollkeep";
  const std::vector<register_model::JournalEntry> received{Entry(2024, 3, 30, 9, 12, 99)};
  const tool::testing::StoreOnAFullDisk rows[] = {
      {"the import of a journal",
       archive,
       [&] {
         register_data::JournalSet(received).WriteCard(CardJournal(), register_data::kJournalBase);
         logic.Fetch(JournalSource::kSdCard);
       },
       {"電子ジャーナルをパソコンに保存できませんでした。"},
       archive},
      {"the card write of a journal", card_.path(),
       [&] {
         register_data::JournalSet(received).WriteHex(suite.path() / "TEMP",
                                                      register_data::kJournalBase);
         navigator.session().WriteJournalToSdCard();
       },
       tool::testing::CardWriteFailureLines(), CardJournal()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    std::string whyNot;
    const auto disk = testing_support::SmallFileSystem::MountHolding(row.disk, 1024 * 1024, whyNot);
    if (!disk)
      GTEST_SKIP() << whyNot;
    fs::create_directories(CardJournal());
    ASSERT_TRUE(disk->FillLeaving(0));
    EXPECT_EQ(tool::testing::FullDiskMismatch(suite.ui, row), "");
    ASSERT_FALSE(suite.ui.messages().empty());
    EXPECT_EQ(suite.ui.messages().back().icon, MessageIcon::kError);
  }
}

TEST_F(OpenFormTest, ClosingRemovesTheDecodedIniFilesAndEndsTheProgram) {
  ASSERT_TRUE(suite.Has("mes_text.ini"));
  logic.Close();
  EXPECT_FALSE(suite.Has("mes_text.ini"));
  EXPECT_FALSE(suite.Has("Communicator/CNVRAMTB.INI"));
  EXPECT_EQ(navigator.ends, 1);
}

}  // namespace
}  // namespace rollkeep
