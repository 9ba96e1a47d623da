// Fetching the sales data sets: the command file the communicator is given,
// the emptied TEMP/ before every fetch, and the SD card read in card order.
#include "tallyview/core/acquisition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "data/testing/sales_day_sets.h"
#include "platform/files.h"
#include "tallyview/core/tests/sales_fixture.h"
#include "tool_common/failure_words.h"
#include "tool_common/testing/command_file_refusal.h"
#include "tool_common/testing/fake_communicator.h"
#include "tool_common/testing/scripted_drive_chooser.h"

namespace tallyview {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;
using tool::MessageIcon;
using tool::testing::FakeCommunicator;

// Fixture for fetching sales from the register over USB and from the SD card. waiter_ and chooser_
// are declared before acquisition_, so both exist when it is built on them and the fixture's
// session.
class AcquisitionTest : public testing::SalesTest {
 protected:
  // The expected command file is a USB header line naming the log file, then one line per data
  // set, each ended by CRLF.
  std::string CommandFile() const {
    std::string text = "USB,N920J001," + Path("TEMP/PORVENT.LOG") + "\r\n";
    for (const char* line :
         {"/21-00/D0/;TEMP/mtimtbl", "/21-00/D1/;TEMP/mopttbl", "/21-00/A4/;TEMP/FuncText",
          "/21-00/21/;TEMP/Trans", "/21-00/01/;TEMP/Dept", "/21-00/11/;TEMP/Plu",
          "/21-00/51/;TEMP/Clerk", "/21-00/52/;TEMP/CsrSal", "/20-00/61/;TEMP/Hourly"}) {
      const std::string_view job(line);
      const std::size_t semicolon = job.find(';');
      // Keeps each job up to and including its semicolon and turns the TEMP name after it into a
      // full path through Path.
      text += std::string(job.substr(0, semicolon + 1)) + Path(job.substr(semicolon + 1)) + "\r\n";
    }
    return text;
  }
  // Left-overs of an earlier fetch and files that are no data sets.
  void LeaveEarlierFiles() const {
    // The extensions are mixed on purpose: after a fetch has emptied TEMP, the tests expect only
    // keep.txt, x.000 and x.256 to remain.
    for (const char* file : {"TEMP/CsrSal.003", "TEMP/old.DAT", "TEMP/x.255", "TEMP/Plu.fds",
                             "TEMP/keep.txt", "TEMP/x.256", "TEMP/x.000"})
      app_.WriteRaw(file, "earlier");
  }
  // Lists the names in TEMP that still hold "earlier", which are the left-overs the fetch neither
  // removed nor replaced.
  std::vector<std::string> Kept() const {
    std::vector<std::string> kept;
    for (const std::string& name : Files("TEMP")) {
      if (Read("TEMP/" + name) == "earlier")
        kept.push_back(name);
    }
    return kept;
  }
  // Writes the sets as hex files into a temporary folder and offers each file's bytes to the fake
  // communicator under its file name.
  void Supply(FakeCommunicator& fake, const std::vector<register_data::DataSet>& sets) const {
    const testing_support::TempDir folder;
    register_data::WriteHexSets(sets, folder.path());
    for (const auto& entry : fs::directory_iterator(folder.path()))
      fake.Supply(entry.path().filename().string(), folder.Read(entry.path().filename().string()));
  }
  // The sets as they arrived in TEMP/, in the PC's form.
  void ExpectFetched(const std::vector<register_data::DataSet>& sets) const {
    for (const register_data::DataSet& set : sets) {
      const auto fetched = register_data::ReadHexSet(*set.layout, app_.path() / "TEMP");
      ASSERT_TRUE(fetched.has_value()) << set.layout->name;
      EXPECT_EQ(fetched->header, set.header) << set.layout->name;
      EXPECT_EQ(fetched->parts, set.parts) << set.layout->name;
    }
  }

  tool::SleepingWaiter waiter_;
  tool::testing::ScriptedDriveChooser chooser_;
  Acquisition acquisition_{session_, waiter_, chooser_};
  const std::vector<register_data::DataSet> day_ =
      register_data::SalesDataSets(register_data::InitialSalesDay());
};

TEST_F(AcquisitionTest, FetchesTheNineSetsThroughTheCommunicator) {
  FakeCommunicator fake(app_);
  Supply(fake, day_);
  LeaveEarlierFiles();
  app_.WriteRaw("TEMP/COMMAND2.CMD", "old");
  app_.WriteRaw("TEMP/PORVENT.LOG", "the last run's log");

  EXPECT_TRUE(acquisition_.ReadSalesFromRegister());
  const auto runs = fake.Runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].arguments, (std::vector<std::string>{"/p", Path("TEMP/COMMAND1.cmd")}));
  EXPECT_EQ(runs[0].commandFile, CommandFile());
  EXPECT_FALSE(Exists("TEMP/COMMAND2.CMD"));
  EXPECT_FALSE(Exists("TEMP/PORVENT.LOG"));
  EXPECT_EQ(Kept(), (std::vector<std::string>{"keep.txt", "x.000", "x.256"}));
  ExpectFetched(day_);
  EXPECT_TRUE(Exists("TEMP/CsrSal.004")) << "one part per clerk";
  EXPECT_FALSE(Exists("TEMP/CsrSal.005"));
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(AcquisitionTest, AFailedRunLeavesNoDataSetOfAnEarlierFetch) {
  FakeCommunicator fake(app_);
  // Two failing results in turn: the first run shows nothing, the second shows the USB message,
  // and both leave only the three files that are not sets.
  fake.SetResults({113, 85});
  LeaveEarlierFiles();
  EXPECT_FALSE(acquisition_.ReadSalesFromRegister());
  EXPECT_TRUE(ui_.messages().empty()) << "a cancelled run shows nothing";
  EXPECT_EQ(Kept(), (std::vector<std::string>{"keep.txt", "x.000", "x.256"}));

  EXPECT_FALSE(acquisition_.ReadSalesFromRegister());
  EXPECT_EQ(ui_.messages(), std::vector<tool::MessageBox>{Box("USBを開けません", "タリービュー")});
  EXPECT_EQ(fake.Runs().size(), 2u);
}

