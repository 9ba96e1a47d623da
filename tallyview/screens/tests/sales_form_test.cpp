// The first window's logic on the staged installation: its texts, the three
// sources with the archive step behind them, and the end of the program.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "data/testing/sales_day_sets.h"
#include "platform/files.h"
#include "platform/testing/folder_contents.h"
#include "platform/testing/folder_mount.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/small_file_system.h"
#include "platform/testing/temp_dir.h"
#include "tallyview/core/csv_export.h"
#include "tallyview/core/reading_tree.h"
#include "tallyview/screens/sales_form_logic.h"
#include "tallyview/screens/testing/screen_test.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"
#include "tool_common/testing/fake_communicator.h"
#include "tool_common/testing/message_lines.h"

namespace tallyview {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;
using tool::FixedText;
using tool::MessageBox;
using tool::MessageButtons;
using tool::MessageIcon;
using tool::testing::FakeCommunicator;

constexpr char kReading[] = "DATA/Sales-Report/2024/03/15/21_30";

class SalesFormTest : public testing::LogicTest {
 protected:
  // The register's day, served by the fake communicator.
  void ServeTheDay(FakeCommunicator& fake) const {
    const testing_support::TempDir folder;
    register_data::WriteHexSets(day_, folder.path());
    for (const auto& entry : fs::directory_iterator(folder.path()))
      fake.Supply(entry.path().filename().string(), folder.Read(entry.path().filename().string()));
  }
  bool Stored(std::string_view relative) const { return platform::IsFile(suite.path() / relative); }
  // The store's message, then the file and why (code page 932).
  MessageBox NotSaved(const std::string& fileAndReason) const {
    return {FixedText("売上データを保存できませんでした。") + fileAndReason,
            FixedText("売上データの保存"), MessageButtons::kOk, MessageIcon::kWarning};
  }
  // The store's message for a full disk: a file or folder of the archive
  // named, then that the disk is full.
  void ExpectNotSavedOnAFullDisk(const MessageBox& shown) const {
    const std::vector<std::string> lines = tool::testing::MessageLines(shown.text);
    ASSERT_EQ(lines.size(), 3u) << shown.text;
    const fs::path archive = suite.path() / "DATA/Sales-Report";
    EXPECT_EQ(fs::path(lines[1]).lexically_relative(archive).begin()->string(), "2024") << lines[1];
    EXPECT_EQ(shown, NotSaved("\n" + lines[1] + "\n" + FixedText(tool::testing::FullDiskReason())));
  }
  // いいえ to the overwrite question is the user's choice: told as information.
  MessageBox Declined() const {
    return {FixedText("売上データは保存しませんでした。"), FixedText("売上データの保存"),
            MessageButtons::kOk, MessageIcon::kInformation};
  }
  MessageBox Overwrite() const {
    return {FixedText("この日時の売上データは既に保存されています。上書きしますか？"),
            FixedText("上書きの確認"), MessageButtons::kYesNo, MessageIcon::kQuestion};
  }

