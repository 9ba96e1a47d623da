// The record list's logic on the staged installation: pages of 100 records,
// the range label and the page buttons, the jump box, opening a row, Copy and
// Paste of record sets, Create and the ways out.
#include <gtest/gtest.h>

#include <memory>

#include "data/testing/register_data.h"
#include "platform/files.h"
#include "tool_common/fixed_text.h"
#include "vorlin/screens/testing/plu_records.h"
#include "vorlin/screens/testing/screen_test.h"
#include "vorlin/screens/tmp_list_form_logic.h"

namespace vorlin {
namespace {

using tool::Answer;
using tool::FixedText;

// The list window as the logic drives it.
class FakeListView : public ListView {
 public:
  void FillRows(const std::vector<std::vector<std::string>>& filled) override {
    rows = filled;
    currentRow = 0;
    ++fills;
  }
  int CurrentRow() const override { return currentRow; }
  void SetCurrentRow(int row) override {
    if (row <= static_cast<int>(rows.size()))
      currentRow = std::max(row, 0);
  }
  void SetTopRow(int row) override { topRow = row; }
  void FocusGrid() override { gridFocused = true; }
  void SelectCodeText() override { ++codeSelections; }
  void ShowPageButtons(bool previous, bool next) override {
    previousEnabled = previous;
    nextEnabled = next;
  }
  void ShowRange(const std::string& caption) override { range = caption; }
  void ShowMenu(const ListMenuState& state) override { menu = state; }

  std::vector<std::vector<std::string>> rows;
  int currentRow = 0;
  int topRow = 0;
  int fills = 0;
  bool gridFocused = false;
  int codeSelections = 0;
  bool previousEnabled = true;
  bool nextEnabled = true;
  std::string range;
  ListMenuState menu;
};

class TmpListTest : public testing::LogicTest {
 protected:
  TmpListTest() { suite.OpenInitialValues({"PLU", "Function"}); }

  // The home card opens "PLU List" on PLU records of these codes; the list
  // then returns to CurrentRecord.
  void Open(const std::vector<int>& codes, int32_t record = 1) {
    testing::PluSet(codes).WriteHex(suite.path() / "DATA");
    OpenScreen("PLU List", record);
  }
  void OpenScreen(std::string_view screen, int32_t record = 1) {
    suite.PrepareScreen(screen, screen);
    suite.session->records.currentRecord = record;
    navigator.state().currentItemName = "StartForm";
    view = FakeListView();
    logic = std::make_unique<TmpListFormLogic>(navigator);
    logic->Load(view);
    logic->ShowFirstPage();
    logic->Activate();
    suite.ui.ClearCalls();
  }

  std::string Range(std::string_view first, std::string_view last) const {
    return "  " + FixedText("表示範囲：") + " " + std::string(first) + " - " + std::string(last);
  }
  std::string Code(int row) const { return view.rows.at(row - 1).at(0); }
  // The records of the PLU file on disk, as hexadecimal text.
  std::vector<std::string> PluFile() const {
    std::vector<std::string> records;
    if (const auto set =
            register_data::ReadHexSet(register_data::Layout("Plu"), suite.path() / "DATA")) {
      for (const auto& record : set->Records())
        records.push_back(record.hex());
    }
    return records;
  }

