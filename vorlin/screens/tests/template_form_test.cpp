// The record editor's logic on the staged installation: the controls built
// from the definitions, moving by key, the checks, the byte limit, Create,
// Apply and the ways out.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data/testing/register_data.h"
#include "platform/files.h"
#include "tool_common/fixed_text.h"
#include "vorlin/screens/template_form_logic.h"
#include "vorlin/screens/testing/fake_editor_input.h"
#include "vorlin/screens/testing/screen_test.h"

namespace vorlin {
namespace {

using testing::FakeEditorInput;
using tool::Answer;
using tool::FixedText;
using tool::MessageBox;
using tool::MessageButtons;
using tool::MessageIcon;
namespace fs = std::filesystem;

// The fields of "PLU Item".
constexpr int kCode = 0;        // TS, P, 1 to 9999
constexpr int kName = 1;        // TB, X, 16 bytes
constexpr int kDepartment = 2;  // TN, P, 1 to 99
constexpr int kPrice = 3;       // TN, PC
constexpr int kOpenPrice = 4;   // DL, B

// Each test starts from the staged installation with the PLU data opened, and drives
// TemplateFormLogic through a navigator and fake inputs instead of a window.
class TemplateTest : public testing::LogicTest {
 protected:
  TemplateTest() { suite.OpenInitialValues({"PLU"}); }

  // Loads the editor on "PLU Item" as the home card (record 1) or the record
  // list opens it, with fake inputs.
  void Open(int32_t record = 1) {
    // The editor is reached as if from "PLU List". That is why, after Apply, the screen stack
    // shows "PLU Item" as the previous screen and "StartForm" as the current one.
    suite.PrepareScreen("PLU List", "PLU Item");
    // The record must be chosen before Load, because Load and ShowFirstRecord read it; the list
    // sets it the same way when it opens a row.
    suite.session->records.currentRecord = record;
    // Load replaces this name with the screen's item name, "PLU", so a later check can tell that
    // Load ran.
    navigator.state().currentItemName = "StartForm";
    logic = std::make_unique<TemplateFormLogic>(navigator);
    // Labels measure 100 twips a byte.
    const EditorLayout& layout = logic->Load(
        [](const std::string& caption) { return 100 * static_cast<int>(caption.size()); });
    // The inputs are indexed by control index, not by field number. A row without an input leaves
    // its slot null, so Input() must not be called for such a field.
    inputs.clear();
    inputs.resize(layout.controlCount);
    for (const EditorRow& row : layout.rows) {
      if (row.kind == InputKind::kNone)
        continue;
      inputs[row.inputIndex] = std::make_unique<FakeEditorInput>();
      // A list input needs its entry count; for other kinds the count is zero because their rows
      // have no entries.
      inputs[row.inputIndex]->count = static_cast<int>(row.entries.size());
      // Every input must be attached before ShowFirstRecord, or the record's values would have
      // nowhere to go.
      logic->Attach(row.inputIndex, *inputs[row.inputIndex]);
    }
    logic->ShowFirstRecord();
    // Loading may beep or show messages; clearing them makes each test count only what it triggers
    // itself.
    suite.ui.ClearCalls();
  }

  // Load writes the control index into each field definition, so this lookup is valid only after
  // Open.
  int Control(int field) const { return suite.session->tables.fieldDefs[field].controlIndex; }
  FakeEditorInput& Input(int field) { return *inputs[Control(field)]; }
  int32_t CurrentRecord() const { return suite.session->records.currentRecord; }

  // Types Enter in the key box after writing the key into it.
  void EnterKey(std::string_view key) {
    // The key box's text is set first because the logic reads the box when Enter arrives, not a
    // key argument.
    Input(kCode).text = std::string(key);
    logic->KeyPress(Control(kCode), "\r");
  }

  // The records of the PLU file on disk.
  std::vector<register_model::RecordText> PluFile() const {
    // The file is read back from disk, so each check sees what was saved and not the editor's
    // memory. An unreadable set gives an empty vector, and indexing it would fail.
    const auto set = register_data::ReadHexSet(register_data::Layout("Plu"), suite.path() / "DATA");
    return set ? set->Records() : std::vector<register_model::RecordText>{};
  }