  const std::vector<register_data::DataSet> day_ =
      register_data::SalesDataSets(register_data::InitialSalesDay());
};

TEST_F(SalesFormTest, LoadsTheCatalogueTextsAndStartsWithoutDataSets) {
  suite.app.WriteRaw("TEMP/Trans.dat", "an earlier fetch");
  suite.app.WriteRaw("TEMP/CsrSal.002", "an earlier fetch");
  suite.session->state.fromPcMode = true;
  const SalesFormLogic logic(navigator);
  EXPECT_FALSE(suite.session->state.fromPcMode);
  EXPECT_FALSE(suite.app.Exists("TEMP/Trans.dat"));
  EXPECT_FALSE(suite.app.Exists("TEMP/CsrSal.002"));

  const SalesFormTexts texts = logic.Texts();
  EXPECT_EQ(texts.heading, FixedText("売上データの取込"));
  EXPECT_EQ(texts.sources[0], FixedText("◆レジスタから"));
  EXPECT_EQ(texts.sources[1], FixedText("◆ＳＤカードから"));
  EXPECT_EQ(texts.sources[2], FixedText("◆パソコンから"));
}

TEST_F(SalesFormTest, OneSourceLabelAtATimeIsRed) {
  SalesFormLogic logic(navigator);
  EXPECT_EQ(logic.redSource(), -1);
  logic.PointerOverSource(0);
  logic.PointerOverSource(2);
  EXPECT_EQ(logic.redSource(), 2);
  logic.PointerOverSource(3);
  EXPECT_EQ(logic.redSource(), -1);
  logic.PointerOverSource(1);
  logic.PointerOverBackground();
  EXPECT_EQ(logic.redSource(), -1);
}

TEST_F(SalesFormTest, AFetchFromTheRegisterIsArchivedAndOpensTheReports) {
  FakeCommunicator fake(suite.app);
  ServeTheDay(fake);
  SalesFormLogic logic(navigator);
  EXPECT_TRUE(logic.ChooseSource(SalesSource::kRegister));
  EXPECT_EQ(navigator.handOvers(), std::vector<SalesWindow>{SalesWindow::kReportMenu});
  EXPECT_FALSE(navigator.ended()) << "the hand-over ends nothing";
  EXPECT_TRUE(Stored(std::string(kReading) + "/TransX1.csv"));
  EXPECT_TRUE(Stored(std::string(kReading) + "/ClerkX1.csv"));
  EXPECT_EQ(suite.session->state.readingPath, (suite.path() / kReading).string());
  EXPECT_EQ(suite.session->state.readingDateText, FixedText("2024年3月15日(金)"));
  EXPECT_FALSE(suite.session->state.fromPcMode);
  EXPECT_TRUE(suite.ui.messages().empty());
}

TEST_F(SalesFormTest, TheSameReadingTwiceAsksBeforeItIsOverwritten) {
  FakeCommunicator fake(suite.app);
  ServeTheDay(fake);
  SalesFormLogic logic(navigator);
  ASSERT_TRUE(logic.ChooseSource(SalesSource::kRegister));
  suite.app.WriteRaw(std::string(kReading) + "/TransX1.csv", "kept");

  suite.ui.QueueAnswer(tool::Answer::kNo);
  EXPECT_FALSE(logic.ChooseSource(SalesSource::kRegister));
  EXPECT_EQ(suite.ui.messages(), (std::vector<MessageBox>{Overwrite(), Declined()}));
  EXPECT_EQ(suite.app.Read(std::string(kReading) + "/TransX1.csv"), "kept");
  EXPECT_EQ(navigator.handOvers().size(), 1u);
}

TEST_F(SalesFormTest, AReadingThatCannotBeArchivedIsToldAndTheWindowStays) {
  FakeCommunicator fake(suite.app);
  fake.Supply("mtimtbl.dat", day_.front().parts[0]);  // nothing else arrives
  SalesFormLogic logic(navigator);
  EXPECT_FALSE(logic.ChooseSource(SalesSource::kRegister));
  EXPECT_EQ(
      suite.ui.messages(),
      std::vector<MessageBox>{NotSaved("\n" + (suite.path() / "TEMP/mopttbl.dat").string() + "\n" +
                                       FixedText("ファイルまたはフォルダが見つかりません"))});
  EXPECT_TRUE(navigator.handOvers().empty());
  EXPECT_FALSE(fs::exists(suite.path() / "DATA/Sales-Report/2024")) << "no options, no folder";
}

// What in a stored reading stops every overwrite of it is named with what is
// wrong with it, overwrite after overwrite, and nothing there changes: a
// file system mounted inside the reading (or a folder of the user's mounted
// there a second time), the reading itself a mount point, a socket in it, a
// folder where a report file goes.
TEST_F(SalesFormTest, WhatStopsEveryOverwriteOfAReadingIsNamedAndLeftAsItIs) {
  FakeCommunicator fake(suite.app);
  ServeTheDay(fake);
  SalesFormLogic logic(navigator);
  const fs::path reading = suite.path() / kReading;
  const std::string mounted = tool::FailureReason(platform::EntryError::kMountPoint);
  struct Row {
    std::string what;
    // Makes the state; a mount when it makes one, whyNot when it cannot.
    std::function<std::unique_ptr<testing_support::ScopedFolderMount>(std::string& whyNot)> make;
    fs::path named;
    std::string reason;
  };
  std::vector<Row> rows;
  for (const testing_support::NamedMountKind& mount : testing_support::kMountKinds) {
    for (const fs::path& mountPoint : {reading / "photos", reading}) {
      rows.push_back(
          {std::string(mount.name) + (mountPoint == reading ? " as" : " inside") + " the reading",
           [&, kind = mount.kind, mountPoint](std::string& whyNot) {
             return testing_support::ScopedFolderMount::Mount(
                 kind, suite.app.root() / "user/photos", mountPoint, whyNot);
           },
           mountPoint, mounted});
    }
  }
  rows.push_back({"a socket in the reading",
                  [&](std::string& whyNot) -> std::unique_ptr<testing_support::ScopedFolderMount> {
                    sockaddr_un address{};
                    address.sun_family = AF_UNIX;
                    const std::string path = (reading / "sock").string();
                    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                    if (path.size() >= sizeof address.sun_path || fd < 0 ||
                        ::bind(fd, reinterpret_cast<sockaddr*>(&address),
                               static_cast<socklen_t>(path.copy(address.sun_path, path.size()) +
                                                      sizeof address.sun_family)) != 0)
                      whyNot = "no socket can be made here";
                    if (fd >= 0)
                      ::close(fd);
                    return nullptr;
                  },
                  reading / "sock", tool::FailureReason(platform::EntryError::kSocket)});
  rows.push_back({"a folder where a report file goes",
                  [&](std::string&) -> std::unique_ptr<testing_support::ScopedFolderMount> {
                    fs::remove(reading / "TransX1.csv");
                    suite.app.WriteRaw(std::string(kReading) + "/TransX1.csv/mine", "the user's");
                    return nullptr;
                  },
                  reading / "TransX1.csv",
                  tool::FailureReason(std::make_error_code(std::errc::is_a_directory))});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    fs::remove_all(suite.path() / "DATA/Sales-Report/2024");
    ASSERT_TRUE(logic.ChooseSource(SalesSource::kRegister));
    std::string whyNot;
    const auto mount = row.make(whyNot);
    if (!whyNot.empty())
      GTEST_SKIP() << whyNot;
    if (mount) {
      ASSERT_TRUE(platform::WriteWholeFile(row.named / "photo1.jpg", "a photo"));
    }
    const std::vector<std::string> before = testing_support::EntryNames(reading);
    for (int overwrite = 1; overwrite <= 2; ++overwrite) {
      SCOPED_TRACE(overwrite);
      suite.ui.ClearCalls();
      suite.ui.QueueAnswer(tool::Answer::kYes);
      EXPECT_FALSE(logic.ChooseSource(SalesSource::kRegister));
      EXPECT_EQ(suite.ui.messages(),
                (std::vector<MessageBox>{Overwrite(), NotSaved("\n" + row.named.string() + "\n" +
                                                               FixedText(row.reason))}));
      EXPECT_EQ(testing_support::EntryNames(reading), before);
      if (mount) {
        EXPECT_EQ(testing_support::FolderContents(row.named),
                  (testing_support::FolderTree{{"photo1.jpg", "a photo"}}));
      }
      EXPECT_EQ(testing_support::ReplacementWorkNames(reading.parent_path()),
                std::vector<std::string>{});
    }
  }
}