  FakeListView view;
  std::unique_ptr<TmpListFormLogic> logic;
};

TEST_F(TmpListTest, ShowsTheScreensFieldsAsColumns) {
  Open({1, 2});
  const ListLayout& layout = logic->layout();
  EXPECT_EQ(layout.title, FixedText("ＰＬＵ一覧"));
  ASSERT_EQ(layout.columns.size(), 6u);
  EXPECT_EQ(layout.columns[0].caption, FixedText("コード"));
  EXPECT_EQ(layout.columns[0].width, 50 * 15);
  EXPECT_FALSE(layout.columns[0].left);
  EXPECT_TRUE(layout.columns[1].left);  // the name (X) aligns left
  EXPECT_EQ(navigator.state().listColumns,
            FixedText("コード,商品名称,部門,単価,価格設定,販売方法"));
  // 800 x 520 pixels: the buttons at the right, the grid below the page bar.
  EXPECT_EQ(layout.buttonLeft, 12000 - 975 - 300);
  EXPECT_EQ(layout.printTop, 25);
  EXPECT_EQ(layout.backTop, 1870);
  EXPECT_TRUE(layout.pageBar);
  EXPECT_EQ(layout.gridTop, 720 + 480);
  EXPECT_EQ(layout.gridHeight, 7800 - 1500 + kListFrameHeight - 480);
  EXPECT_EQ(layout.codeBoxLeft, 120 + 495);
  EXPECT_EQ(layout.rangeLeft, 120 + 495 + 1095 + 510);

  ASSERT_EQ(view.rows.size(), 2u);
  EXPECT_EQ(view.rows[0][0], "1");
  EXPECT_EQ(view.rows[0][1], "PLU1            ");
  EXPECT_EQ(view.rows[1][0], "2");
  EXPECT_EQ(view.currentRow, 1);  // the first activation shows CurrentRecord
  EXPECT_TRUE(view.menu.create);
  EXPECT_TRUE(view.menu.copyPasteShown);
  EXPECT_FALSE(navigator.state().createMode);
}

TEST_F(TmpListTest, PagesOverOneHundredAndOneRecords) {
  Open(testing::CodeRange(1, 101));
  EXPECT_EQ(logic->listPage(), 0);
  ASSERT_EQ(view.rows.size(), 100u);
  EXPECT_EQ(view.range, Range("1", "100"));
  EXPECT_FALSE(view.previousEnabled);
  EXPECT_TRUE(view.nextEnabled);

  logic->MoveListPage(1);  // no page before the first
  EXPECT_EQ(logic->listPage(), 0);
  logic->MoveListPage(0);
  EXPECT_EQ(logic->listPage(), 1);
  ASSERT_EQ(view.rows.size(), 1u);
  EXPECT_EQ(Code(1), "101");
  EXPECT_EQ(view.range, Range("101", "101"));
  EXPECT_TRUE(view.previousEnabled);
  EXPECT_FALSE(view.nextEnabled);
  EXPECT_EQ(view.currentRow, 0);  // no row is current after a page move
  const int fills = view.fills;
  logic->MoveListPage(0);  // no page after the last
  EXPECT_EQ(view.fills, fills);
  EXPECT_EQ(logic->listPage(), 1);

  // The jump box: a code below every key shows record 1, one beyond the
  // last the last record.
  logic->JumpToCode("0");
  EXPECT_EQ(logic->listPage(), 0);
  EXPECT_EQ(view.currentRow, 1);
  EXPECT_EQ(view.topRow, 1);
  logic->JumpToCode("99999");
  EXPECT_EQ(logic->listPage(), 1);
  EXPECT_EQ(view.currentRow, 1);
  EXPECT_EQ(view.codeSelections, 2);
  logic->JumpToCode("50");
  EXPECT_EQ(logic->listPage(), 0);
  EXPECT_EQ(view.currentRow, 50);
  EXPECT_EQ(view.topRow, 50);
}

TEST_F(TmpListTest, TheJumpBoxTakesDigitsAndJumpsOnEnter) {
  Open(testing::CodeRange(1, 150));
  EXPECT_TRUE(logic->CodeKeyPress('7', ""));
  EXPECT_TRUE(logic->CodeKeyPress(8, "7"));
  EXPECT_EQ(suite.ui.beeps(), 0);
  EXPECT_FALSE(logic->CodeKeyPress('a', ""));
  EXPECT_FALSE(logic->CodeKeyPress('-', ""));
  EXPECT_FALSE(logic->CodeKeyPress(13, ""));  // Enter with an empty box
  EXPECT_EQ(suite.ui.beeps(), 3);
  EXPECT_FALSE(logic->CodeKeyPress(13, "120"));  // Enter never enters the box
  EXPECT_EQ(logic->listPage(), 1);
  EXPECT_EQ(view.currentRow, 20);
  EXPECT_EQ(view.topRow, 20);  // 50 records on the page: the row is shown at the top
}

TEST_F(TmpListTest, ReturningToTheListShowsThePageAndRowOfTheRecord) {
  Open(testing::CodeRange(1, 300), 250);
  EXPECT_EQ(logic->listPage(), 2);
  EXPECT_EQ(Code(1), "201");
  EXPECT_EQ(view.currentRow, 50);
  EXPECT_EQ(view.topRow, 50);
  EXPECT_TRUE(view.gridFocused);

  Open(testing::CodeRange(1, 220), 210);  // 20 records on the last page
  EXPECT_EQ(logic->listPage(), 2);
  EXPECT_EQ(view.currentRow, 10);
  EXPECT_EQ(view.topRow, 1);
}

TEST_F(TmpListTest, OpeningARowShowsItsRecordInTheEditor) {
  Open(testing::CodeRange(1, 150));
  logic->MoveListPage(0);
  logic->OpenCurrentRow();  // the caption row is current after a page move
  EXPECT_TRUE(navigator.handOvers().empty());
  view.SetCurrentRow(7);
  logic->OpenCurrentRow();
  ASSERT_EQ(navigator.handOvers(), std::vector<MainWindow>{MainWindow::kRecordEditor});
  EXPECT_EQ(suite.session->records.currentRecord, 107);
  EXPECT_EQ(navigator.state().listRow, 7);
  EXPECT_EQ(suite.session->screens.currentScreen, "PLU Item");  // "row0" of the list
  EXPECT_EQ(suite.session->screens.previousScreen, "PLU List");
  EXPECT_EQ(suite.session->screens.PopScreen(), "PLU List");
  logic->OpenCurrentRow();  // the list has handed over
  EXPECT_EQ(navigator.handOvers().size(), 1u);
}

// An editor screen whose definitions cannot be read opens neither for a row
// nor for Create, and asks for no code: the list stays as it was.
TEST_F(TmpListTest, AnEditorScreenThatCannotBeReadIsNotOpened) {
  Open(testing::CodeRange(1, 20));
  ASSERT_TRUE(suite.SetDefinition("PLU Item", "size", "99999,-5"));
  view.SetCurrentRow(3);
  const ScreenStack before = suite.session->screens;
  logic->OpenCurrentRow();
  logic->Create();
  EXPECT_TRUE(navigator.handOvers().empty());
  EXPECT_TRUE(navigator.newCodeTitles().empty());
  EXPECT_FALSE(navigator.state().createMode);
  EXPECT_EQ(suite.session->screens.currentScreen, before.currentScreen);
  EXPECT_EQ(suite.session->screens.text(), before.text());
  EXPECT_EQ(suite.session->records.currentRecord, 1);
  const auto shown = suite.ui.messages();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], shown[0]);
  EXPECT_EQ(shown[0].icon, tool::MessageIcon::kError);
  EXPECT_NE(shown[0].text.find("DispPgm [PLU Item] size"), std::string::npos) << shown[0].text;
}