  // Field check messages come from group 0 of the message catalogue, use the input-error title,
  // and have only an OK button and no icon.
  MessageBox FieldError(int number) const {
    return {suite.session->catalogue().GetMessage(0, number), FixedText("入力エラー"),
            MessageButtons::kOk, MessageIcon::kNone};
  }
  // The question asked before a changed record is left; its three answers decide among staying,
  // dropping the change and saving.
  MessageBox SaveQuestion() const {
    return {FixedText("変更された内容があります。保存しますか？"), FixedText("変更の確認"),
            MessageButtons::kYesNoCancel, MessageIcon::kQuestion};
  }

  std::unique_ptr<TemplateFormLogic> logic;
  std::vector<std::unique_ptr<FakeEditorInput>> inputs;
};

TEST_F(TemplateTest, BuildsOneRowPerFieldDefinition) {
  Open();
  const EditorLayout& layout = logic->layout();
  EXPECT_EQ(layout.title, FixedText("ＰＬＵの設定"));
  // One row per field definition: the five named fields plus a sixth.
  ASSERT_EQ(layout.rows.size(), 6u);
  // The widest label, "ＰＬＵコード", takes 1200 twips: the inputs begin at 1320.
  const std::vector<FieldDef>& defs = suite.session->tables.fieldDefs;
  // Rows are 360 twips apart, starting at 840; row 2, for example, has its label and input at 840
  // + 720 = 1560.
  for (int j = 0; j < 6; ++j) {
    const EditorRow& row = layout.rows[j];
    EXPECT_EQ(row.labelTag, "LB" + std::to_string(j));
    EXPECT_EQ(row.caption, defs[j].label);
    EXPECT_EQ(row.labelTop, 840 + 360 * j);
    // The input column begins 120 twips past the widest label.
    EXPECT_EQ(row.left, 1320) << j;
    EXPECT_EQ(row.top, 840 + 360 * j);
    // Tab order starts at 1 and follows the rows, leaving 7 for the first button.
    EXPECT_EQ(row.tabIndex, j + 1);
    EXPECT_EQ(row.tag, defs[j].label);
    EXPECT_EQ(defs[j].controlIndex, row.inputIndex);
  }
  const EditorRow& key = layout.rows[kCode];
  EXPECT_EQ(key.kind, InputKind::kKeyBox);
  // 80 pixels at 15 twips each is 1200; the key box gives up 240 of that to its arrows, leaving
  // 960.
  EXPECT_EQ(key.width, 80 * 15 - 240);
  // The arrows sit right after the key box: its left plus its width, 1320 + 960 = 2280.
  EXPECT_EQ(key.spinLeft, 1320 + 960);
  EXPECT_EQ(layout.rows[kName].kind, InputKind::kTextBox);
  EXPECT_EQ(layout.rows[kName].maxLength, 16);
  EXPECT_EQ(layout.rows[kName].width, 150 * 15);
  EXPECT_EQ(layout.rows[kPrice].kind, InputKind::kNumberBox);
  // A number box's length comes from the codec's display width of the field, not from the
  // definition's byte size.
  EXPECT_EQ(layout.rows[kPrice].maxLength, suite.session->codec.FieldDisplayWidth(kPrice));
  EXPECT_EQ(layout.rows[kOpenPrice].entries,
            (std::vector<std::string>{FixedText("プリセット"), FixedText("オープン")}));
  // The buttons at the right of the 560 pixels (8400 twips) of the screen.
  EXPECT_EQ(layout.clientWidth, 8400);
  EXPECT_EQ(layout.clientHeight, 4200);
  // Apply, Next and Back are 615 twips apart: 640, 1255, 1870.
  EXPECT_EQ(layout.buttonLeft, 7125);
  EXPECT_EQ(layout.applyTop, 640);
  EXPECT_EQ(layout.nextTop, 1255);
  EXPECT_EQ(layout.backTop, 1870);
  EXPECT_EQ(layout.firstButtonTab, 7);
  // The title stops 300 twips before the buttons and keeps a further 120 free: 7125 - 420 = 6705.
  EXPECT_EQ(layout.titleWidth, 7125 - 300 - 120);
  EXPECT_EQ(layout.lineRight, 7125 - 300);
  EXPECT_TRUE(logic->menu().create);
  EXPECT_EQ(navigator.state().currentItemName, "PLU");
  EXPECT_EQ(suite.session->records.GetRecordCount(), 13);
}

TEST_F(TemplateTest, ARowWithoutInputAndAListOfRecordTexts) {
  Open();
  DefinitionTables& tables = suite.session->tables;
  // A lowercase kind is not recognised, so the row gets a label but no input.
  tables.fieldDefs[kName].controlKind = "tb";  // no kind of input
  tables.fieldDefs[kDepartment].controlKind = "DL";
  // BuildEditorLayout is called directly here with a measure that makes every label 500 twips, and
  // with a record count of 13.
  const EditorLayout layout = BuildEditorLayout(tables, suite.session->codec, suite.session->store,
                                                13, [](const std::string&) { return 500; });
  EXPECT_EQ(layout.rows[kName].kind, InputKind::kNone);
  // Without an input, the field's control index points at its label instead.
  EXPECT_EQ(tables.fieldDefs[kName].controlIndex, layout.rows[kName].labelIndex);
  EXPECT_EQ(layout.rows[kDepartment].top, 840 + 2 * 360) << "the row keeps its place";
  EXPECT_EQ(layout.rows[kDepartment].tabIndex, 3);
  const std::vector<std::string>& departments = layout.rows[kDepartment].entries;
  // A "DL" row on the department lists one entry per record: the department of each of the 13
  // records in file order, so entry 3 is record 4's department.
  ASSERT_EQ(departments.size(), 13u);
  EXPECT_EQ(departments[0], "1");
  EXPECT_EQ(departments[3], "2");
  EXPECT_EQ(departments[12], "8");
}

TEST_F(TemplateTest, ShowsTheFirstRecord) {
  Open();
  EXPECT_EQ(Input(kCode).text, "101");
  // The name is shown padded to its 16-byte field; the text is 11 bytes, so 5 spaces follow.
  EXPECT_EQ(Input(kName).text, FixedText("おにぎり 鮭") + std::string(5, ' '));
  EXPECT_EQ(Input(kDepartment).text, "1");
  // Open price shows as the list position of its value, here 0, the first entry.
  EXPECT_EQ(Input(kOpenPrice).index, 0);
  EXPECT_EQ(CurrentRecord(), 1);
}

TEST_F(TemplateTest, EnterInTheKeyBoxMovesToTheRecordOfTheKey) {
  Open();
  struct Case {
    const char* key;
    int32_t record;
    const char* shown;
  };
  const Case cases[] = {
      {"201", 4, "201"},   // found
      {"150", 4, "201"},   // the next higher key
      {"999", 13, "801"},  // beyond the last key: the last record
      {"0101", 1, "101"},  // the record shown, in another form
      {"1", 1, "101"},     // below the first key
  };
  // Every case starts again from key 101 at record 1, so one case's move does not change where the
  // next begins.
  for (const Case& c : cases) {
    EnterKey("101");
    ASSERT_EQ(CurrentRecord(), 1);
    EnterKey(c.key);
    EXPECT_EQ(CurrentRecord(), c.record) << c.key;
    // The box is rewritten with the reached record's key: 150 lands on record 4, whose key is 201.
    EXPECT_EQ(Input(kCode).text, c.shown) << c.key;
  }
  // The last case leaves record 1 shown, so its name fills the name box again.
  EXPECT_EQ(Input(kName).text.substr(0, 4), FixedText("おに"));
  EXPECT_TRUE(suite.ui.messages().empty()) << "nothing changed: no question";
  EXPECT_FALSE(logic->KeyPress(Control(kCode), "a")) << "the key is a number";
  EXPECT_TRUE(logic->KeyPress(Control(kCode), "7"));
}

TEST_F(TemplateTest, LeavingAChangedRecordAsksWhetherToSave) {
  Open();
  const std::string renamed = FixedText("おにぎり 鮭大");
  struct Case {
    Answer answer;
    int32_t record;
    bool saved;
  };
  // Cancel stays on record 1; No moves to record 4 and drops the edit; Yes saves record 1 and then
  // moves.
  for (const Case c : {Case{Answer::kCancel, 1, false}, Case{Answer::kNo, 4, false},
                       Case{Answer::kYes, 4, true}}) {
    // Entering the key of the record shown does not leave it, so a name still changed from the
    // Cancel case raises no question here.
    EnterKey("101");
    Input(kName).text = renamed;
    suite.ui.ClearCalls();
    suite.ui.QueueAnswer(c.answer);
    EnterKey("201");
    EXPECT_EQ(suite.ui.messages(), std::vector<MessageBox>{SaveQuestion()});
    EXPECT_EQ(CurrentRecord(), c.record);
    EXPECT_EQ(Input(kCode).text, c.record == 1 ? "101" : "201");
    // The stored name is padded to 16 bytes, so only its start can be compared.
    EXPECT_EQ(PluFile()[0].Text("name").starts_with(renamed), c.saved);
    // Whatever the answer, the busy state has ended by the time the call returns.
    EXPECT_FALSE(suite.ui.busy());
  }
  // Saving rewrites record 1 in place; the count stays 13.
  EXPECT_EQ(PluFile().size(), 13u);
}

TEST_F(TemplateTest, TheArrowsStepThroughTheRecords) {
  Open();
  // A direction of -1 on the first record only beeps. The last argument names the control to check
  // first, and -1 names none.
  logic->SpinArrow(Control(kCode), -1, -1);
  EXPECT_EQ(suite.ui.beeps(), 1);
  EXPECT_EQ(CurrentRecord(), 1);
  // The key box is checked, found valid, and the move to record 2 puts the focus on the name box.
  logic->SpinArrow(Control(kCode), +1, Control(kCode));
  EXPECT_EQ(CurrentRecord(), 2);
  EXPECT_EQ(Input(kCode).text, "102");
  EXPECT_EQ(Input(kName).focused, 1) << "the focus goes to the second field";
  EnterKey("801");
  logic->SpinArrow(Control(kCode), +1, -1);
  EXPECT_EQ(suite.ui.beeps(), 2);
  EXPECT_EQ(CurrentRecord(), 13);

  // A box whose value fails its check keeps the focus; nothing moves.
  Input(kDepartment).text = "0";
  // The department box is checked before moving; its "0" fails, so the record stays 13.
  logic->SpinArrow(Control(kCode), -1, Control(kDepartment));
  EXPECT_EQ(suite.ui.messages(), std::vector<MessageBox>{FieldError(31)});
  EXPECT_EQ(Input(kDepartment).focused, 1);
  EXPECT_EQ(CurrentRecord(), 13);
}

TEST_F(TemplateTest, AFieldThatFailsItsCheckShowsItsMessageAndKeepsTheFocus) {
  Open();
  struct Case {
    int field;
    const char* text;
    int message;
  };
  // Empty gives message 39, non-digits 38, and values outside 1 to 99 give 31. For the price,
  // seven digits are too large and a decimal part fails too.
  const Case cases[] = {
      {kDepartment, "", 39},   {kDepartment, "ab", 38},
      {kDepartment, "0", 31},  {kDepartment, "-1", 31},
      {kPrice, "1000000", 31}, {kPrice, "1.5", 31}};  // more decimals than the currency has
  for (const Case& c : cases) {
    suite.ui.ClearCalls();
    FakeEditorInput& box = Input(c.field);
    // The fake counts each focus call, so every failed check must add exactly one.
    const int focused = box.focused;
    box.text = c.text;
    logic->FocusOut(Control(c.field));
    EXPECT_EQ(suite.ui.messages(), std::vector<MessageBox>{FieldError(c.message)}) << c.text;
    EXPECT_EQ(box.focused, focused + 1) << c.text;
    // Enter checks the same way, and is dropped.
    EXPECT_FALSE(logic->KeyPress(Control(c.field), "\r"));
    EXPECT_EQ(suite.ui.messages().size(), 2u);
    EXPECT_EQ(box.focused, focused + 2);
    // A failed check never rewrites the box; the user keeps what they typed.
    EXPECT_EQ(box.text, c.text);
  }
  // Leaving a box cuts it to its length first: "100" in the department's two
  // characters is 10, a valid department.
  suite.ui.ClearCalls();
  Input(kDepartment).text = "100";
  logic->FocusOut(Control(kDepartment));
  EXPECT_TRUE(suite.ui.messages().empty());
  // Cutting to the field length beeps once but shows no message, because the cut value passes the
  // check.
  EXPECT_EQ(suite.ui.beeps(), 1);
  EXPECT_EQ(Input(kDepartment).text, "10");
  // After the check, the department box still takes digits only.
  EXPECT_FALSE(logic->KeyPress(Control(kDepartment), "a"));
  EXPECT_TRUE(logic->KeyPress(Control(kDepartment), "4"));
}

TEST_F(TemplateTest, ATextBoxTakesNoMoreBytesThanItsField) {
  Open();
  const int name = Control(kName);
  FakeEditorInput& box = Input(kName);
  // Eight double-byte characters fill the 16 bytes exactly.
  box.text = FixedText("あいうえおかきく");  // 16 bytes
  // At the limit, a one-byte character and a two-byte character are both refused, with one beep
  // each.
  EXPECT_FALSE(logic->KeyPress(name, "a"));
  EXPECT_FALSE(logic->KeyPress(name, FixedText("け")));
  EXPECT_EQ(suite.ui.beeps(), 2);
  // Backspace is always let through, even at the limit.
  EXPECT_TRUE(logic->KeyPress(name, "\b"));
  box.selected = FixedText("あ");
  // The two selected bytes are replaced, so typing another two-byte character keeps the text at 16
  // bytes.
  EXPECT_TRUE(logic->KeyPress(name, FixedText("け"))) << "the character replaces the selection";
  box.selected.clear();
  box.text = FixedText("あいうえおかき") + "a";  // 15 bytes
  // With 15 bytes, a one-byte character fits and a two-byte one does not.
  EXPECT_FALSE(logic->KeyPress(name, FixedText("け")));
  EXPECT_TRUE(logic->KeyPress(name, "b"));
  // A character that has no code page 932 bytes reaches the logic as nullopt; it is refused with
  // the fourth beep.
  EXPECT_FALSE(logic->KeyPress(name, std::nullopt)) << "not code page 932";
  EXPECT_EQ(suite.ui.beeps(), 4);

  // Pasted text beyond the limit is cut when the box is left.
  box.text = FixedText("あいうえおかきくけ");
  // Leaving the box cuts 18 bytes to 16 and beeps.
  logic->FocusOut(name);
  EXPECT_EQ(box.text, FixedText("あいうえおかきく"));
  EXPECT_EQ(suite.ui.beeps(), 5);
  box.text = "a" + FixedText("あいうえおかきく");  // 17 bytes: cut before the last character
  logic->FocusOut(name);
  // A cut never splits a double-byte character. Sixteen bytes would end halfway through the last
  // one, so 15 bytes remain.
  EXPECT_EQ(box.text, "a" + FixedText("あいうえおかき"));
  EXPECT_TRUE(suite.ui.messages().empty()) << "text needs no check";
}

TEST_F(TemplateTest, CreateInsertsARecordUnderTheNewCode) {
  Open();
  // The navigator's code prompt returns 150, and the queued OK accepts the confirmation that
  // follows it.
  navigator.QueueNewCode(150);
  suite.ui.QueueAnswer(Answer::kOk);
  logic->Create();
  EXPECT_EQ(navigator.newCodeTitles(), std::vector<std::string>{FixedText("ＰＬＵの登録")});
  EXPECT_EQ(suite.ui.messages().back().text,
            FixedText("ＰＬＵコード [150] を新規登録します。よろしいですか？"));
  const auto records = PluFile();
  ASSERT_EQ(records.size(), 14u);
  // The new record is placed in key order, after 103 and before 201, at index 3; 201 moves on to
  // index 4.
  EXPECT_EQ(records[3].Number("code"), 150);
  EXPECT_EQ(records[3].Text("name"), records[0].Text("name")) << "a copy of the record shown";
  EXPECT_EQ(records[4].Number("code"), 201);
  // The editor then shows the new record, which is record 4 counting from 1.
  EXPECT_EQ(CurrentRecord(), 4);
  EXPECT_EQ(Input(kCode).text, "150");
  EXPECT_FALSE(suite.ui.busy());

  // A cancelled code prompt inserts nothing and asks nothing more.
  navigator.QueueNewCode(std::nullopt);
  logic->Create();
  EXPECT_EQ(PluFile().size(), 14u);
}

TEST_F(TemplateTest, CreateStopsAtTheFilesLimit) {
  Open();
  // Setting the file's limit to the 13 records already present makes the file full.
  suite.session->tables.files[1].maxRecords = 13;
  logic->Create();
  const MessageBox limit{FixedText("登録できる件数の上限に達しています。これ以上登録できません。"),
                         FixedText("ＰＬＵの登録"), MessageButtons::kOk, MessageIcon::kWarning};
  EXPECT_EQ(suite.ui.messages(), std::vector<MessageBox>{limit});
  // The limit is checked before the code prompt, so no code is ever asked for.
  EXPECT_TRUE(navigator.newCodeTitles().empty());
  EXPECT_EQ(PluFile().size(), 13u);
}

TEST_F(TemplateTest, TheRecordListsCreateModeInsertsWithoutAsking) {
  // The list's Create hands over in create mode with the code already entered. Load inserts the
  // record itself and then clears the mode.
  navigator.state().createMode = true;
  navigator.state().enteredCode = 250;
  Open(5);
  EXPECT_FALSE(navigator.state().createMode);
  const auto records = PluFile();
  ASSERT_EQ(records.size(), 14u);
  // Code 250 goes in key order at index 6, as a copy of record 5, the record the list had current.
  EXPECT_EQ(records[6].Number("code"), 250);
  EXPECT_EQ(records[6].Text("name"), records[4].Text("name"));
  EXPECT_EQ(Input(kCode).text, "250");
  EXPECT_TRUE(navigator.newCodeTitles().empty());
}

TEST_F(TemplateTest, ANewRecordInAnEmptyFileStartsBlank) {
  // Cutting the data file to nothing leaves no record to copy.
  fs::resize_file(suite.path() / "DATA/Plu.dat", 0);
  navigator.state().createMode = true;
  navigator.state().enteredCode = 7;
  Open();
  const auto records = PluFile();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].Number("code"), 7);
  // The new record is built blank: spaces in the text field and zero in the numbers, with the
  // entered code as key.
  EXPECT_EQ(records[0].Text("name"), std::string(16, ' '));
  EXPECT_EQ(records[0].Number("unit_price"), 0);
  // Each record is 43 bytes, shown as two hex characters a byte.
  EXPECT_EQ(records[0].hex().size(), 2u * 43);
}

