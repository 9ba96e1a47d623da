// The data-source window's logic on the staged installation: the ticks, the
// four sources and the end of the program.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/testing/register_data.h"
#include "platform/files.h"
#include "platform/testing/scoped_env.h"
#include "tool_common/fixed_text.h"
#include "tool_common/testing/fake_communicator.h"
#include "vorlin/screens/select_file_form_logic.h"
#include "vorlin/screens/testing/screen_test.h"

namespace vorlin {
namespace {

using testing::ScriptedNavigator;
using tool::FixedText;
using tool::MessageBox;
using tool::MessageButtons;
using tool::MessageIcon;
namespace fs = std::filesystem;

// Rows() follows this item order, so row 1 is the PLU row.
constexpr int kPluRow = 1;  // the items: Department, PLU, RAMTAX, Function, Clerk, MesText

class SelectFileFormTest : public testing::LogicTest {
 protected:
  // An item counts as fetched when the session's table marks it with selected == 1, and each test
  // reads this after Fetch.
  std::vector<std::string> SelectedItems() const {
    std::vector<std::string> names;
    for (const ItemEntry& item : suite.session->tables.items) {
      if (item.selected == 1)
        names.push_back(item.name);
    }
    return names;
  }
  // Whether DATA/ holds the file, in any letter case (the card's copies keep the card's case).
  bool InData(std::string_view file) const {
    return platform::IsFile(suite.path() / "DATA" / file);
  }
};

TEST_F(SelectFileFormTest, ShowsTheCatalogueTextsAndOneRowPerItem) {
  const SelectFileFormLogic logic(navigator);
  const SelectFileTexts texts = logic.Texts();
  EXPECT_EQ(texts.appName, FixedText("レジ設定ツール"));
  EXPECT_EQ(texts.sources[1], FixedText("◆パソコンから"));
  EXPECT_EQ(texts.allItem, FixedText("全項目"));
  EXPECT_EQ(logic.Rows().size(), 6u);
  EXPECT_EQ(logic.Rows()[kPluRow], FixedText("ＰＬＵ（単品）"));
  EXPECT_EQ(logic.ticks(), std::vector<bool>(6, false));
}

// Items 3 and 4 lose their allItemFlag. AllItem then ticks rows 0, 1, 2 and 5, which keep the
// flag. It leaves row 3 ticked from SetTick and row 4 unticked, which gives {1,1,1,1,0,1}.
TEST_F(SelectFileFormTest, AllItemTicksTheAllItemItemsAndKeepsTheOtherTicks) {
  std::vector<ItemEntry>& items = suite.session->tables.items;
  items[3].allItemFlag = 0;
  items[4].allItemFlag = 0;
  SelectFileFormLogic logic(navigator);
  logic.SetTick(3, true);
  logic.AllItem();
  EXPECT_EQ(logic.ticks(), (std::vector<bool>{true, true, true, true, false, true}));
  // NoItem clears every tick, including the one set by hand.
  logic.NoItem();
  EXPECT_EQ(logic.ticks(), std::vector<bool>(6, false));
}

TEST_F(SelectFileFormTest, OneSourceLabelAtATimeIsRed) {
  SelectFileFormLogic logic(navigator);
  // -1 means no label is red. The last source under the pointer replaces the earlier one, and the
  // background clears it.
  EXPECT_EQ(logic.redSource(), -1);
  logic.PointerOverSource(0);
  logic.PointerOverSource(2);
  EXPECT_EQ(logic.redSource(), 2);
  logic.PointerOverBackground();
  EXPECT_EQ(logic.redSource(), -1);
}

TEST_F(SelectFileFormTest, WithoutATickNothingIsFetched) {
  // Item 0 is marked as selected beforehand. SelectedItems() is empty after the refused fetch, so
  // even a refusal clears the earlier selection.
  suite.session->tables.items[0].selected = 1;
  suite.ui.ClearCalls();
  SelectFileFormLogic logic(navigator);
  EXPECT_FALSE(logic.Fetch(3));
  const MessageBox noTick{
      FixedText("項目が選択されていません。取り込む項目にチェックを付けてください。"),
      FixedText("レジ設定ツール"), MessageButtons::kOk, MessageIcon::kWarning};
  EXPECT_EQ(suite.ui.messages(), std::vector<MessageBox>{noTick});
  EXPECT_TRUE(SelectedItems().empty());
  EXPECT_TRUE(navigator.handOvers().empty());
  EXPECT_FALSE(InData("Plu.dat"));
}

TEST_F(SelectFileFormTest, EachSourceFetchesTheTickedItemsAndHandsOverToTheHomeCard) {
  const register_data::DataSet plu = register_data::InitialSet("Plu");
  // The register: the fake communicator hands over the register's set.
  tool::testing::FakeCommunicator communicator(suite.app);
  communicator.Supply("Plu.dat", plu.parts[0]);
  communicator.Supply("Plu.fds", plu.header);
  // The SD card: a drive folder with the card's tree.
  const fs::path card = suite.app.root().MakeFolder("card");
  fs::create_directories(card / "TALVO/QRM910/SETTEI");
  plu.WriteCard(card / "TALVO/QRM910/SETTEI");
  // The variable points the drive search at the card folder, so the SD-card source finds the
  // staged tree.
  const testing_support::ScopedEnv drives("QRM910_DRIVES", card.string());
  // The set saved on the PC: the initial values saved by "To PC".
  suite.OpenInitialValues({"PLU"});
  // The set is saved to the PC first and the work files are deleted afterwards. The PC source then
  // has a set to read while DATA starts empty.
  ASSERT_TRUE(suite.flows->SaveCurrentSet());
  suite.session->DeleteWorkFiles();

  for (const DataSource source :
       {DataSource::kRegister, DataSource::kPcSet, DataSource::kSdCard, DataSource::kInitialSet}) {
    const int s = static_cast<int>(source);
    // Each source starts from an empty DATA, so Plu.dat can only come from that source's fetch.
    suite.session->DeleteWorkFiles();
    // A fresh navigator per source means handOvers() and ended() record this fetch alone.
    ScriptedNavigator navigator(*suite.session, *suite.flows);
    SelectFileFormLogic logic(navigator);
    logic.SetTick(kPluRow, true);
    EXPECT_TRUE(logic.Fetch(s)) << s;
    EXPECT_EQ(navigator.handOvers(), std::vector<MainWindow>{MainWindow::kHomeCard}) << s;
    EXPECT_FALSE(navigator.ended());
    EXPECT_EQ(SelectedItems(), std::vector<std::string>{"PLU"}) << s;
    ASSERT_TRUE(InData("Plu.dat")) << s;
    const auto fetched = register_data::ReadHexSet(*plu.layout, suite.path() / "DATA");
    ASSERT_TRUE(fetched) << s;
    EXPECT_EQ(fetched->parts[0], plu.parts[0]) << s;
    EXPECT_TRUE(suite.app.Exists("DispPgm.INI")) << "a hand-over keeps the decoded INI files";
  }
  // Across the four sources the communicator ran once, so only one of them goes through the
  // register.
  EXPECT_EQ(communicator.Runs().size(), 1u);
}

TEST_F(SelectFileFormTest, AFailedFetchKeepsTheWindowAndItsTicks) {
  tool::testing::FakeCommunicator communicator(suite.app);
  // The run's result 113 is a cancel: Fetch fails without any message box.
  communicator.SetResults({113});  // cancelled: no message of the run
  SelectFileFormLogic logic(navigator);
  logic.SetTick(kPluRow, true);
  logic.SetTick(0, true);
  EXPECT_FALSE(logic.Fetch(0));
  EXPECT_TRUE(navigator.handOvers().empty());
  // After the failure the window stays and both ticks are still set, so the user can retry without
  // ticking again.
  EXPECT_EQ(logic.ticks()[0], true);
  EXPECT_EQ(logic.ticks()[kPluRow], true);
  EXPECT_TRUE(suite.ui.messages().empty());
}

TEST_F(SelectFileFormTest, CancelEndsTheProgramAndDeletesTheDecodedFiles) {
  suite.OpenInitialValues({"PLU"});
  ASSERT_TRUE(suite.app.Exists("DispPgm.INI"));
  SelectFileFormLogic logic(navigator);
  // Cancel ends the program and removes the decoded INI files and the DATA work files.
  logic.Cancel();
  EXPECT_TRUE(navigator.ended());
  EXPECT_FALSE(suite.app.Exists("DispPgm.INI"));
  EXPECT_FALSE(suite.app.Exists("Mes_Text.INI"));
  EXPECT_FALSE(InData("Plu.dat"));
  // The copy under INI-data/Vorlin is kept, so only the decoded copies at the top are removed.
  EXPECT_TRUE(suite.app.Exists("INI-data/Vorlin/DispPgm.INI"));
}

}  // namespace
}  // namespace vorlin