TEST_F(TmpListTest, AListWithoutRecordsOpensNothingButCreates) {
  Open({});
  EXPECT_TRUE(view.rows.empty());
  EXPECT_FALSE(view.previousEnabled);
  EXPECT_FALSE(view.nextEnabled);
  logic->OpenCurrentRow();
  logic->Copy();
  logic->Paste();
  EXPECT_TRUE(navigator.handOvers().empty());
  EXPECT_TRUE(suite.ui.messages().empty());
  logic->GridFocus(true);
  logic->EditMenuOpening(true);
  EXPECT_FALSE(view.menu.copy);
  EXPECT_FALSE(view.menu.paste);

  navigator.QueueNewCode(5);
  suite.ui.QueueAnswer(Answer::kOk);  // the confirmation
  logic->Create();
  ASSERT_EQ(navigator.handOvers(), std::vector<MainWindow>{MainWindow::kRecordEditor});
  EXPECT_TRUE(navigator.state().createMode);
  EXPECT_EQ(navigator.state().enteredCode, 5);
  EXPECT_EQ(suite.session->records.currentRecord, 1);
  EXPECT_EQ(suite.session->screens.currentScreen, "PLU Item");
  EXPECT_EQ(suite.session->screens.PopScreen(), "PLU List");
}

TEST_F(TmpListTest, CreateAsksForTheCodeUnlessTheFileIsFull) {
  Open(testing::CodeRange(1, 120));
  navigator.QueueNewCode(std::nullopt);  // cancelled
  logic->Create();
  EXPECT_TRUE(navigator.handOvers().empty());
  EXPECT_FALSE(navigator.state().createMode);

  logic->MoveListPage(0);
  view.SetCurrentRow(3);
  navigator.QueueNewCode(500);
  suite.ui.QueueAnswer(Answer::kOk);
  logic->Create();
  EXPECT_EQ(navigator.newCodeTitles().back(), FixedText("ＰＬＵの登録"));
  EXPECT_EQ(suite.session->records.currentRecord, 103);  // the editor copies this record
  EXPECT_TRUE(navigator.state().createMode);

  // MaxRecords of the first file reached: the limit message.
  Open(testing::CodeRange(1, 3));
  for (FileEntry& file : suite.session->tables.files) {
    if (file.name == "Plu")
      file.maxRecords = 3;
  }
  suite.ui.ClearCalls();
  logic->Create();
  ASSERT_EQ(suite.ui.messages().size(), 1u);
  EXPECT_EQ(
      suite.ui.messages()[0],
      (tool::MessageBox{FixedText("登録できる件数の上限に達しています。これ以上登録できません。"),
                        FixedText("ＰＬＵの登録"), tool::MessageButtons::kOk,
                        tool::MessageIcon::kWarning}));
}