TEST_F(TemplateTest, ApplySavesEveryFieldAndReturnsToTheHomeCard) {
  Open();
  // Moving to record 4 first shows that Apply saves the record shown, not record 1.
  EnterKey("201");
  Input(kName).text = FixedText("緑茶");
  Input(kPrice).text = "180";
  Input(kOpenPrice).index = 1;
  logic->Apply();
  const auto records = PluFile();
  // "緑茶" is 4 bytes; 12 spaces pad it to the field's 16.
  EXPECT_EQ(records[3].Text("name"), FixedText("緑茶") + std::string(12, ' '));
  EXPECT_EQ(records[3].Number("unit_price"), 180);
  // The open-price list position 1 is stored as the value 1.
  EXPECT_EQ(records[3].Number("open_price"), 1);
  EXPECT_EQ(records[3].Number("code"), 201);
  EXPECT_EQ(navigator.handOvers(), std::vector<MainWindow>{MainWindow::kHomeCard});
  EXPECT_EQ(suite.session->screens.currentScreen, "StartForm");
  EXPECT_EQ(suite.session->screens.previousScreen, "PLU Item");
  EXPECT_TRUE(suite.ui.messages().empty());
  EXPECT_FALSE(suite.ui.busy());
  // Once the editor has handed over, Apply does nothing; a second hand-over would replace the new
  // window.
  logic->Apply();
  EXPECT_EQ(navigator.handOvers().size(), 1u) << "the editor has handed over";
}

