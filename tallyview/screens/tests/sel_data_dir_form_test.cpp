// The option dialog's logic: the export folder shown, picked and stored.
#include "tallyview/screens/sel_data_dir_form_logic.h"

#include <gtest/gtest.h>

#include "tallyview/screens/testing/screen_test.h"
#include "tool_common/fixed_text.h"

namespace tallyview {
namespace {

using tool::FixedText;

class SelDataDirFormTest : public testing::LogicTest {
 protected:
  std::string Preset() const { return suite.app.Read("INI-data/preset.ini"); }
};

TEST_F(SelDataDirFormTest, ExplainsItselfInTwoLines) {
  EXPECT_EQ(SelDataDirFormLogic::Explanation(),
            FixedText("　本ツールでは、売上データをCSVファイルとして保存することができます。\r\n"
                      "　売上データを保存するフォルダをここで指定してください｡ "));
}

TEST_F(SelDataDirFormTest, ThePickedFolderReplacesTheTextUntilOk) {
  suite.session->state.csvOutDir = "/home/shop/csv";
  SelDataDirFormLogic logic(*suite.session, suite.folders);
  EXPECT_EQ(logic.text(), "/home/shop/csv");
  logic.SetText("/typed");

  suite.folders.QueueFolder("");
  EXPECT_FALSE(logic.Browse()) << "cancelled";
  EXPECT_EQ(logic.text(), "/typed");
  suite.folders.QueueFolder("/media/usb");
  EXPECT_TRUE(logic.Browse());
  EXPECT_EQ(logic.text(), "/media/usb");
  ASSERT_EQ(suite.folders.showings().size(), 2u);
  EXPECT_EQ(suite.folders.showings()[1].title, FixedText("フォルダを選択してください"));
  EXPECT_EQ(suite.folders.showings()[1].initialFolder, "/home/shop/csv");
  EXPECT_EQ(suite.session->state.csvOutDir, "/home/shop/csv") << "nothing stored yet";

  EXPECT_TRUE(logic.Accept());
  EXPECT_EQ(suite.session->state.csvOutDir, "/media/usb");
  EXPECT_NE(Preset().find("CSVOutDirPath=/media/usb\r\n"), std::string::npos);
  EXPECT_NE(Preset().find("SelectDrive=1"), std::string::npos) << "the other settings stay";
}

TEST_F(SelDataDirFormTest, AnEmptyTextChangesNothing) {
  const std::string before = Preset();
  const std::string folder = suite.session->state.csvOutDir;
  SelDataDirFormLogic logic(*suite.session, suite.folders);
  logic.SetText("");
  EXPECT_TRUE(logic.Accept());
  EXPECT_EQ(suite.session->state.csvOutDir, folder);
  EXPECT_EQ(Preset(), before);
}

TEST_F(SelDataDirFormTest, AFolderThatCannotBeKeptIsTold) {
  std::filesystem::remove_all(suite.path() / "INI-data");
  SelDataDirFormLogic logic(*suite.session, suite.folders);
  logic.SetText("/somewhere");
  EXPECT_FALSE(logic.Accept());
  EXPECT_EQ(suite.session->state.csvOutDir, "/somewhere");
  ASSERT_EQ(suite.ui.messages().size(), 1u);
  EXPECT_EQ(suite.ui.messages()[0].icon, tool::MessageIcon::kError);
}

}  // namespace
}  // namespace tallyview