// A work folder that an earlier overwrite left beside the reading holding a
// mount point: the recovery before the next overwrite (and before the day's
// readings are listed) removes the rest of it, never what lies on the mount.
TEST_F(SalesFormTest, TheRecoveryLeavesAMountInALeftoverWorkFolderAlone) {
  FakeCommunicator fake(suite.app);
  ServeTheDay(fake);
  SalesFormLogic logic(navigator);
  const fs::path reading = suite.path() / kReading;
  const fs::path leftover = reading.parent_path() / ".~21_30.qrm910-5";
  for (const auto& [kind, kindName] : testing_support::kMountKinds) {
    SCOPED_TRACE(kindName);
    fs::remove_all(suite.path() / "DATA/Sales-Report/2024");
    ASSERT_TRUE(logic.ChooseSource(SalesSource::kRegister));
    fs::copy(reading, leftover, fs::copy_options::recursive);
    std::string whyNot;
    const auto mount = testing_support::ScopedFolderMount::Mount(
        kind, suite.app.root() / "user/photos", leftover / "photos", whyNot);
    if (!mount)
      GTEST_SKIP() << whyNot;
    ASSERT_TRUE(platform::WriteWholeFile(leftover / "photos/photo1.jpg", "a photo"));
    const testing_support::FolderTree left = {{"photos", "/"}, {"photos/photo1.jpg", "a photo"}};

    suite.ui.ClearCalls();
    suite.ui.QueueAnswer(tool::Answer::kYes);
    EXPECT_TRUE(logic.ChooseSource(SalesSource::kRegister));
    EXPECT_EQ(suite.ui.messages(), std::vector<MessageBox>{Overwrite()});
    EXPECT_EQ(testing_support::FolderContents(leftover), left);
    // The reading chooser's list of the day.
    const std::vector<ReadingEntry> listed =
        ListReadingLevel(reading.parent_path(), ReadingLevel::kTime);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].name, "21_30");
    EXPECT_EQ(testing_support::FolderContents(leftover), left);
  }
}