// A save that fails keeps the user in the editor with the edit in its box:
// leaving asks about it again, and a save that works takes it.
TEST_F(TemplateTest, AFailedSaveKeepsTheEditorAndTheEdit) {
  Open();
  const fs::path data = suite.path() / "DATA/Plu.dat";
  // The file's bytes are kept so that a working data file can be put back later.
  const std::string stored = platform::ReadWholeFile(data).value_or("");
  fs::remove(data);
  // A directory in the file's place makes every write fail.
  fs::create_directory(data);  // a data file that cannot be written, also by root
  Input(kPrice).text = "999";

  logic->Apply();
  EXPECT_TRUE(navigator.handOvers().empty());
  ASSERT_EQ(suite.ui.messages().size(), 1u);  // the save warning
  EXPECT_EQ(suite.ui.messages()[0].buttons, MessageButtons::kOk);
  // After the failure the edit stays in its box and counts as changed.
  EXPECT_EQ(Input(kPrice).text, "999");
  EXPECT_FALSE(suite.ui.busy());

  suite.ui.QueueAnswer(Answer::kYes);
  // Back asks the save question; Yes tries the save again, which fails with the same warning.
  logic->Back();
  suite.ui.QueueAnswer(Answer::kYes);
  // The close box does the same. After the warning it returns false, so the window stays open.
  EXPECT_FALSE(logic->CloseRequested(Control(kPrice)));
  EXPECT_TRUE(navigator.handOvers().empty());
  const auto shown = suite.ui.messages();
  // The messages run: the first warning, then question and warning for Back, then question and
  // warning for the close box.
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[1], SaveQuestion());
  EXPECT_EQ(shown[2], shown[0]);
  EXPECT_EQ(shown[3], SaveQuestion());
  EXPECT_EQ(Input(kPrice).text, "999");
  EXPECT_EQ(CurrentRecord(), 1);

  fs::remove(data);
  ASSERT_TRUE(platform::WriteWholeFile(data, stored));
  // With the file restored, the change still held in the box is saved and the editor hands over.
  logic->Apply();
  EXPECT_EQ(navigator.handOvers(), std::vector<MainWindow>{MainWindow::kHomeCard});
  EXPECT_EQ(PluFile()[0].Number("unit_price"), 999);
}

