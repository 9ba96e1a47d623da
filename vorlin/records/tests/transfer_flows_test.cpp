/*
 * Exercises TransferFlows over the transfer fixture: fetches from and sends to the register
 * through a FakeCommunicator, opens the PC and initial sets, and reads and writes SD cards found
 * through QRM910_DRIVES or the drive chooser. Each test selects items, stages files, calls one
 * flow and then compares DataDir's files, the selection, the programs' itemIndex, the message
 * boxes shown and, for the register, the command files of the fake's runs. SdCardFlowsTest adds a
 * folder with the card layout and one without it.
 */
#include "vorlin/records/transfer_flows.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "tool_common/failure_words.h"
#include "tool_common/testing/command_file_refusal.h"
#include "tool_common/testing/fake_communicator.h"
#include "vorlin/records/tests/transfer_fixture.h"

namespace vorlin {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;
using tool::Answer;
using tool::MessageBox;
using tool::MessageButtons;
using tool::MessageIcon;
using tool::testing::FakeCommunicator;

class TransferFlowsTest : public testing::TransferTest {
 protected:
  std::string Path(std::string_view relative) const { return (app_.path() / relative).string(); }
  // The line every expected command file starts with; it names the log file under TEMP.
  std::string Connection() const { return "USB,N920J001," + Path("TEMP/PORVENT.LOG") + "\r\n"; }
  MessageBox RetryQuestion() const {
    return Box("もう一度送信しますか？", "再送信", MessageIcon::kQuestion, MessageButtons::kYesNo);
  }

  // Built after the base constructor has filled the tables; it keeps the session, the waiter and
  // the chooser.
  TransferFlows flows_{session_, waiter_, chooser_};
};

// --- The register -----------------------------------------------------------

TEST_F(TransferFlowsTest, OpeningFromTheRegisterReplacesDataDirWithWhatArrived) {
  // Selected files in item order are PLU, Dept, PLU and Msg; the expected command at 638 has one
  // line for each of the three data files and none for Msg.
  Select({"PLU", "Dept", "Msg"});
  // An earlier fetch's files.
  for (const char* file : {"DATA/PLU.dat", "DATA/PLU.003", "DATA/Tax.dat", "DATA/Dept.opt"})
    app_.WriteRaw(file, "old");
  FakeCommunicator fake(app_);
  fake.Supply("PLU.fds", "0100");
  fake.Supply("PLU.dat", "0102");
  fake.Supply("PLU.002", "0304");  // Dept does not arrive
  // PLU.opt comes from Opt-data, not from the register.
  app_.WriteScrambled("DATA/Vorlin/Opt-data/PLU.opt", "0101");

  EXPECT_TRUE(flows_.OpenFromRegister());
  EXPECT_EQ(DataFiles(), (std::vector<std::string>{"PLU.002", "PLU.dat", "PLU.fds", "PLU.opt"}));
  EXPECT_EQ(app_.Read("DATA/PLU.dat"), "0102");
  EXPECT_EQ(app_.Read("DATA/PLU.opt"), "0101");
  // Dept's first file did not arrive; Msg has no data set at all.
  EXPECT_EQ(SelectedItems(), std::vector<std::string>{"PLU"});
  // Programs follow the narrowed selection: PLU's program keeps item 0, while Dept's program is
  // unlinked.
  EXPECT_EQ(session_.tables.programs[0].itemIndex, 0);
  EXPECT_EQ(session_.tables.programs[1].itemIndex, -1);
  EXPECT_TRUE(ui_.messages().empty());

  // One run carries every selected file.
  const auto runs = fake.Runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].commandFile, Connection() + "/21-00/12/;" + Path("DATA/PLU") + "\r\n" +
                                     "/21-00/13/;" + Path("DATA/Dept") + "\r\n" + "/20-00/12/;" +
                                     Path("DATA/PLU") + "\r\n");
}