TEST_F(SalesFormTest, AFailedFetchStaysWithoutAnArchive) {
  FakeCommunicator fake(suite.app);
  ServeTheDay(fake);
  fake.SetResults({113});
  SalesFormLogic logic(navigator);
  EXPECT_FALSE(logic.ChooseSource(SalesSource::kRegister));
  EXPECT_TRUE(suite.ui.messages().empty());
  EXPECT_TRUE(navigator.handOvers().empty());
  EXPECT_FALSE(fs::exists(suite.path() / "DATA/Sales-Report/2024"));
}

TEST_F(SalesFormTest, AFetchFromTheCardIsArchivedAndOpensTheReports) {
  const testing_support::TempDir drives;
  register_data::WriteCardSets(day_, drives.MakeFolder("card"));
  const ScopedEnv card("QRM910_DRIVES", (drives / "card").string());
  SalesFormLogic logic(navigator);
  EXPECT_TRUE(logic.ChooseSource(SalesSource::kSdCard));
  EXPECT_EQ(navigator.handOvers(), std::vector<SalesWindow>{SalesWindow::kReportMenu});
  EXPECT_TRUE(Stored(std::string(kReading) + "/HourlyX1.csv"));
  const MessageBox read{FixedText("ＳＤカードからの読み込みが終わりました。"),
                        FixedText("ＳＤカード"), MessageButtons::kOk, MessageIcon::kNone};
  EXPECT_EQ(suite.ui.messages(), std::vector<MessageBox>{read});

  suite.ui.ClearCalls();
  suite.ui.QueueAnswer(tool::Answer::kOk);  // the card was read
  suite.ui.QueueAnswer(tool::Answer::kNo);
  EXPECT_FALSE(logic.ChooseSource(SalesSource::kSdCard));
  EXPECT_EQ(suite.ui.messages().back(), Declined());
}

TEST_F(SalesFormTest, ADamagedSetOnTheCardArchivesNothing) {
  const testing_support::TempDir drives;
  register_data::WriteCardSets(day_, drives.MakeFolder("card"));
  platform::WriteWholeFile(drives / "card/TALVO/QRM910/URIAGE/Plu.fds", "FFFF\r\n");
  const ScopedEnv card("QRM910_DRIVES", (drives / "card").string());
  SalesFormLogic logic(navigator);
  EXPECT_FALSE(logic.ChooseSource(SalesSource::kSdCard));
  // The card's message names the set's file that is not whole.
  const MessageBox unread{
      FixedText("ＳＤカードのデータを読み込めませんでした。\n") +
          (drives / "card/TALVO/QRM910/URIAGE/Plu.fds").string() + "\n" +
          FixedText(tool::FailureReason(platform::EntryError::kBadContent, tool::FileUse::kRead)),
      FixedText("ＳＤカード"), MessageButtons::kOk, MessageIcon::kError};
  EXPECT_EQ(suite.ui.messages(), std::vector<MessageBox>{unread});
  EXPECT_TRUE(navigator.handOvers().empty());
  EXPECT_FALSE(fs::exists(suite.path() / "DATA/Sales-Report/2024"));
}

TEST_F(SalesFormTest, ThePcOpensTheReadingChooser) {
  SalesFormLogic logic(navigator);
  EXPECT_TRUE(logic.ChooseSource(SalesSource::kPc));
  EXPECT_TRUE(suite.session->state.fromPcMode);
  EXPECT_EQ(navigator.handOvers(), std::vector<SalesWindow>{SalesWindow::kReadingChooser});
}

