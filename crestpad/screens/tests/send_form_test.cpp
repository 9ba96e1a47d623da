// The send window's logic: its title and list, the two ways of choosing a
// picture, and the sends they lead to.
#include "crestpad/screens/send_form_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crestpad/core/saved_logos.h"
#include "crestpad/screens/testing/screen_test.h"
#include "data/model/layout_headers.h"
#include "data/model/logo_files.h"
#include "platform/files.h"
#include "rasterly/rasterly.h"
#include "tool_common/fixed_text.h"
#include "tool_common/testing/fake_communicator.h"

namespace crestpad {
namespace {

namespace fs = std::filesystem;
using tool::FixedText;
using tool::MessageBox;

// Fixture over LogicTest. Its helpers read the session's saved-logo folder and check that both
// send buttons refuse with one shared warning.
class SendFormTest : public testing::LogicTest {
 protected:
  // The folder where the session keeps saved logos; a list entry such as logo0002.sav stands for
  // the picture logo0002.bmp in this folder, as the expectations below read it.
  fs::path Folder() const { return staged.session->SavedLogoFolder(); }
  // The refusal of both buttons: each shows the warning text, titled
  // "エラー", and nothing is sent.
  void ExpectNeitherButtonSends(SendFormLogic& logic,
                                const tool::testing::FakeCommunicator& communicator,
                                const std::string& text) {
    // Both buttons are tried in turn, so two identical warnings are expected in that order, and
    // the fake communicator must have recorded no run at all.
    EXPECT_FALSE(logic.SendToRegister());
    EXPECT_FALSE(logic.SaveToCard());
    const MessageBox refused{text, FixedText("エラー"), tool::MessageButtons::kOk,
                             tool::MessageIcon::kWarning};
    EXPECT_EQ(staged.ui.messages(), (std::vector<MessageBox>{refused, refused}));
    EXPECT_TRUE(communicator.Runs().empty());
  }
};

// Two receipt logos are saved out of order, bill0004 before bill0002, and one store-name logo. The
// list is expected to hold only the session's type, sorted by name, with the .sav extension shown.
TEST_F(SendFormTest, OpensOnTheSampleWithTheSavedLogosOfItsType) {
  staged.SaveLogo(LogoType::kReceipt, "bill0004", testing::StripedLogo(LogoType::kReceipt, 0, 1));
  staged.SaveLogo(LogoType::kReceipt, "bill0002", testing::StripedLogo(LogoType::kReceipt, 0, 1));
  staged.SaveLogo(LogoType::kStoreName, "logo0002",
                  testing::StripedLogo(LogoType::kStoreName, 0, 1));
  struct Case {
    LogoType type;
    const char* title;
    std::vector<std::string> entries;
  };
  const Case cases[] = {
      {LogoType::kStoreName, "ロゴデータ送信　店名", {"logo0002.sav"}},
      {LogoType::kReceipt, "ロゴデータ送信　領収証", {"bill0002.sav", "bill0004.sav"}},
  };
  for (const Case& c : cases) {
    // The logic is built after the type is set in each case, so each construction sees that case's
    // type for its title and list.
    staged.session->SetLogoType(c.type);
    const SendFormLogic logic(navigator);
    EXPECT_EQ(logic.Title(), FixedText(c.title));
    EXPECT_EQ(logic.entries(), c.entries);
    // Until something is chosen, the preview is the session's sample picture and the picture to
    // send is an empty path.
    EXPECT_EQ(logic.preview(), staged.session->SamplePicture());
    EXPECT_TRUE(logic.sendPicture().empty());
  }
}

TEST_F(SendFormTest, TheLastWayOfChoosingWins) {
  staged.SaveLogo(LogoType::kStoreName, "logo0002",
                  testing::StripedLogo(LogoType::kStoreName, 0, 1));
  // The file dialog is expected to open in this folder, which pictureDialogs records below.
  navigator.picturesFolder = staged.path() / "pictures";
  // An empty file is enough here, because only which picture is chosen is checked, not what the
  // picture holds.
  const fs::path file = staged.app.WriteRaw("pictures/shop.bmp", "");
  SendFormLogic logic(navigator);

  // Entry 0 chooses the .bmp beside the saved layout, both as the preview and as the picture to
  // send.
  logic.SelectEntry(0);
  EXPECT_EQ(logic.sendPicture(), Folder() / "logo0002.bmp");
  EXPECT_EQ(logic.preview(), Folder() / "logo0002.bmp");
  // A file: it wins and the list's choice goes.
  navigator.QueuePictureFile(file);
  logic.LoadPicture();
  EXPECT_EQ(logic.sendPicture(), file);
  EXPECT_EQ(logic.preview(), file);
  EXPECT_EQ(logic.selectedEntry(), -1);
  EXPECT_EQ(navigator.pictureDialogs(), std::vector<fs::path>{staged.path() / "pictures"});
  // The list again.
  logic.SelectEntry(0);
  EXPECT_EQ(logic.sendPicture(), Folder() / "logo0002.bmp");
  EXPECT_EQ(logic.selectedEntry(), 0);
  // A cancelled dialog leaves no picture chosen, nothing highlighted in the
  // list and the preview as it was.
  navigator.QueuePictureFile(std::nullopt);
  logic.LoadPicture();
  EXPECT_TRUE(logic.sendPicture().empty());
  EXPECT_EQ(logic.selectedEntry(), -1);
  EXPECT_EQ(logic.preview(), Folder() / "logo0002.bmp");
}

TEST_F(SendFormTest, AChosenLogoWhosePictureIsMissingIsToldByName) {
  const tool::testing::FakeCommunicator communicator(staged.app);
  // The logo is saved with an empty picture, so its .bmp can be neither shown nor read.
  staged.SaveLogo(LogoType::kStoreName, "logo0002", "");
  SendFormLogic logic(navigator);
  logic.SelectEntry(0);
  EXPECT_FALSE(logic.PreviewFailed()) << "the raster library cannot read it either";
  EXPECT_TRUE(logic.preview().empty()) << "no preview";
  EXPECT_EQ(logic.sendPicture(), Folder() / "logo0002.bmp") << "but chosen";
  // Named as the folder is spelled on disk.
  ExpectNeitherButtonSends(logic, communicator,
                           FixedText("選択したロゴデータの画像ファイルがありません。\r\n") +
                               tool::NarrowPath(staged.path() / "DATA/crestpad/logo/logo0002.bmp"));
}

// A chosen picture that the preview cannot show stays chosen; the send then
// says why it cannot be sent, as the conversion says it.
TEST_F(SendFormTest, APictureTheLibraryCannotTakeStaysChosenAndTheSendSaysWhy) {
  // Each case writes a picture that the library rejects for its own reason: a two-bit PCX, a PCX
  // 200 dots wide where the logo is 288, and a BMP cut short.
  const tool::testing::FakeCommunicator communicator(staged.app);
  rasterly_test::DotPicture logo(288, 130);
  logo.FillRows(0, 2);
  rasterly_test::PcxLayout twoBits;
  twoBits.bitsPerPixel = 2;
  const std::string whole = rasterly_test::MonoBmp(logo);
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"two-bits.pcx", rasterly_test::Pcx(logo, twoBits), "画像データがモノクロではありません。"},
      {"narrow.pcx", rasterly_test::Pcx(rasterly_test::DotPicture(200, 130)),
       "画像サイズが正しくありません。"},
      {"cut-short.bmp", whole.substr(0, 62 + 8), "画像データの読込みに失敗しました。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Calls are cleared in each case, because the single-message check reads the list from its
    // start.
    staged.ui.ClearCalls();
    const fs::path file = staged.app.WriteRaw(std::string("pictures/") + c.name, c.bytes);
    SendFormLogic logic(navigator);
    navigator.QueuePictureFile(file);
    logic.LoadPicture();
    EXPECT_FALSE(logic.PreviewFailed()) << "no one-bit copy either";
    EXPECT_TRUE(logic.preview().empty());
    EXPECT_EQ(logic.sendPicture(), file);
    // The send fails with the conversion's own reason under the title 送信エラー, not with the warning
    // titled エラー that is given when nothing is chosen.
    EXPECT_FALSE(logic.SendToRegister());
    ASSERT_EQ(staged.ui.messages().size(), 1u);
    EXPECT_EQ(staged.ui.messages()[0].text, FixedText(c.reason));
    EXPECT_EQ(staged.ui.messages()[0].title, FixedText("送信エラー"));
  }
  // No case reaches the communicator.
  EXPECT_TRUE(communicator.Runs().empty());
}

// The desktop cannot show a PCX; the raster library reads it as it sends it.
TEST_F(SendFormTest, APcxIsPreviewedThroughItsOneBitCopyAndSent) {
  const tool::testing::FakeCommunicator communicator(staged.app);
  rasterly_test::DotPicture picture(288, 130);
  // The filled bottom rows and the one dot at (3, 5) make the bytes compared below depend on where
  // each dot sits.
  picture.FillRows(126, 130);
  picture.Set(3, 5);
  navigator.picturesFolder = staged.path() / "pictures";
  const fs::path pcx = staged.app.WriteRaw("pictures/shop.pcx", rasterly_test::Pcx(picture));
  // The same dots as a BMP, through the same copy: what the preview must show.
  const fs::path bmp = staged.app.WriteRaw("pictures/shop.bmp", rasterly_test::MonoBmp(picture));
  const fs::path expected = staged.path() / "pictures" / "expected.bmp";
  // The expected preview is the same dots written as a BMP and passed through CopyMonoBitmap,
  // which must return 0 here.
  ASSERT_EQ(CopyMonoBitmap(tool::NarrowPath(bmp).c_str(), tool::NarrowPath(expected).c_str()), 0);
  // Declared outside the block so that its path can still be checked after the logic has been
  // destroyed at the end of the block.
  fs::path copy;
  {
    SendFormLogic logic(navigator);
    navigator.QueuePictureFile(pcx);
    logic.LoadPicture();
    // At first the preview names the PCX itself. PreviewFailed then reports that it could not be
    // shown and switches the preview to a one-bit copy in the session's temp folder.
    EXPECT_EQ(logic.preview(), pcx);
    ASSERT_TRUE(logic.PreviewFailed());
    copy = logic.preview();
    EXPECT_TRUE(
        tool::NarrowPath(copy).starts_with(tool::NarrowPath(staged.session->paths().tempDir)))
        << copy;
    EXPECT_EQ(platform::ReadWholeFile(copy), platform::ReadWholeFile(expected));
    EXPECT_EQ(logic.sendPicture(), pcx);

    // The send converts the PCX itself, not the copy: mlgitbl.dat holds the raster text of the
    // original dots.
    EXPECT_TRUE(logic.SendToRegister());
    const auto runs = communicator.Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].sentFiles.at("mlgitbl.dat"), testing::RasterText(picture));
    ASSERT_EQ(staged.ui.messages().size(), 1u);
    EXPECT_EQ(staged.ui.messages()[0].text, FixedText("正しく送信できました。"));

