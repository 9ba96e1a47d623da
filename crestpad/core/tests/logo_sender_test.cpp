// Sending a logo on the staged installation: through the fake communicator
// (the command file and the data set it was given, byte for byte) and to an
// SD card; every refusal starts nothing, and the temporary data set is gone
// after every send.
#include "crestpad/core/logo_sender.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "crestpad/core/saved_logos.h"
#include "crestpad/core/testing/staged_crestpad.h"
#include "data/model/layout_headers.h"
#include "data/model/logo_files.h"
#include "data/testing/register_data.h"
#include "platform/files.h"
#include "platform/testing/cut_swap.h"
#include "platform/testing/entries_in_the_way.h"
#include "platform/testing/folder_contents.h"
#include "platform/testing/scoped_deadline.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/small_file_system.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"
#include "tool_common/testing/command_file_refusal.h"
#include "tool_common/testing/fake_communicator.h"
#include "tool_common/testing/message_lines.h"

namespace crestpad {
namespace {

namespace fs = std::filesystem;
using rasterly_test::DotPicture;
using testing::StagedCrestpad;
using tool::FixedText;
using tool::MessageBox;
using tool::MessageButtons;
using tool::MessageIcon;
using tool::testing::FakeCommunicator;

class LogoSenderTest : public ::testing::Test {
 protected:
  // A saved logo of the session's type with a black band at the top.
  fs::path SavedLogo(LogoType type) {
    picture = DotPicture(288, ValuesOf(type).canvasHeight);
    picture.FillRows(0, 6);
    picture.Set(287, picture.height() - 1);
    return PictureOf(staged.SaveLogo(type, "logo0002", rasterly_test::MonoBmp(picture)));
  }

  // No trace of the logo's data set in TEMP/.
  void ExpectNoTempDataSet() const {
    for (const char* name : {"mlgitbl.dat", "mlgitbl.FDS", "billtbl.dat", "billtbl.FDS"})
      EXPECT_FALSE(staged.InTemp(name)) << name;
  }

  std::string Narrow(const fs::path& path) const { return tool::NarrowPath(path); }

  MessageBox Catalogue(std::string_view section, std::string_view key, std::string_view title,
                       MessageIcon icon) const {
    const tool::TextCatalogue& catalogue = staged.session->catalogue();
    return {catalogue.GetMesText(section, key), catalogue.GetMesText(section, title),
            MessageButtons::kOk, icon};
  }
  // A write to the card that failed, the card as it was.
  // The card's message, that its data is as it was, then the file and why.
  MessageBox CardNotWritten(const fs::path& file, std::string_view reason) const {
    MessageBox box = Catalogue("SD Card Message", "mes2", "title", MessageIcon::kError);
    box.text += "\n" + tool::FixedText("ＳＤカードのデータは元のままです。") + "\n" +
                file.string() + "\n" + tool::FixedText(reason);
    return box;
  }