TEST_F(TemplateTest, BackAndTheCloseBoxAskFirst) {
  Open();
  Input(kPrice).text = "999";
  suite.ui.QueueAnswer(Answer::kCancel);
  // Cancel on the question keeps the editor open with the edit.
  logic->Back();
  EXPECT_TRUE(navigator.handOvers().empty());
  // An invalid box keeps the window open without the question.
  Input(kDepartment).text = "";
  // The box check runs before the save question, so an invalid value blocks closing with only its
  // message.
  EXPECT_FALSE(logic->CloseRequested(Control(kDepartment)));
  EXPECT_EQ(suite.ui.messages().back(), FieldError(39));
  Input(kDepartment).text = "1";
  suite.ui.QueueAnswer(Answer::kNo);
  // No drops the edit and closes; the stored price stays 150.
  EXPECT_TRUE(logic->CloseRequested(Control(kDepartment)));
  EXPECT_EQ(navigator.handOvers(), std::vector<MainWindow>{MainWindow::kHomeCard});
  EXPECT_EQ(PluFile()[0].Number("unit_price"), 150) << "No drops the change";
}

TEST_F(TemplateTest, WithoutRecordsTheKeyBoxHoldsTheWindow) {
  fs::resize_file(suite.path() / "DATA/Plu.dat", 0);
  Open();
  // With no record there is no key to leave, so closing from the key box is refused. It shows no
  // message and no beep.
  EXPECT_FALSE(logic->CloseRequested(Control(kCode)));
  // The arrows have no record to step to, and do nothing at all.
  logic->SpinArrow(Control(kCode), +1, Control(kCode));
  EXPECT_TRUE(navigator.handOvers().empty());
  EXPECT_TRUE(suite.ui.messages().empty());
  EXPECT_EQ(suite.ui.beeps(), 0);
  // From any other box the window may close.
  EXPECT_TRUE(logic->CloseRequested(Control(kPrice)));
}