// A command file that cannot be written starts no run, and says which and why.
TEST_F(AcquisitionTest, WithoutACommandFileTheCommunicatorIsNotStarted) {
  FakeCommunicator fake(app_);
  // Without TEMP, writing COMMAND1.cmd fails with no_such_file_or_directory, and that is the
  // reason the message ends with.
  fs::remove_all(app_.path() / "TEMP");
  EXPECT_FALSE(acquisition_.ReadSalesFromRegister());
  EXPECT_TRUE(fake.Runs().empty());
  EXPECT_EQ(ui_.messages(),
            std::vector<tool::MessageBox>{Box(
                "通信用のコマンドファイルを書き込めないため、レジスタと通信できません。\n" +
                    Path("TEMP/COMMAND1.cmd") + "\n" +
                    tool::FailureReason(std::make_error_code(std::errc::no_such_file_or_directory)),
                "タリービュー")});
}

// A named pipe (or a socket, a device file, a folder) at the command file's
// name is refused at once, told with the file and why, and no run starts.
TEST_F(AcquisitionTest, WhatIsNoFileAtTheCommandFilesNameIsRefusedAtOnce) {
  const FakeCommunicator fake(app_);
  // The helper returns its mismatches, so an empty list means every case that is not a plain file
  // was refused as expected.
  EXPECT_EQ(tool::testing::CommandFileRefusalMismatches(
                ui_, fake, app_.path() / "TEMP/COMMAND1.cmd", "タリービュー",
                [&] { EXPECT_FALSE(acquisition_.ReadSalesFromRegister()); }),
            std::vector<std::string>{});
}

// QRM910_DRIVES lists a stick folder that is never made, then the card folder, joined by a colon,
// so the card is found in the second place.
class CardAcquisitionTest : public AcquisitionTest {
 protected:
  // Writes preset.ini with only SelectDrive in the card section. The tests use 1, where the drive
  // choice is offered, and 0, where it is not.
  void SelectDrive(int allowed) const {
    app_.WriteText("INI-data/preset.ini",
                   "[SD Card Control Config]\nSelectDrive=" + std::to_string(allowed) + "\n");
  }
  tool::MessageBox CardMessage(std::string_view text,
                               MessageIcon icon = MessageIcon::kError) const {
    return Box(text, "ＳＤカード", icon);
  }
  // The card's message for a file of the card that is not whole.
  tool::MessageBox Damaged(const fs::path& onCard) const {
    tool::MessageBox box = CardMessage("カードエラー\n");
    box.text += onCard.string() + "\n" +
                tool::FixedText(
                    tool::FailureReason(platform::EntryError::kBadContent, tool::FileUse::kRead));
    return box;
  }

  const testing_support::TempDir drives_;
  const fs::path card_ = drives_.MakeFolder("card");
  ScopedEnv drivesEnv_{"QRM910_DRIVES", (drives_ / "stick").string() + ":" + card_.string()};
};

TEST_F(CardAcquisitionTest, ReadsTheNineSetsFromTheCard) {
  register_data::WriteCardSets(day_, card_);
  LeaveEarlierFiles();
  EXPECT_TRUE(acquisition_.ReadSalesFromSdCard());
  ExpectFetched(day_);
  EXPECT_EQ(Kept(), (std::vector<std::string>{"keep.txt", "x.000", "x.256"}));
  EXPECT_EQ(ui_.messages(),
            std::vector<tool::MessageBox>{CardMessage("読み込みました", MessageIcon::kNone)});
}