  StagedCrestpad staged;
  DotPicture picture{288, 130};
};

TEST_F(LogoSenderTest, SendsASavedLogoOfEachTypeThroughTheCommunicator) {
  for (const LogoType type : {LogoType::kStoreName, LogoType::kReceipt}) {
    SCOPED_TRACE(static_cast<int>(type));
    const FakeCommunicator communicator(staged.app);
    staged.ui.ClearCalls();
    staged.session->SetLogoType(type);
    const std::string base(ValuesOf(type).logoFileBase);
    EXPECT_TRUE(staged.sender->SendToRegister(SavedLogo(type)));

    const std::vector<FakeCommunicator::Run> runs = communicator.Runs();
    ASSERT_EQ(runs.size(), 1u);
    const std::string temp = Narrow(staged.session->paths().tempDir);
    EXPECT_EQ(runs[0].arguments,
              (std::vector<std::string>{
                  "/p", (staged.session->paths().tempDir / "COMMAND1.CMD").string()}));
    EXPECT_EQ(runs[0].commandFile,
              "USB,N920J001," + temp + "PORVENT.LOG\r\n/10-00/;" + temp + base + "\r\n");
    const register_model::FileLayout& logo = *register_model::LogoFile(static_cast<int>(type));
    EXPECT_EQ(runs[0].sentFiles, (std::map<std::string, std::string>{
                                     {base + ".FDS", register_model::RegisterHeaderHex(logo)},
                                     {base + ".dat", testing::RasterText(picture)}}));
    EXPECT_EQ(
        staged.ui.messages(),
        (std::vector<MessageBox>{{FixedText("正しく送信できました。"), FixedText("クレストパッド"),
                                  MessageButtons::kOk, MessageIcon::kNone}}));
    ExpectNoTempDataSet();
    EXPECT_TRUE(staged.InTemp("COMMAND1.CMD"));
    fs::remove_all(staged.path() / "Communicator/fake-runs");
  }
}

TEST_F(LogoSenderTest, ATooDenseLogoIsRefusedWithItsMessageAndNothingIsStarted) {
  const FakeCommunicator communicator(staged.app);
  const fs::path dense =
      staged.app.WriteRaw("dense.bmp", testing::StripedLogo(LogoType::kStoreName, 0, 130));
  EXPECT_FALSE(staged.sender->SendToRegister(dense));
  EXPECT_EQ(staged.ui.messages(),
            (std::vector<MessageBox>{
                {FixedText("全体の印字率オーバー!!    [印字率 : 169.412%]\r   全体の制限印字率 "
                           "[30%] を超えています\r   黒い部分を減らしてください\r部分的な印字率オ"
                           "ーバー!!\r   黒が集中している部分を減らしてください"),
                 FixedText("印字率エラー"), MessageButtons::kOk, MessageIcon::kWarning}}));
  EXPECT_TRUE(communicator.Runs().empty());
  EXPECT_FALSE(staged.InTemp("COMMAND1.CMD"));
  ExpectNoTempDataSet();
}

TEST_F(LogoSenderTest, APictureThatCannotBeConvertedIsNeverSent) {
  const FakeCommunicator communicator(staged.app);
  const fs::path missing = staged.path() / "DATA/crestpad/logo/logo0009.bmp";
  EXPECT_FALSE(staged.sender->SendToRegister(missing));
  EXPECT_FALSE(staged.sender->SaveToCard(missing));
  ASSERT_EQ(staged.ui.messages().size(), 2u);
  EXPECT_EQ(staged.ui.messages()[0].text, FixedText("画像データの読込みに失敗しました。"));
  EXPECT_EQ(staged.ui.messages()[0].title, FixedText("送信エラー"));
  EXPECT_EQ(staged.ui.messages()[1], staged.ui.messages()[0]);
  EXPECT_TRUE(communicator.Runs().empty());
  ExpectNoTempDataSet();
}

// The raster library takes code page 932 paths; a picture whose name on disk
// is code page 932, or holds what code page 932 cannot, is read by its own
// name all the same.
TEST_F(LogoSenderTest, APictureWhoseNameTheLibraryCannotTakeIsSentAllTheSame) {
  const std::string names[] = {"\x83\x8D\x83\x53\x82\x51.bmp",  // "ロゴ２.bmp" in code page 932
                               "logo\xF0\x9F\x98\x80.BMP"};
  for (const std::string& name : names) {
    SCOPED_TRACE(NameShown(name));
    const FakeCommunicator communicator(staged.app);
    staged.ui.ClearCalls();
    picture = DotPicture(288, 130);
    picture.FillRows(0, 3);
    const fs::path file =
        staged.app.WriteRaw("DATA/crestpad/logo/" + name, rasterly_test::MonoBmp(picture));
    EXPECT_TRUE(staged.sender->SendToRegister(file));
    const std::vector<FakeCommunicator::Run> runs = communicator.Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].sentFiles.at("mlgitbl.dat"), testing::RasterText(picture));
    EXPECT_EQ(staged.ui.messages().size(), 1u) << "sent";
    EXPECT_TRUE(platform::IsFile(file));
    ExpectNoTempDataSet();
    EXPECT_FALSE(staged.InTemp("mlgitbl_pict.bmp")) << "the copy goes after the send";
    fs::remove_all(staged.path() / "Communicator/fake-runs");
  }
}