TEST_F(TemplateTest, TheEditMenuFollowsTheActiveControl) {
  Open();
  Input(kName).selected = "a";
  // Focus entering the name box with a selection sets the first two flags, as well as the fifth.
  logic->FocusIn(Control(kName), false);
  EXPECT_EQ(logic->menu(), (EditMenuState{true, true, false, false, true}));
  // Opening the menu recomputes every flag for the control and the flag passed; here all five come
  // on.
  logic->EditMenuOpening(Control(kName), true);
  EXPECT_EQ(logic->menu(), (EditMenuState{true, true, true, true, true}));
  Input(kName).selected.clear();
  logic->EditMenuOpening(Control(kName), false);
  // Without a selection the first two flags go off again.
  EXPECT_EQ(logic->menu(), (EditMenuState{false, false, false, true, true}));
  logic->EditMenuOpening(Control(kPrice), true);
  EXPECT_EQ(logic->menu(), (EditMenuState{false, false, true, false, true}));
  // On the open-price list, only the fifth flag stays set.
  logic->FocusIn(Control(kOpenPrice), true);
  logic->EditMenuOpening(Control(kOpenPrice), true);
  EXPECT_EQ(logic->menu(), (EditMenuState{false, false, false, false, true}));
  // Focus leaving a box does not touch the flags.
  logic->FocusOut(Control(kName));
  EXPECT_EQ(logic->menu(), (EditMenuState{false, false, false, false, true}));

  // A box that fails its check: the message, the focus back, the states kept.
  Input(kDepartment).text = "0";
  // Opening the menu checks the box first. On failure it shows the message and gives the box back
  // its focus, and the flags keep their last values.
  logic->EditMenuOpening(Control(kDepartment), true);
  EXPECT_EQ(suite.ui.messages(), std::vector<MessageBox>{FieldError(31)});
  EXPECT_EQ(Input(kDepartment).focused, 1);
  EXPECT_EQ(logic->menu(), (EditMenuState{false, false, false, false, true}));
  // Opening the Help menu runs the same check and shows the message a second time.
  logic->HelpMenuOpening(Control(kDepartment));
  EXPECT_EQ(suite.ui.messages().size(), 2u);
}

TEST_F(TemplateTest, TheCharacterPadEditsTheFocusedTextBox) {
  Open();
  Input(kName).text = "AB" + FixedText("あ");
  navigator.QueuePadResult("XYZ");
  logic->CharacterPad(Control(kName));
  ASSERT_EQ(navigator.padRequests().size(), 1u);
  // The pad receives the box's bytes as hex text, so "AB" begins "4142".
  EXPECT_EQ(navigator.padRequests()[0].first.substr(0, 4), "4142");
  // It also receives the field's byte limit, 16.
  EXPECT_EQ(navigator.padRequests()[0].second, 16);
  EXPECT_EQ(Input(kName).text, "XYZ");
  // With no result queued the pad counts as cancelled, and the box keeps its text.
  logic->CharacterPad(Control(kName));  // cancelled
  EXPECT_EQ(Input(kName).text, "XYZ");
}

}  // namespace
}  // namespace vorlin