TEST_F(TmpListTest, PasteGivesTheTargetTheCopiedRecordSetButItsOwnCode) {
  Open({12, 20, 30});
  const auto before = PluFile();
  view.SetCurrentRow(1);
  logic->GridFocus(true);
  EXPECT_TRUE(view.menu.copy);
  EXPECT_FALSE(view.menu.paste);
  logic->Copy();
  EXPECT_TRUE(view.menu.paste);

  // Declined: nothing changes.
  view.SetCurrentRow(3);
  suite.ui.QueueAnswer(Answer::kNo);
  logic->Paste();
  ASSERT_EQ(suite.ui.messages().size(), 1u);
  EXPECT_EQ(suite.ui.messages()[0],
            (tool::MessageBox{FixedText("コピーしたデータを選択した行に貼り付けます。"
                                        "コードはそのまま残ります。よろしいですか？"),
                              FixedText("貼り付けの確認"), tool::MessageButtons::kYesNo,
                              tool::MessageIcon::kNone}));
  EXPECT_EQ(PluFile(), before);

  suite.ui.QueueAnswer(Answer::kYes);
  logic->Paste();
  const auto after = PluFile();
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[1], before[1]);
  // Record 3 keeps code 30 (its first two bytes) and takes every other byte of record 1.
  EXPECT_EQ(after[2].substr(0, 4), before[2].substr(0, 4));
  EXPECT_EQ(after[2].substr(4), before[0].substr(4));
  EXPECT_EQ(Code(3), "30");
  EXPECT_EQ(view.rows[2][1], "PLU12           ");
  EXPECT_EQ(view.currentRow, 3);
  EXPECT_EQ(suite.session->records.currentRecord, 3);

  // Leaving the grid disables both entries.
  logic->GridFocus(false);
  EXPECT_FALSE(view.menu.copy);
  EXPECT_FALSE(view.menu.paste);
}

TEST_F(TmpListTest, PasteKeepsTheTargetsKeyBytesWhatTheyHold) {
  // A key that is no packed number (as a text key or a key too wide for 32
  // bits would be) survives byte for byte.
  Open({1, 2});
  std::string data = platform::ReadWholeFile(suite.path() / "DATA/Plu.dat").value();
  const std::size_t recordChars = 2 * 43;
  data.replace(recordChars, 4, "A1B2");
  ASSERT_TRUE(platform::WriteWholeFile(suite.path() / "DATA/Plu.dat", data));
  OpenScreen("PLU List");
  view.SetCurrentRow(1);
  logic->Copy();
  view.SetCurrentRow(2);
  suite.ui.QueueAnswer(Answer::kYes);
  logic->Paste();
  const std::string pasted = platform::ReadWholeFile(suite.path() / "DATA/Plu.dat").value();
  EXPECT_EQ(pasted.substr(recordChars, 4), "A1B2");
  EXPECT_EQ(pasted.substr(recordChars + 4, recordChars - 4), data.substr(4, recordChars - 4));
}

TEST_F(TmpListTest, TheEditMenuFollowsTheFocus) {
  Open({1, 2});
  logic->GridFocus(true);
  logic->Copy();
  logic->CodeBoxFocus(true);
  logic->EditMenuOpening(false);
  EXPECT_FALSE(view.menu.copy);
  EXPECT_FALSE(view.menu.paste);

  OpenScreen("Function List");
  EXPECT_FALSE(view.menu.copyPasteShown);
  EXPECT_FALSE(view.menu.create);
}

TEST_F(TmpListTest, TheWaysOutGoBackToTheHomeCard) {
  Open({1, 2, 3}, 3);
  logic->Back();
  EXPECT_EQ(navigator.handOvers(), std::vector<MainWindow>{MainWindow::kHomeCard});
  EXPECT_EQ(suite.session->screens.currentScreen, "StartForm");
  EXPECT_EQ(suite.session->records.currentRecord, 1);

  Open({1, 2, 3}, 3);
  EXPECT_TRUE(logic->CloseRequested());
  EXPECT_EQ(navigator.handOvers().back(), MainWindow::kHomeCard);
  EXPECT_EQ(suite.session->records.currentRecord, 3);  // the close box keeps it
  EXPECT_FALSE(navigator.ended());
}

TEST(ListCellText, EndsAtANulAndShowsTabsAsMiddleDots) {
  EXPECT_EQ(ListCellText("\tab\tc"),
            "\xA5"
            "ab\xA5"
            "c");
  EXPECT_EQ(ListCellText(std::string("ab\0cd", 5)), "ab");
  EXPECT_EQ(ListCellText(""), "");
}

}  // namespace
}  // namespace vorlin