TEST_F(TransferFlowsTest, AFailedRegisterFetchLeavesDataDirEmpty) {
  Select({"PLU", "Dept"});
  app_.WriteRaw("DATA/PLU.dat", "old");
  FakeCommunicator fake(app_);
  fake.Supply("PLU.dat", "0102");
  fake.SetResults({113});

  // With this result even the supplied PLU.dat and the old file are gone, and the selection stays
  // as it was, unlike the narrowing after a successful fetch.
  EXPECT_FALSE(flows_.OpenFromRegister());
  EXPECT_TRUE(DataFiles().empty());
  EXPECT_EQ(SelectedItems(), (std::vector<std::string>{"PLU", "Dept"}));
  EXPECT_TRUE(ui_.messages().empty()) << "a cancelled run shows nothing";
}

// A command file that cannot be written starts no run, and says which and why.
TEST_F(TransferFlowsTest, WithoutACommandFileNothingIsFetched) {
  Select({"PLU"});
  app_.WriteRaw("DATA/PLU.dat", "old");
  FakeCommunicator fake(app_);
  // Without TEMP the command file's folder is missing, which is why the expected reason is
  // no_such_file_or_directory; DataDir keeps its old file.
  fs::remove_all(app_.path() / "TEMP");

  EXPECT_FALSE(flows_.OpenFromRegister());
  EXPECT_TRUE(fake.Runs().empty());
  EXPECT_EQ(DataFiles(), std::vector<std::string>{"PLU.dat"});
  EXPECT_EQ(ui_.messages(),
            std::vector<MessageBox>{Box(
                "通信用のコマンドファイルを書き込めないため、レジスタと通信できません。\n" +
                    Path("TEMP/COMMAND1.CMD") + "\n" +
                    tool::FailureReason(std::make_error_code(std::errc::no_such_file_or_directory)),
                "ヴォルリン")});
}

// A named pipe (or a socket, a device file, a folder) at the command file's
// name is refused at once, told with the file and why, and nothing is
// fetched or sent.
TEST_F(TransferFlowsTest, WhatIsNoFileAtTheCommandFilesNameIsRefusedAtOnce) {
  Select({"PLU"});
  app_.WriteRaw("DATA/PLU.dat", "old");
  const FakeCommunicator fake(app_);
  const fs::path commandFile = app_.path() / "TEMP/COMMAND1.CMD";
  // The helper returns the differences from the expected refusal, so an empty list means it held;
  // it is run once for fetching and once for sending.
  EXPECT_EQ(
      tool::testing::CommandFileRefusalMismatches(ui_, fake, commandFile, "ヴォルリン",
                                                  [&] { EXPECT_FALSE(flows_.OpenFromRegister()); }),
      std::vector<std::string>{});
  EXPECT_EQ(DataFiles(), std::vector<std::string>{"PLU.dat"});
  EXPECT_EQ(
      tool::testing::CommandFileRefusalMismatches(ui_, fake, commandFile, "ヴォルリン",
                                                  [&] { EXPECT_FALSE(flows_.SendToRegister()); }),
      std::vector<std::string>{});
}

TEST_F(TransferFlowsTest, SendingRetriesOnTheSameCommandFile) {
  Select({"PLU", "Tax"});
  FakeCommunicator fake(app_);
  // Results are used one per run: the first brings up the retry question, the Yes answer starts a
  // second run, and the second ends the send with true.
  fake.SetResults({113, 151});
  // The fake appends a mark to the command file after each run; the second run seeing run 1's mark
  // shows the retry ran the file as it was left.
  fake.MarkCommandFile();
  ui_.QueueAnswer(Answer::kYes);

  EXPECT_TRUE(flows_.SendToRegister());
  EXPECT_EQ(ui_.messages(), std::vector<MessageBox>{RetryQuestion()});
  const auto runs = fake.Runs();
  ASSERT_EQ(runs.size(), 2u);
  // Send lines carry no file code, unlike the fetch lines at 638.
  const std::string written = Connection() + "/11-00/;" + Path("DATA/PLU") + "\r\n" + "/10-00/;" +
                              Path("DATA/Tax") + "\r\n";
  EXPECT_EQ(runs[0].commandFile, written);
  EXPECT_EQ(runs[1].commandFile, written + "marked by run 1\r\n") << "written anew";
}

