// The option dialog's logic: the export folder shown, picked and stored.
#include "tallyview/screens/sel_data_dir_form_logic.h"

#include <gtest/gtest.h>

#include "platform/testing/temp_dir.h"
#include "tallyview/screens/testing/screen_test.h"
#include "tool_common/fixed_text.h"
#include "tool_common/tool_paths.h"

namespace tallyview {
namespace {

using Outcome = SelDataDirFormLogic::Outcome;
using tool::FixedText;

// Fixture on LogicTest; the shared suite gives the session, the folder picker stub, the message
// recorder and the app directory that these tests read and check.
class SelDataDirFormTest : public testing::LogicTest {
 protected:
  // Reads the preset file again on each call, so comparing a before and an after read shows
  // whether Accept wrote to it.
  std::string Preset() const { return suite.app.Read("INI-data/preset.ini"); }
  // An existing folder, named in code page 932.
  std::string Folder(std::string_view utf8) const {
    // Makes a real folder under the fixture's temporary directory and returns its narrowed path,
    // so the dialog is handed a folder that exists.
    return tool::NarrowPath(folders_.MakeFolder(utf8));
  }

  testing_support::TempDir folders_;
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

  // An empty queued answer acts as a cancelled picker: Browse returns false and the typed text
  // stays.
  suite.folders.QueueFolder("");
  EXPECT_FALSE(logic.Browse()) << "cancelled";
  EXPECT_EQ(logic.text(), "/typed");
  const std::string usb = Folder("usb");
  suite.folders.QueueFolder(usb);
  EXPECT_TRUE(logic.Browse());
  EXPECT_EQ(logic.text(), usb);
  ASSERT_EQ(suite.folders.showings().size(), 2u);
  EXPECT_EQ(suite.folders.showings()[1].title, FixedText("フォルダを選択してください"));
  // The picker opens at the stored folder, not at the typed text, because csvOutDir only changes
  // on Accept.
  EXPECT_EQ(suite.folders.showings()[1].initialFolder, "/home/shop/csv");
  EXPECT_EQ(suite.session->state.csvOutDir, "/home/shop/csv") << "nothing stored yet";

  EXPECT_EQ(logic.Accept(), Outcome::kClose);
  EXPECT_EQ(suite.session->state.csvOutDir, usb);
  // Checks the whole line with its CRLF ending, so a partial path match does not pass.
  EXPECT_NE(Preset().find("CSVOutDirPath=" + usb + "\r\n"), std::string::npos);
  EXPECT_NE(Preset().find("SelectDrive=1"), std::string::npos) << "the other settings stay";
}

TEST_F(SelDataDirFormTest, AnEmptyTextChangesNothing) {
  const std::string before = Preset();
  const std::string folder = suite.session->state.csvOutDir;
  SelDataDirFormLogic logic(*suite.session, suite.folders);
  // An empty text counts as no choice: Accept still closes, but neither the session nor the preset
  // changes.
  logic.SetText("");
  EXPECT_EQ(logic.Accept(), Outcome::kClose);
  EXPECT_EQ(suite.session->state.csvOutDir, folder);
  EXPECT_EQ(Preset(), before);
}

TEST_F(SelDataDirFormTest, AFolderThatCannotBeKeptIsTold) {
  // Removing INI-data leaves the preset unwritable. Accept still closes and keeps the folder in
  // the session, and reports the failure as a single error message.
  std::filesystem::remove_all(suite.path() / "INI-data");
  SelDataDirFormLogic logic(*suite.session, suite.folders);
  const std::string somewhere = Folder("somewhere");
  logic.SetText(somewhere);
  EXPECT_EQ(logic.Accept(), Outcome::kClose);
  EXPECT_EQ(suite.session->state.csvOutDir, somewhere);
  ASSERT_EQ(suite.ui.messages().size(), 1u);
  EXPECT_EQ(suite.ui.messages()[0].icon, tool::MessageIcon::kError);
}

// An export folder that does not exist is refused on OK, not at the first
// export into it: the dialog stays with the text, and nothing is stored.
TEST_F(SelDataDirFormTest, AFolderThatDoesNotExistIsRefused) {
  const std::string before = Preset();
  const std::string folder = suite.session->state.csvOutDir;
  const std::string file = tool::NarrowPath(folders_.Write("a file", "x"));
  for (const std::string& text :
       {Folder("売上") + "/まだない", file, std::string("relative-name-not-there")}) {
    SCOPED_TRACE(text);
    // Cleared each round so the one-message check sees only this text's refusal.
    suite.ui.ClearCalls();
    SelDataDirFormLogic logic(*suite.session, suite.folders);
    logic.SetText(text);
    EXPECT_EQ(logic.Accept(), Outcome::kStay);
    EXPECT_EQ(logic.text(), text);
    EXPECT_EQ(suite.session->state.csvOutDir, folder);
    EXPECT_EQ(Preset(), before);
    // The refusal puts the typed path after a newline, so the user sees which path failed.
    const tool::MessageBox refusal{FixedText("保存先のフォルダがありません。\n") + text,
                                   FixedText("タリービュー"), tool::MessageButtons::kOk,
                                   tool::MessageIcon::kError};
    EXPECT_EQ(suite.ui.messages(), std::vector<tool::MessageBox>{refusal});
  }
}

}  // namespace
}  // namespace tallyview