// The card's message names the file it lacks, and why.
TEST_F(CardAcquisitionTest, StopsAtTheFirstSetTheCardLacks) {
  register_data::WriteCardSets(day_, card_);
  // Only Dept, mopttbl and mtimtbl reach TEMP, which shows that the card order reads those sets
  // before FuncText.
  fs::remove(card_ / "TALVO/QRM910/URIAGE/FuncText.dat");
  EXPECT_FALSE(acquisition_.ReadSalesFromSdCard());
  tool::MessageBox told = CardMessage("カードエラー\n");
  told.text +=
      (card_ / "TALVO/QRM910/URIAGE/FuncText.DAT").string() + "\n" +
      tool::FixedText(tool::FailureReason(
          std::make_error_code(std::errc::no_such_file_or_directory), tool::FileUse::kRead));
  EXPECT_EQ(ui_.messages(), std::vector<tool::MessageBox>{told});
  // The card's copies take its extensions' spelling.
  EXPECT_EQ(Files("TEMP"), (std::vector<std::string>{"Dept.DAT", "Dept.FDS", "mopttbl.DAT",
                                                     "mopttbl.FDS", "mtimtbl.DAT", "mtimtbl.FDS"}));
}

// A set the card holds damaged is read no better than one it lacks: a header
// that cannot be read, or data that does not fit it, stops the fetch there,
// the card's file named as not whole.
TEST_F(CardAcquisitionTest, StopsAtADamagedSet) {
  const register_data::DataSet& plu = *std::find_if(
      day_.begin(), day_.end(), [](const auto& set) { return set.layout->name == "Plu"; });
  // The header's first 18 characters are reused, and each case varies only what follows them or
  // replaces Plu.dat's bytes.
  const std::string fixed = plu.header.substr(0, 18);
  const struct {
    const char* what;
    std::string header;
    std::optional<std::string> data;  // bytes of Plu.dat; nullopt: the register's
    const char* named;                // the card's file told as not whole
  } cases[] = {
      {"widths FF", fixed + std::string(32, 'F'), std::nullopt, "Plu.dat"},
      {"a header of 4 characters", fixed.substr(0, 4), std::nullopt, "Plu.fds"},
      {"an empty header", "", std::nullopt, "Plu.fds"},
      {"a header that is not hexadecimal", fixed + "0203XY", std::nullopt, "Plu.fds"},
      {"widths that make no record", fixed + std::string(32, '0'), std::nullopt, "Plu.fds"},
      {"an empty Plu.dat", plu.header, "", "Plu.dat"},
      {"a Plu.dat of 7 bytes", plu.header, "1234567", "Plu.dat"},
  };
  const fs::path folder = card_ / "TALVO/QRM910/URIAGE";
  // Each case writes the whole card again, so one case's damage does not carry over, and
  // ClearCalls leaves only this case's message.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    register_data::WriteCardSets(day_, card_);
    ASSERT_TRUE(fs::exists(folder / "Plu.fds"));
    platform::WriteWholeFile(folder / "Plu.fds", c.header + "\r\n");
    if (c.data)
      platform::WriteWholeFile(folder / "Plu.dat", *c.data);
    ui_.ClearCalls();
    EXPECT_FALSE(acquisition_.ReadSalesFromSdCard());
    EXPECT_EQ(ui_.messages(), std::vector<tool::MessageBox>{Damaged(folder / c.named)});
    EXPECT_FALSE(Exists("TEMP/Clerk.DAT")) << "the sets after it are not read";
  }
  // A further part that does not fit the header is as damaged.
  register_data::WriteCardSets(day_, card_);
  ASSERT_TRUE(fs::exists(folder / "CsrSal.002"));
  platform::WriteWholeFile(folder / "CsrSal.002", "123");
  ui_.ClearCalls();
  EXPECT_FALSE(acquisition_.ReadSalesFromSdCard());
  EXPECT_EQ(ui_.messages(), std::vector<tool::MessageBox>{Damaged(folder / "CsrSal.002")});
  EXPECT_FALSE(Exists("TEMP/Hourly.DAT"));
}

// The card sits only in a folder outside QRM910_DRIVES, so only the chooser can find it. Chosen,
// it fetches; cancelled, it shows nothing and leaves TEMP empty; with SelectDrive=0 no choice is
// offered and the missing card is told.
TEST_F(CardAcquisitionTest, OffersTheDriveChoiceOnceWhenNoCardIsFound) {
  const fs::path elsewhere = drives_.MakeFolder("elsewhere");
  register_data::WriteCardSets(day_, elsewhere);
  // The drives list now holds only the stick, which has no card on it.
  const ScopedEnv noCard("QRM910_DRIVES", (drives_ / "stick").string());
  SelectDrive(1);
  chooser_.QueueDrive(elsewhere.string());
  EXPECT_TRUE(acquisition_.ReadSalesFromSdCard());
  EXPECT_EQ(chooser_.shown(), 1);
  ExpectFetched(day_);

  chooser_.QueueDrive("");
  ui_.ClearCalls();
  EXPECT_FALSE(acquisition_.ReadSalesFromSdCard()) << "the choice cancelled";
  EXPECT_TRUE(ui_.messages().empty());
  EXPECT_TRUE(Files("TEMP").empty());

  SelectDrive(0);
  EXPECT_FALSE(acquisition_.ReadSalesFromSdCard());
  EXPECT_EQ(ui_.messages(), std::vector<tool::MessageBox>{CardMessage("カードがありません")});
  EXPECT_EQ(chooser_.shown(), 2);
}

}  // namespace
}  // namespace tallyview