// The copy the library reads is told as such when the disk has no room for
// it, not as a picture that cannot be read.
TEST_F(LogoSenderTest, APictureCopyOnAFullDiskIsToldAsSuchAndNothingIsSent) {
  std::string whyNot;
  const auto disk =
      testing_support::SmallFileSystem::Mount(staged.session->paths().tempDir, 256 * 1024, whyNot);
  if (!disk)
    GTEST_SKIP() << whyNot;
  const FakeCommunicator communicator(staged.app);
  picture.FillRows(0, 3);
  const fs::path file = staged.app.WriteRaw("DATA/crestpad/logo/logo\xF0\x9F\x98\x80.BMP",
                                            rasterly_test::MonoBmp(picture));
  ASSERT_TRUE(disk->FillLeaving(1024));

  EXPECT_FALSE(staged.sender->SendToRegister(file));
  const std::string copy = staged.sender->TempBase().string() + "_pict.bmp";
  EXPECT_EQ(
      staged.ui.messages(),
      (std::vector<MessageBox>{
          {FixedText("ディスクに空きがないため、画像をTempフォルダにコピーできませんでした。\r\n") +
               copy,
           FixedText("送信エラー"), MessageButtons::kOk, MessageIcon::kWarning}}));
  EXPECT_TRUE(communicator.Runs().empty());
  EXPECT_FALSE(platform::IsFile(copy));
}

TEST_F(LogoSenderTest, AFailedOrCancelledRunShowsItsMessageAndLeavesNoDataSet) {
  const tool::TextCatalogue& catalogue = staged.session->catalogue();
  const MessageBox usb{catalogue.GetMessage(90, 2), FixedText("クレストパッド"),
                       MessageButtons::kOk, MessageIcon::kError};
  const MessageBox failed{catalogue.GetMessage(90, 3), FixedText("クレストパッド"),
                          MessageButtons::kOk, MessageIcon::kError};
  struct Case {
    std::optional<int> result;
    std::vector<MessageBox> messages;
  };
  const Case cases[] = {{113, {}}, {85, {usb}}, {3, {failed}}, {std::nullopt, {failed}}};
  FakeCommunicator communicator(staged.app);
  const fs::path logo = SavedLogo(LogoType::kStoreName);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result.value_or(-1));
    communicator.SetResults({c.result});
    staged.ui.ClearCalls();
    EXPECT_FALSE(staged.sender->SendToRegister(logo));
    EXPECT_EQ(staged.ui.messages(), c.messages);
    ExpectNoTempDataSet();
  }
  EXPECT_EQ(communicator.Runs().size(), 4u);

  communicator.Remove();
  staged.ui.ClearCalls();
  EXPECT_FALSE(staged.sender->SendToRegister(logo));
  ASSERT_EQ(staged.ui.messages().size(), 1u);
  EXPECT_EQ(staged.ui.messages()[0].text,
            catalogue.GetMessage(90, 1) + Narrow(staged.path() / "Communicator/communicator"));
  ExpectNoTempDataSet();
}

// A named pipe (or a socket, a device file, a folder) at the command file's
// name is refused at once, told with the file and why, and nothing is sent.
TEST_F(LogoSenderTest, WhatIsNoFileAtTheCommandFilesNameIsRefusedAtOnceAndNothingIsSent) {
  const FakeCommunicator communicator(staged.app);
  const fs::path logo = SavedLogo(LogoType::kStoreName);
  EXPECT_EQ(tool::testing::CommandFileRefusalMismatches(
                staged.ui, communicator, staged.path() / "TEMP/COMMAND1.CMD", "クレストパッド",
                [&] {
                  EXPECT_FALSE(staged.sender->SendToRegister(logo));
                  ExpectNoTempDataSet();
                }),
            std::vector<std::string>{});
}

// What stands at the name of the logo's data file in TEMP/ (the raster the
// library writes) or of the picture's copy that the library reads, and is no
// file, is refused at once: the send says which and why, starts nothing, and
// leaves the entry as it was.
TEST_F(LogoSenderTest, WhatIsNoFileAtTheDataFilesOrThePictureCopysNameIsRefusedAtOnce) {
  const FakeCommunicator communicator(staged.app);
  picture.FillRows(0, 3);
  const fs::path plain =
      staged.app.WriteRaw("DATA/crestpad/logo/logo0003.bmp", rasterly_test::MonoBmp(picture));
  const fs::path unnamed = staged.app.WriteRaw("DATA/crestpad/logo/logo\xF0\x9F\x98\x80.BMP",
                                               rasterly_test::MonoBmp(picture));
  const struct {
    const char* name;
    fs::path picture;
    const char* own;
  } cases[] = {
      {"mlgitbl.dat", plain, "送信するロゴデータを作成できませんでした。"},
      {"mlgitbl_pict.bmp", unnamed, "画像をTempフォルダにコピーできませんでした。"},
  };
  for (const auto& c : cases) {
    for (const testing_support::EntryInTheWay& kind : testing_support::EntriesInTheWay()) {
      SCOPED_TRACE(std::string(kind.name) + " at " + c.name);
      const fs::path at = staged.path() / "TEMP" / c.name;
      if (!kind.make(at))
        continue;  // a device file, where only root makes one
      staged.ui.ClearCalls();
      {
        const testing_support::ScopedDeadline deadline(std::string(kind.name) + " at " + c.name);
        EXPECT_FALSE(staged.sender->SendToRegister(c.picture));
      }
      EXPECT_EQ(staged.ui.messages(),
                (std::vector<MessageBox>{{FixedText(c.own) + "\n" + at.string() + "\n" +
                                              FixedText(tool::FailureReason(kind.error)),
                                          FixedText("送信エラー"), MessageButtons::kOk,
                                          MessageIcon::kWarning}}));
      EXPECT_TRUE(testing_support::IsStillInTheWay(at, kind));
      fs::remove_all(at);
    }
  }
  EXPECT_TRUE(communicator.Runs().empty());
  ExpectNoTempDataSet();
}