// The archive on a small disk of its own, and the register serving the day.
class SalesFormOnASmallDiskTest : public SalesFormTest {
 protected:
  void SetUp() override {
    std::string whyNot;
    disk = testing_support::SmallFileSystem::Mount(suite.path() / "DATA/Sales-Report",
                                                   4 * 1024 * 1024, whyNot);
    if (!disk)
      GTEST_SKIP() << whyNot;
    ServeTheDay(fake);
  }

  // The size of the day's reading as a fetch stored it.
  std::uintmax_t ReadingSize() const {
    std::uintmax_t size = 0;
    for (const auto& entry : fs::directory_iterator(suite.path() / kReading))
      size += entry.file_size();
    return size;
  }
  // What the archive holds but the filling.
  testing_support::FolderTree ArchiveHolds(std::string_view folder) const {
    testing_support::FolderTree tree = testing_support::FolderContents(suite.path() / folder);
    tree.erase(".filler");
    return tree;
  }

  FakeCommunicator fake{suite.app};
  std::unique_ptr<testing_support::SmallFileSystem> disk;
};

// The archive on a small file system without room for the reading: the
// fetch is told as not saved and the window stays; the stored reading is
// exactly as it was, on a first fetch none and no folder made for it.
TEST_F(SalesFormOnASmallDiskTest, AFullDiskIsToldAndLeavesTheStoredReadingAsItWas) {
  SalesFormLogic logic(navigator);
  // The reading's size, from a fetch with room.
  ASSERT_TRUE(logic.ChooseSource(SalesSource::kRegister));
  const std::uintmax_t size = ReadingSize();
  fs::remove_all(suite.path() / "DATA/Sales-Report/2024");
  const std::size_t handOvers = navigator.handOvers().size();

  ASSERT_TRUE(disk->FillLeaving(size / 2));
  EXPECT_FALSE(logic.ChooseSource(SalesSource::kRegister));
  ASSERT_EQ(suite.ui.messages().size(), 1u);
  ExpectNotSavedOnAFullDisk(suite.ui.messages()[0]);
  EXPECT_EQ(navigator.handOvers().size(), handOvers) << "the window stays";
  EXPECT_TRUE(ArchiveHolds("DATA/Sales-Report").empty()) << "no folder is left";

  disk->Unfill();
  ASSERT_TRUE(logic.ChooseSource(SalesSource::kRegister));
  suite.app.WriteRaw(std::string(kReading) + "/PluX1.csv", "the stored reading's");
  const auto stored = ArchiveHolds("DATA/Sales-Report/2024");
  ASSERT_TRUE(disk->FillLeaving(size / 2));
  suite.ui.ClearCalls();
  suite.ui.QueueAnswer(tool::Answer::kYes);
  EXPECT_FALSE(logic.ChooseSource(SalesSource::kRegister));
  ASSERT_EQ(suite.ui.messages().size(), 2u);
  EXPECT_EQ(suite.ui.messages()[0], Overwrite());
  ExpectNotSavedOnAFullDisk(suite.ui.messages()[1]);
  EXPECT_EQ(ArchiveHolds("DATA/Sales-Report/2024"), stored);
}