TEST_F(TransferFlowsTest, ASuccessfulSendAsksNothing) {
  Select({"PLU"});
  FakeCommunicator fake(app_);
  EXPECT_TRUE(flows_.SendToRegister());
  EXPECT_EQ(fake.Runs().size(), 1u);
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(TransferFlowsTest, EachRetryWithoutTheCommunicatorShowsItsMessageAgain) {
  Select({"PLU"});
  FakeCommunicator fake(app_);
  fake.Remove();
  // Answers are used in order: Ok for the missing-communicator box, Yes to retry, Ok again, then
  // No, which ends the send with false.
  for (const Answer answer : {Answer::kOk, Answer::kYes, Answer::kOk, Answer::kNo})
    ui_.QueueAnswer(answer);

  EXPECT_FALSE(flows_.SendToRegister());
  const MessageBox missing{tool::FixedText("起動できません：") + Path("Communicator/communicator"),
                           tool::FixedText("ヴォルリン"), MessageButtons::kOk, MessageIcon::kError};
  EXPECT_EQ(ui_.messages(),
            (std::vector<MessageBox>{missing, RetryQuestion(), missing, RetryQuestion()}));
}

// --- The sets on the PC -----------------------------------------------------

TEST_F(TransferFlowsTest, ThePcSetIsDecodedOverWhatDataDirHolds) {
  Select({"PLU", "Tax"});
  app_.WriteScrambled("DATA/Vorlin/CUR-data/PLU.dat", "0102");
  // Left from an SD-card fetch that failed part-way; the set has no Tax.
  app_.WriteRaw("DATA/Tax.dat", "from the card");

  // The set is decoded over DataDir without clearing it, so Tax.dat stays and Tax stays selected
  // although the set lacks it.
  EXPECT_TRUE(flows_.Open(DataSource::kPcSet));
  EXPECT_EQ(SelectedItems(), (std::vector<std::string>{"PLU", "Tax"}));
  EXPECT_EQ(app_.Read("DATA/PLU.dat"), "0102");
  EXPECT_EQ(app_.Read("DATA/Tax.dat"), "from the card");
  EXPECT_EQ(session_.tables.programs[2].itemIndex, 3);
}

TEST_F(TransferFlowsTest, AnItemTheInitialValuesLackIsDeselected) {
  Select({"PLU", "Tax"});
  app_.WriteScrambled("DATA/Vorlin/MRS-data/Tax.dat", "34");
  app_.WriteScrambled("DATA/Vorlin/MRS-data/Tax.fds", "3400");

  // The initial set holds only Tax, so PLU is deselected, its program unlinked, and DataDir holds
  // only Tax's files.
  EXPECT_TRUE(flows_.Open(DataSource::kInitialSet));
  EXPECT_EQ(SelectedItems(), std::vector<std::string>{"Tax"});
  EXPECT_EQ(DataFiles(), (std::vector<std::string>{"Tax.dat", "Tax.fds"}));
  EXPECT_EQ(session_.tables.programs[0].itemIndex, -1);
}

TEST_F(TransferFlowsTest, SavingTheCurrentSetReportsAFailure) {
  app_.WriteRaw("DATA/PLU.dat", "0102");
  fs::remove_all(app_.path() / "DATA/Vorlin/CUR-data");
  EXPECT_FALSE(flows_.SaveCurrentSet());
  EXPECT_EQ(ui_.messages().size(), 1u);
}

// --- The SD card ------------------------------------------------------------

class SdCardFlowsTest : public TransferFlowsTest {
 protected:
  // card_ has the card's folder tree; noCard_ is a drive with no card on it.
  SdCardFlowsTest() {
    card_ = app_.root().MakeFolder("card").string();
    noCard_ = app_.root().MakeFolder("stick").string();
    app_.root().MakeFolder("card/TALVO/QRM910/SETTEI");
  }

  void PutOnCard(std::string_view name, std::string_view data) const {
    // Every FDS gets the same bytes; the DAT bytes arrive in DataDir as hex text, so "\x01\x02" is
    // read back as "0102", and sending "35" puts the byte 0x35 on the card.
    app_.root().Write("card/TALVO/QRM910/SETTEI/" + std::string(name) + ".FDS", "0100");
    app_.root().Write("card/TALVO/QRM910/SETTEI/" + std::string(name) + ".DAT", data);
  }
  void AllowDriveChoice() const {
    // With SelectDrive=1 the chooser is asked when no listed drive has the card; the test at 833
    // shows that with 2 it is not.
    app_.WriteText("INI-data/preset.ini", "[SD Card Control Config]\nSelectDrive=1\n");
  }
  MessageBox CardBox(std::string_view text, MessageIcon icon = MessageIcon::kError) const {
    return Box(text, "ＳＤカード", icon);
  }

  std::string card_;
  std::string noCard_;
  // Optional, so each test sets QRM910_DRIVES to its own colon-separated list of drives.
  std::optional<ScopedEnv> drives_;
};

TEST_F(SdCardFlowsTest, OpeningFromTheCardReadsEveryFileAndReportsOnce) {
  // The drive without a card comes first; the card is found in the second, so the chooser is never
  // shown.
  drives_.emplace("QRM910_DRIVES", noCard_ + ":" + card_);
  Select({"PLU", "Dept"});
  PutOnCard("PLU", "\x01\x02");
  PutOnCard("Dept", "\x0D");
  for (const char* file : {"DATA/PLU.003", "DATA/Tax.dat", "DATA/Tax.opt"})
    app_.WriteRaw(file, "old");

  EXPECT_TRUE(flows_.Open(DataSource::kSdCard));
  // Every earlier file is gone, and the names keep the card's upper-case extensions.
  EXPECT_EQ(DataFiles(), (std::vector<std::string>{"Dept.DAT", "Dept.FDS", "PLU.DAT", "PLU.FDS"}));
  EXPECT_EQ(app_.Read("DATA/PLU.DAT"), "0102");
  EXPECT_EQ(ui_.messages(), std::vector<MessageBox>{CardBox("読み込みました", MessageIcon::kNone)});
  EXPECT_EQ(SelectedItems(), (std::vector<std::string>{"PLU", "Dept"}));
  EXPECT_EQ(chooser_.shown(), 0);
}

TEST_F(SdCardFlowsTest, TheDriveIsChosenOncePerBatch) {
  drives_.emplace("QRM910_DRIVES", noCard_);
  AllowDriveChoice();
  // Four files but one choice: the chosen drive serves the whole batch.
  Select({"PLU", "Dept", "Tax"});  // four files: PLU, Dept, PLU, Tax
  PutOnCard("PLU", "\x01\x02");
  PutOnCard("Dept", "\x0D");
  PutOnCard("Tax", "\x34");
  chooser_.QueueDrive(card_);

  EXPECT_TRUE(flows_.OpenFromSdCard());
  EXPECT_EQ(chooser_.shown(), 1);
  EXPECT_EQ(app_.Read("DATA/Tax.DAT"), "34");
  EXPECT_EQ(ui_.messages(), std::vector<MessageBox>{CardBox("読み込みました", MessageIcon::kNone)});

  // The next batch searches again before it asks.
  ui_.ClearCalls();
  app_.WriteRaw("DATA/Tax.DAT", "35");
  chooser_.QueueDrive(card_);
  EXPECT_TRUE(flows_.SendToSdCard());
  // Each batch searches afresh, so the chooser's count goes from 1 to 2.
  EXPECT_EQ(chooser_.shown(), 2);
  EXPECT_EQ(app_.root().Read("card/TALVO/QRM910/SETTEI/Tax.DAT"), "\x35");
  EXPECT_EQ(ui_.messages(), std::vector<MessageBox>{CardBox("書き込みました", MessageIcon::kNone)});
}

TEST_F(SdCardFlowsTest, AMissingCardWithoutTheDriveChoiceShowsTheCardMessage) {
  drives_.emplace("QRM910_DRIVES", noCard_);
  app_.WriteText("INI-data/preset.ini", "[SD Card Control Config]\nSelectDrive=2\n");
  Select({"PLU", "Dept"});

  EXPECT_FALSE(flows_.OpenFromSdCard());
  EXPECT_EQ(ui_.messages(), std::vector<MessageBox>{CardBox("カードがありません")});
  EXPECT_EQ(chooser_.shown(), 0);
  EXPECT_EQ(SelectedItems(), (std::vector<std::string>{"PLU", "Dept"}));
}

TEST_F(SdCardFlowsTest, ACancelledDriveChoiceStopsWithoutAMessage) {
  drives_.emplace("QRM910_DRIVES", noCard_);
  AllowDriveChoice();
  Select({"PLU"});
  // An empty drive is a cancelled choice.
  chooser_.QueueDrive("");
  EXPECT_FALSE(flows_.SendToSdCard());
  EXPECT_EQ(chooser_.shown(), 1);
  EXPECT_TRUE(ui_.messages().empty());
}

// The failing file is named below the card's message, with why: a set the
// card lacks, or a folder where its data file should be.
TEST_F(SdCardFlowsTest, AFailingFileStopsTheBatchAndIsNamed) {
  drives_.emplace("QRM910_DRIVES", card_);
  const fs::path dept = fs::path(card_) / "TALVO/QRM910/SETTEI/Dept.DAT";
  const struct {
    const char* what;
    bool folder;  // a folder as Dept.DAT, else no Dept at all
    std::string reason;
  } cases[] = {
      {"no Dept on the card", false,
       tool::FailureReason(std::make_error_code(std::errc::no_such_file_or_directory),
                           tool::FileUse::kRead)},
      {"a folder as Dept.DAT", true,
       tool::FailureReason(std::make_error_code(std::errc::is_a_directory), tool::FileUse::kRead)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // DataDir is emptied for each case so that what remains is only this run's.
    for (const std::string& file : DataFiles())
      fs::remove(app_.path() / "DATA" / file);
    ui_.ClearCalls();
    Select({"PLU", "Dept", "Tax"});  // PLU, Dept, PLU, Tax
    PutOnCard("PLU", "\x01\x02");
    PutOnCard("Tax", "\x34");
    if (c.folder) {
      // PutOnCard writes both of Dept's files; the DAT is then replaced by a folder.
      PutOnCard("Dept", "");
      fs::remove(dept);
      app_.root().Write("card/TALVO/QRM910/SETTEI/Dept.DAT/inside.txt", "not a data file");
    }

    EXPECT_FALSE(flows_.OpenFromSdCard());
    MessageBox told = CardBox("カードエラー\n");
    told.text += dept.string() + "\n" + tool::FixedText(c.reason);
    EXPECT_EQ(ui_.messages(), std::vector<MessageBox>{told});
    // PLU's files, fetched before Dept, stay; the batch stops at Dept, so Tax is never read.
    EXPECT_EQ(DataFiles(), (std::vector<std::string>{"PLU.DAT", "PLU.FDS"}));
  }
}

TEST_F(SdCardFlowsTest, CatalogueFilesAloneGiveNothingToCopy) {
  drives_.emplace("QRM910_DRIVES", card_);
  Select({"Msg"});
  // Msg has only a catalogue file, so both directions return false and show nothing.
  EXPECT_FALSE(flows_.OpenFromSdCard());
  EXPECT_FALSE(flows_.SendToSdCard());
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(TransferFlowsTest, AFetchStopsWhenAnEarlierFetchsFilesCannotBeDeleted) {
  if (geteuid() == 0)
    GTEST_SKIP() << "root deletes files from a read-only folder";
  Select({"PLU"});
  FakeCommunicator fake(app_);
  app_.WriteRaw("DATA/PLU.dat", "old");
  // Without write permission on DataDir the earlier file cannot be deleted.
  fs::permissions(app_.path() / "DATA", fs::perms::owner_write, fs::perm_options::remove);

  EXPECT_FALSE(flows_.OpenFromRegister());
  // Restored straight after the call so the temporary folder can be removed afterwards.
  fs::permissions(app_.path() / "DATA", fs::perms::owner_write, fs::perm_options::add);
  // The fetch stops before the communicator is ever run.
  EXPECT_TRUE(fake.Runs().empty());
  EXPECT_EQ(ui_.messages().size(), 1u);
}

}  // namespace
}  // namespace vorlin
