// The saved-logo list's logic: the list, its preview, the choice for
// editing and the deletion of saved logos.
#include "crestpad/screens/load_select_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crestpad/core/saved_logos.h"
#include "crestpad/screens/testing/screen_test.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tool_common/fixed_text.h"

namespace crestpad {
namespace {

namespace fs = std::filesystem;
using tool::FixedText;

// Each test builds a LoadSelectLogic over the staged session; its messages land in staged.ui,
// which the tests read and clear between steps.
class LoadSelectTest : public testing::LogicTest {
 protected:
  // Saved logos of the type with a picture and a graphic copy each.
  void SaveLogos(LogoType type, std::initializer_list<const char*> names) {
    // The session stays on the last type given here, so a test that saves logos of two types has
    // to set the type again before it builds the logic.
    staged.session->SetLogoType(type);
    for (const char* name : names) {
      const fs::path layout = staged.SaveLogo(type, name, testing::StripedLogo(type, 0, 2));
      // Each logo then has three files: its layout, its picture and this graphic copy. The counts
      // of 3 and 6 files below rest on that.
      platform::WriteWholeFile(GraphicCopyOf(layout), "graphic");
    }
  }
  fs::path Folder() const { return staged.session->SavedLogoFolder(); }
  std::vector<std::string> FilesInFolder() const { return staged.SavedLogoFiles(); }
  void ExpectNoFileChosenMessage() const {
    // ASSERT on the count, so a second message fails the test too, not just a wrong one.
    ASSERT_EQ(staged.ui.messages().size(), 1u);
    EXPECT_EQ(staged.ui.messages()[0],
              (tool::MessageBox{FixedText("ファイルが選択されていません。"), FixedText("エラー"),
                                tool::MessageButtons::kOk, tool::MessageIcon::kWarning}));
  }
};

TEST_F(LoadSelectTest, ListsTheLogosOfTheTypeAndPreviewsTheChosenOne) {
  // Saved out of order: the entries at 656 come back sorted by name.
  SaveLogos(LogoType::kStoreName, {"logo0003", "logo0002"});
  SaveLogos(LogoType::kReceipt, {"bill0005"});
  for (const LogoType type : {LogoType::kStoreName, LogoType::kReceipt}) {
    staged.session->SetLogoType(type);
    const LoadSelectLogic logic(*staged.session);
    // Before any choice, for either type, the preview is the session's sample picture and nothing
    // is chosen.
    EXPECT_EQ(logic.preview(), staged.session->SamplePicture());
    EXPECT_EQ(logic.selectedEntry(), -1);
    EXPECT_TRUE(logic.selectedLayoutPath().empty());
  }
  // The loop left the session on kReceipt, so only the receipt logo is listed.
  EXPECT_EQ(LoadSelectLogic(*staged.session).entries(), std::vector<std::string>{"bill0005.sav"});

  staged.session->SetLogoType(LogoType::kStoreName);
  LoadSelectLogic logic(*staged.session);
  EXPECT_EQ(logic.entries(), (std::vector<std::string>{"logo0002.sav", "logo0003.sav"}));
  logic.SelectEntry(1);
  EXPECT_EQ(logic.preview(), Folder() / "logo0003.bmp");
  EXPECT_TRUE(logic.Edit());
  EXPECT_EQ(logic.selectedLayoutPath(), Folder() / "logo0003.sav");
  EXPECT_TRUE(staged.ui.messages().empty());
}

TEST_F(LoadSelectTest, WithoutAChoiceEditAndDeleteOnlySaySo) {
  SaveLogos(LogoType::kStoreName, {"logo0002"});
  LoadSelectLogic logic(*staged.session);
  EXPECT_FALSE(logic.Edit());
  ExpectNoFileChosenMessage();
  staged.ui.ClearCalls();
  logic.Delete();
  ExpectNoFileChosenMessage();
  // Nothing was deleted: the one logo's three files remain.
  EXPECT_EQ(FilesInFolder().size(), 3u);
  EXPECT_TRUE(logic.selectedLayoutPath().empty());
}

TEST_F(LoadSelectTest, DeletingChoosesTheEntryNowAtThatPlace) {
  struct Case {
    int deleted;
    int chosenAfter;
    std::vector<std::string> left;
  };
  // With three entries, deleting row 2 leaves two, so the choice moves to the new last, row 1.
  // Deleting row 0 keeps row 0, which is now logo0003.
  const Case cases[] = {
      {2, 1, {"logo0002.sav", "logo0003.sav"}},  // the last: the new last
      {0, 0, {"logo0003.sav", "logo0004.sav"}},  // the first: the former second
      {1, 1, {"logo0002.sav", "logo0004.sav"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deleted);
    SaveLogos(LogoType::kStoreName, {"logo0002", "logo0003", "logo0004"});
    LoadSelectLogic logic(*staged.session);
    logic.SelectEntry(c.deleted);
    logic.Delete();
    EXPECT_EQ(logic.entries(), c.left);
    EXPECT_EQ(logic.selectedEntry(), c.chosenAfter);
    EXPECT_EQ(logic.preview(), PictureOf(Folder() / c.left[c.chosenAfter]));
    // Three logos of three files make nine; one logo gone leaves six. Each pass saves the three
    // logos again before deleting.
    EXPECT_EQ(FilesInFolder().size(), 6u) << "the three files of the logo are gone";
  }
  EXPECT_TRUE(staged.ui.messages().empty());
}

TEST_F(LoadSelectTest, DeletingTheOnlyLogoLeavesTheSampleAndGoingBackChoosesNothing) {
  // A layout without its picture and graphic copy goes without a word.
  staged.SaveLogo(LogoType::kStoreName, "logo0007", "");
  LoadSelectLogic logic(*staged.session);
  logic.SelectEntry(0);
  // The preview is the layout's name with .bmp in place of .sav.
  EXPECT_EQ(logic.preview(), Folder() / "logo0007.bmp");
  logic.Delete();
  EXPECT_TRUE(logic.entries().empty());
  // Once the list is empty, the choice falls back to -1 and the preview to the sample.
  EXPECT_EQ(logic.selectedEntry(), -1);
  EXPECT_EQ(logic.preview(), staged.session->SamplePicture());
  EXPECT_TRUE(FilesInFolder().empty());
  logic.Cancel();
  // Cancel after the deletion leaves no layout chosen for editing.
  EXPECT_TRUE(logic.selectedLayoutPath().empty());
  EXPECT_TRUE(staged.ui.messages().empty());
}

}  // namespace
}  // namespace crestpad