// Each store of the sales tool on a full disk: its own message first, then
// the file or folder it failed on and that the disk is full; the stored
// reading stays as it was.
TEST_F(SalesFormOnASmallDiskTest, EveryStoreOnAFullDiskNamesTheFileAndSaysTheDiskIsFull) {
  SalesFormLogic logic(navigator);
  ASSERT_TRUE(logic.ChooseSource(SalesSource::kRegister));
  const fs::path archive = suite.path() / "DATA/Sales-Report";
  const fs::path exports = archive / "export";
  fs::create_directory(exports);
  suite.session->state.csvOutDir = tool::NarrowPath(exports);
  struct Row {
    bool anew;                              // no reading stored before
    tool::testing::StoreOnAFullDisk store;  // on the archive's disk
  };
  const std::string notStored = "売上データを保存できませんでした。";
  const Row rows[] = {
      {false,
       {"a CSV export",
        archive,
        [&] { CsvExport(*suite.session).ExportReportCsv(ReportKind::kDept, 1); },
        {"CSVファイルを保存できませんでした。", "ファイルを書き込めません。"},
        exports}},
      {false,
       {"a reading stored over the stored one",
        archive,
        [&] {
          suite.ui.QueueAnswer(tool::Answer::kYes);
          logic.ChooseSource(SalesSource::kRegister);
        },
        {notStored},
        archive / "2024"}},
      {true,
       {"a reading stored anew",
        archive,
        [&] { logic.ChooseSource(SalesSource::kRegister); },
        {notStored},
        archive / "2024"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.store.what);
    if (row.anew)
      fs::remove_all(archive / "2024");
    const auto stored = ArchiveHolds("DATA/Sales-Report/2024");
    ASSERT_TRUE(disk->FillLeaving(0));
    EXPECT_EQ(tool::testing::FullDiskMismatch(suite.ui, row.store), "");
    EXPECT_EQ(ArchiveHolds("DATA/Sales-Report/2024"),
              fs::exists(archive / "2024") ? stored : testing_support::FolderTree{});
    EXPECT_TRUE(testing_support::EntryNames(exports).empty());
    disk->Unfill();
  }
}

// A stored reading whose Dept.dat is a link to a file elsewhere: an
// overwrite on a disk without room for the new reading is told as not saved
// and changes neither the reading nor the file the link names; one with
// room stores the new departments in the reading, as a file of its own, and
// still leaves the linked file as it was.
TEST_F(SalesFormOnASmallDiskTest, AnOverwriteNeverWritesThroughALinkInTheStoredReading) {
  SalesFormLogic logic(navigator);
  // The reading's size, from a fetch with room.
  ASSERT_TRUE(logic.ChooseSource(SalesSource::kRegister));
  const std::uintmax_t size = ReadingSize();
  const fs::path dept = suite.path() / kReading / "Dept.dat";
  const std::string newDepartments = *platform::ReadWholeFile(dept);
  const fs::path linked = suite.app.root().Write("elsewhere/Dept.dat", "the linked departments");
  fs::remove(dept);
  fs::create_symlink(linked, dept);
  suite.app.WriteRaw(std::string(kReading) + "/PluX1.csv", "the stored reading's");
  const auto stored = testing_support::FolderContents(suite.path() / kReading);

  ASSERT_TRUE(disk->FillLeaving(size / 2));
  suite.ui.ClearCalls();
  suite.ui.QueueAnswer(tool::Answer::kYes);
  EXPECT_FALSE(logic.ChooseSource(SalesSource::kRegister));
  ASSERT_EQ(suite.ui.messages().size(), 2u);
  EXPECT_EQ(suite.ui.messages()[0], Overwrite());
  ExpectNotSavedOnAFullDisk(suite.ui.messages()[1]);
  EXPECT_EQ(testing_support::FolderContents(suite.path() / kReading), stored);
  EXPECT_EQ(fs::read_symlink(dept), linked);
  EXPECT_EQ(suite.app.root().Read("elsewhere/Dept.dat"), "the linked departments");

  disk->Unfill();
  suite.ui.ClearCalls();
  suite.ui.QueueAnswer(tool::Answer::kYes);
  ASSERT_TRUE(logic.ChooseSource(SalesSource::kRegister));
  EXPECT_FALSE(fs::is_symlink(dept));
  EXPECT_EQ(platform::ReadWholeFile(dept), newDepartments);
  EXPECT_EQ(suite.app.root().Read("elsewhere/Dept.dat"), "the linked departments");
}

TEST_F(SalesFormTest, BackEndsTheToolAndRemovesTheDecodedFiles) {
  ASSERT_TRUE(suite.app.Exists("Mes_Text.INI"));
  ASSERT_TRUE(suite.app.Exists("Communicator/cnvfiltb.ini"));
  SalesFormLogic logic(navigator);
  logic.ShowOptions();
  EXPECT_EQ(navigator.optionDialogs(), 1);
  logic.Back();
  EXPECT_TRUE(navigator.ended());
  EXPECT_FALSE(suite.app.Exists("Mes_Text.INI"));
  EXPECT_FALSE(suite.app.Exists("DispPgm.INI"));
  EXPECT_FALSE(suite.app.Exists("Communicator/cnvfiltb.ini"));
}

}  // namespace
}  // namespace tallyview