    // Should the copy not show either, the preview shows nothing; the
    // picture stays chosen.
    EXPECT_FALSE(logic.PreviewFailed());
    // A second PreviewFailed, now with the copy as the preview, returns false and empties the
    // preview, while the PCX stays chosen for sending.
    EXPECT_TRUE(logic.preview().empty());
    EXPECT_EQ(logic.sendPicture(), pcx);
  }
  EXPECT_FALSE(fs::exists(copy)) << "the preview's copy goes with the window";
}

TEST_F(SendFormTest, WithoutAPictureNeitherButtonSends) {
  const tool::testing::FakeCommunicator communicator(staged.app);
  SendFormLogic logic(navigator);
  ExpectNeitherButtonSends(logic, communicator, FixedText("ファイルが選択されていません。"));
}

// A receipt logo of 288 by 180 dots whose bottom four rows, 176 to 179, are filled.
TEST_F(SendFormTest, SendsTheReceiptLogoChosenInTheList) {
  const tool::testing::FakeCommunicator communicator(staged.app);
  rasterly_test::DotPicture picture(288, 180);
  picture.FillRows(176, 180);
  staged.SaveLogo(LogoType::kReceipt, "bill0002", rasterly_test::MonoBmp(picture));
  staged.session->SetLogoType(LogoType::kReceipt);
  SendFormLogic logic(navigator);
  logic.SelectEntry(0);
  EXPECT_TRUE(logic.SendToRegister());
  // sending() is false again once SendToRegister has returned.
  EXPECT_FALSE(logic.sending());

  const auto runs = communicator.Runs();
  ASSERT_EQ(runs.size(), 1u);
  const std::string temp = tool::NarrowPath(staged.session->paths().tempDir);
  ASSERT_TRUE(runs[0].commandFile);
  // The command file's last line points at billtbl in the session's temp folder, where the .dat
  // and .FDS files are staged for the run.
  EXPECT_TRUE(runs[0].commandFile->ends_with("\r\n/10-00/;" + temp + "billtbl\r\n"));
  EXPECT_EQ(runs[0].sentFiles.at("billtbl.dat"), testing::RasterText(picture));
  // The header sent is the register header of logo file 2, the same number as in bill0002.
  EXPECT_EQ(runs[0].sentFiles.at("billtbl.FDS"),
            register_model::RegisterHeaderHex(*register_model::LogoFile(2)));
  // The staged files are removed from the temp folder after the run.
  EXPECT_FALSE(staged.InTemp("billtbl.dat"));
  EXPECT_FALSE(staged.InTemp("billtbl.FDS"));
  EXPECT_EQ(staged.ui.messages().size(), 1u);
}

TEST_F(SendFormTest, BackReturnsToTheStartScreen) {
  SendFormLogic logic(navigator);
  logic.Back();
  // Back hands over to the start screen without ending the program.
  EXPECT_EQ(navigator.handOvers(), std::vector<MainWindow>{MainWindow::kStart});
  EXPECT_FALSE(navigator.ended());
}

}  // namespace
}  // namespace crestpad