class LogoToCardTest : public LogoSenderTest {
 protected:
  // A drive whose card has the card folder (and, when given, its subfolder).
  fs::path Card(std::string_view name, std::string_view subfolder) const {
    const fs::path drive = staged.app.root().MakeFolder(name);
    fs::create_directories(drive / "TALVO/QRM910" / subfolder);
    return drive;
  }
};

TEST_F(LogoToCardTest, WritesTheLogoOfEachTypeIntoItsCardFolder) {
  for (const LogoType type : {LogoType::kStoreName, LogoType::kReceipt}) {
    const std::string folder(ValuesOf(type).cardFolder);
    const std::string base(ValuesOf(type).logoFileBase);
    SCOPED_TRACE(folder);
    const fs::path drive = Card("card" + folder, folder);
    const testing_support::ScopedEnv drives("QRM910_DRIVES", drive.string());
    staged.ui.ClearCalls();
    staged.session->SetLogoType(type);
    EXPECT_TRUE(staged.sender->SaveToCard(SavedLogo(type)));
    const fs::path card = drive / "TALVO/QRM910" / folder;
    EXPECT_EQ(platform::ReadWholeFile(card / (base + ".FDS")),
              register_model::RegisterHeaderHex(*register_model::LogoFile(static_cast<int>(type))));
    const std::vector<uint8_t> raster = register_data::HexToBytes(testing::RasterText(picture));
    EXPECT_EQ(platform::ReadWholeFile(card / (base + ".DAT")),
              std::string(raster.begin(), raster.end()));
    EXPECT_EQ(staged.ui.messages(), std::vector<MessageBox>{Catalogue(
                                        "SD Card Message", "mes3", "title", MessageIcon::kNone)});
    ExpectNoTempDataSet();
  }
}

TEST_F(LogoToCardTest, ACardWithoutTheLogosFolderGetsTheCopyFailure) {
  const fs::path drive = Card("card", "RYOUSYU");
  const testing_support::ScopedEnv drives("QRM910_DRIVES", drive.string());
  EXPECT_FALSE(staged.sender->SaveToCard(SavedLogo(LogoType::kStoreName)));
  EXPECT_EQ(staged.ui.messages(),
            std::vector<MessageBox>{CardNotWritten(drive / "TALVO/QRM910/TENMEI",
                                                   "ファイルまたはフォルダが見つかりません")});
  ExpectNoTempDataSet();
}

// A card without room for the new logo: the logo it held stays whole (its
// header and raster as they were, never a new header beside the old raster
// or neither), and the message says so.
TEST_F(LogoToCardTest, AFullCardKeepsTheEarlierLogoWholeAndSaysSo) {
  const fs::path drive = staged.app.root().MakeFolder("card");
  std::string whyNot;
  const auto disk = testing_support::SmallFileSystem::Mount(drive, 256 * 1024, whyNot);
  if (!disk)
    GTEST_SKIP() << whyNot;
  const fs::path tenmei = drive / "TALVO/QRM910/TENMEI";
  fs::create_directories(tenmei);
  ASSERT_TRUE(platform::WriteWholeFile(tenmei / "mlgitbl.FDS", "the earlier header"));
  ASSERT_TRUE(platform::WriteWholeFile(tenmei / "mlgitbl.DAT", "the earlier raster"));
  ASSERT_TRUE(platform::WriteWholeFile(tenmei / "other.DAT", "the register's"));
  const auto earlier = testing_support::FolderContents(tenmei);
  const testing_support::ScopedEnv drives("QRM910_DRIVES", drive.string());
  const fs::path logo = SavedLogo(LogoType::kStoreName);
  for (const std::uint64_t room : {std::uint64_t{4096}, std::uint64_t{4 * 4096}}) {
    SCOPED_TRACE(room);
    ASSERT_TRUE(disk->FillLeaving(room));
    staged.ui.ClearCalls();
    EXPECT_FALSE(staged.sender->SaveToCard(logo));
    const auto shown = staged.ui.messages();
    ASSERT_EQ(shown.size(), 1u);
    const std::vector<std::string> lines = tool::testing::MessageLines(shown[0].text);
    ASSERT_EQ(lines.size(), 4u) << shown[0].text;
    EXPECT_EQ(fs::path(lines[2]).parent_path(), tenmei);
    EXPECT_EQ(shown[0], CardNotWritten(lines[2], tool::testing::FullDiskReason()));
    EXPECT_EQ(testing_support::FolderContents(tenmei), earlier);
    EXPECT_EQ(testing_support::EntryNames(drive / "TALVO/QRM910"),
              std::vector<std::string>{"TENMEI"});
    disk->Unfill();
  }
  ExpectNoTempDataSet();
}

// A card whose earlier logo write was cut between the two renames of its
// swap (a FAT card cannot exchange two folders), TENMEI then only as the
// swap's two work folders: the write finishes the
// cut one first and goes on, and nothing of either swap is left.
TEST_F(LogoToCardTest, FinishesAnEarlierWriteCutBetweenItsRenamesAndGoesOn) {
  const fs::path drive = staged.app.root().MakeFolder("card");
  const fs::path cardFolder = drive / "TALVO/QRM910";
  ASSERT_TRUE(testing_support::WriteSwapCutBetweenRenames(
      cardFolder / "TENMEI",
      {{"mlgitbl.FDS", "the cut write's header"}, {"other.DAT", "the cut write's"}},
      {{"mlgitbl.FDS", "the earlier header"}, {"older.DAT", "the earlier write's"}}));
  const testing_support::ScopedEnv drives("QRM910_DRIVES", drive.string());
  EXPECT_TRUE(staged.sender->SaveToCard(SavedLogo(LogoType::kStoreName)));
  EXPECT_EQ(staged.ui.messages(), std::vector<MessageBox>{Catalogue("SD Card Message", "mes3",
                                                                    "title", MessageIcon::kNone)});
  EXPECT_EQ(testing_support::EntryNames(cardFolder), std::vector<std::string>{"TENMEI"});
  const std::vector<uint8_t> raster = register_data::HexToBytes(testing::RasterText(picture));
  EXPECT_EQ(testing_support::FolderContents(cardFolder / "TENMEI"),
            (testing_support::FolderTree{
                {"mlgitbl.FDS", register_model::RegisterHeaderHex(*register_model::LogoFile(
                                    static_cast<int>(LogoType::kStoreName)))},
                {"mlgitbl.DAT", std::string(raster.begin(), raster.end())},
                {"other.DAT", "the cut write's"}}));
  ExpectNoTempDataSet();
}

TEST_F(LogoToCardTest, WithoutACardEveryWriteAsksForTheDriveAnew) {
  const fs::path drive = Card("chosen", "TENMEI");
  const testing_support::ScopedEnv drives("QRM910_DRIVES", "");
  const fs::path logo = SavedLogo(LogoType::kStoreName);
  // Cancelled: no message.
  staged.chooser.QueueDrive("");
  EXPECT_FALSE(staged.sender->SaveToCard(logo));
  EXPECT_TRUE(staged.ui.messages().empty());
  // A drive chosen by hand serves that write only.
  staged.chooser.QueueDrive(drive.string());
  EXPECT_TRUE(staged.sender->SaveToCard(logo));
  EXPECT_TRUE(platform::IsFile(drive / "TALVO/QRM910/TENMEI/mlgitbl.DAT"));
  staged.chooser.QueueDrive("");
  EXPECT_FALSE(staged.sender->SaveToCard(logo));
  EXPECT_EQ(staged.chooser.shown(), 3);
  ExpectNoTempDataSet();
}

}  // namespace
}  // namespace crestpad
