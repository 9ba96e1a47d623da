// The message-line editor's logic on the staged installation: the rows built
// from the definitions, the three alignments, the byte limit, the checks, the
// character pad, Apply and the ways out.
#include <gtest/gtest.h>

#include <memory>

#include "platform/files.h"
#include "platform/profile.h"
#include "tool_common/fixed_text.h"
#include "vorlin/screens/msg_edit_form_logic.h"
#include "vorlin/screens/pad/character_pad.h"
#include "vorlin/screens/testing/fake_editor_input.h"
#include "vorlin/screens/testing/screen_test.h"

namespace vorlin {
namespace {

using testing::FakeEditorInput;
using tool::Answer;
using tool::FixedText;

TEST(AlignedLine, PadsWithBlanksToTheLinesWidth) {
  struct Case {
    const char* text;
    int maxLength;
    LineAlignment alignment;
    int before;  // blanks in front
    int after;   // blanks behind
  };
  const Case cases[] = {
      {"ABC", 24, LineAlignment::kLeft, 0, 21},
      {"ABC", 24, LineAlignment::kRight, 21, 0},
      {"ABC", 24, LineAlignment::kCenter, 10, 11},   // 21 / 2 = 10.5: halves to even
      {"ABCDE", 24, LineAlignment::kCenter, 10, 9},  // 19 / 2 = 9.5
      {"ABCD", 24, LineAlignment::kCenter, 10, 10},
      {"ABCDEFGHIJKLMNO", 16, LineAlignment::kCenter, 0, 1},  // 1 / 2 = 0.5
      {"ABCDEFGHIJKLM", 16, LineAlignment::kCenter, 2, 1},    // 3 / 2 = 1.5
      {"  ABC  ", 24, LineAlignment::kRight, 21, 0},          // trimmed first
      {"", 24, LineAlignment::kCenter, 12, 12},
      {"   ", 6, LineAlignment::kLeft, 0, 6},
  };
  for (const Case& c : cases) {
    const std::string trimmed =
        std::string(c.text).substr(std::string(c.text).find_first_not_of(' ') == std::string::npos
                                       ? std::string(c.text).size()
                                       : std::string(c.text).find_first_not_of(' '));
    const std::string core = trimmed.substr(0, trimmed.find_last_not_of(' ') + 1);
    EXPECT_EQ(AlignedLine(c.text, c.maxLength, c.alignment),
              std::string(c.before, ' ') + core + std::string(c.after, ' '))
        << c.text << " " << static_cast<int>(c.alignment);
  }
  // Ten double-byte characters take 20 of 24 bytes: four blanks in front.
  const std::string wide = FixedText("ＡＢＣＤＥＦＧＨＩＪ");
  EXPECT_EQ(AlignedLine(wide, 24, LineAlignment::kRight), "    " + wide);
  // A text longer than the line keeps its first bytes, whole characters only.
  EXPECT_EQ(AlignedLine(FixedText("ああああ"), 5, LineAlignment::kLeft), FixedText("ああ") + " ");
}

class MsgEditTest : public testing::LogicTest {
 protected:
  MsgEditTest() { suite.OpenInitialValues({"MesText"}); }

  // The home card opens "MesText Header" (CurrentRecord 1).
  void Open() {
    suite.PrepareScreen("MesText Header", "MesText Header");
    navigator.state().currentItemName = "StartForm";
    logic = std::make_unique<MsgEditFormLogic>(navigator);
    // Labels measure 100 twips a byte.
    const MessageLayout& layout = logic->Load(
        [](const std::string& caption) { return 100 * static_cast<int>(caption.size()); });
    lines.clear();
    lines.resize(layout.controlCount);
    for (const MessageRow& row : layout.rows) {
      if (!row.hasLine)
        continue;
      lines[row.lineIndex] = std::make_unique<FakeEditorInput>();
      logic->Attach(row.lineIndex, *lines[row.lineIndex]);
    }
    logic->ShowRecord();
    suite.ui.ClearCalls();
  }

  int Control(int field) const { return suite.session->tables.fieldDefs[field].controlIndex; }
  FakeEditorInput& Line(int field) { return *lines[Control(field)]; }
  std::string MessageData() const {
    return platform::ReadWholeFile(suite.path() / "DATA/Message.dat").value_or("");
  }
  // The first 24 bytes of line j as the register keeps them (hex text).
  std::string StoredLine(int j) const { return MessageData().substr(48 * j, 48); }
  static std::string Hex(std::string_view pcText) { return PadCodeTextOf(pcText); }

  std::unique_ptr<MsgEditFormLogic> logic;
  std::vector<std::unique_ptr<FakeEditorInput>> lines;
};

TEST_F(MsgEditTest, BuildsALabelAndALineForEveryRow) {
  Open();
  const MessageLayout& layout = logic->layout();
  EXPECT_EQ(layout.title, FixedText("レシートヘッダー"));
  ASSERT_EQ(layout.rows.size(), 6u);
  const int widest = 100 * static_cast<int>(FixedText("１行目").size());
  for (int j = 0; j < 6; ++j) {
    const MessageRow& row = layout.rows[j];
    EXPECT_EQ(row.labelTag, "LB" + std::to_string(j));
    EXPECT_EQ(row.top, 1200 + 360 * j);
    EXPECT_TRUE(row.hasLine);
    EXPECT_EQ(row.left, widest + 120);
    EXPECT_EQ(row.width, 190 * 15);
    EXPECT_EQ(row.maxLength, 24);
    EXPECT_EQ(row.tabIndex, 4 + j);
    EXPECT_EQ(row.tag, suite.session->tables.fieldDefs[j].label);
    EXPECT_EQ(suite.session->tables.fieldDefs[j].controlIndex, row.lineIndex);
  }
  EXPECT_EQ(layout.alignTop, 840);
  EXPECT_EQ(layout.alignLeftLeft, widest + 45);
  EXPECT_EQ(layout.alignCenterLeft, widest + 800);
  EXPECT_EQ(layout.alignRightLeft, widest + 1735);
  EXPECT_EQ(layout.firstButtonTab, 10);
  EXPECT_EQ(layout.buttonLeft, 560 * 15 - 975 - 300);
  EXPECT_EQ(layout.backTop, 1870);
  EXPECT_EQ(Line(0).text, FixedText("    いらっしゃいませ    "));
  EXPECT_EQ(Line(4).text, std::string(24, ' '));
  EXPECT_EQ(logic->currentLine(), -1);
}

TEST_F(MsgEditTest, TheButtonsAlignTheLineThatLastHadTheFocus) {
  Open();
  logic->Align(LineAlignment::kRight);  // no line had the focus yet
  EXPECT_EQ(Line(1).text, FixedText("       みどり商店       "));

  logic->FocusIn(Control(1));
  logic->FocusOut(Control(1));  // the focus goes to a button
  logic->Align(LineAlignment::kLeft);
  EXPECT_EQ(Line(1).text, FixedText("みどり商店") + std::string(14, ' '));
  EXPECT_EQ(Line(1).focused, 1);
  logic->Align(LineAlignment::kCenter);  // 14 blanks: 7 on each side
  EXPECT_EQ(Line(1).text, std::string(7, ' ') + FixedText("みどり商店") + std::string(7, ' '));
  Line(2).text = "ABC";
  logic->FocusIn(Control(2));
  logic->Align(LineAlignment::kCenter);
  EXPECT_EQ(Line(2).text, std::string(10, ' ') + "ABC" + std::string(11, ' '));
}

// Whatever brings the focus into a line (Tab passing over it too) makes it
// the current line; the focus leaving for a button keeps it.
TEST_F(MsgEditTest, EveryLineThatReceivesTheFocusBecomesTheCurrentLine) {
  Open();
  for (const int field : {3, 2, 1, 0}) {
    logic->FocusIn(Control(field));
    EXPECT_EQ(logic->currentLine(), Control(field));
  }
  logic->FocusOut(Control(0));
  EXPECT_EQ(logic->currentLine(), Control(0));
}

TEST_F(MsgEditTest, AFullLineRefusesEveryCharacterButBackspaceAndEnter) {
  Open();
  FakeEditorInput& line = Line(0);
  line.text = std::string(24, 'x');
  for (const char* typed : {"a", "\x16", " "}) {
    EXPECT_FALSE(logic->KeyPress(Control(0), std::string(typed))) << typed;
  }
  EXPECT_FALSE(logic->KeyPress(Control(0), FixedText("あ")));
  EXPECT_EQ(suite.ui.beeps(), 4);
  EXPECT_TRUE(logic->KeyPress(Control(0), std::string("\b")));
  EXPECT_FALSE(logic->KeyPress(Control(0), std::string("\r")));  // Enter inserts nothing
  EXPECT_EQ(suite.ui.beeps(), 4);
  EXPECT_TRUE(suite.ui.messages().empty());  // an X line always passes its check
  // A selection makes room for what replaces it.
  line.selected = "xx";
  EXPECT_TRUE(logic->KeyPress(Control(0), FixedText("あ")));
  EXPECT_FALSE(logic->KeyPress(Control(0), std::nullopt));  // not code page 932
  EXPECT_EQ(suite.ui.beeps(), 5);
}

TEST_F(MsgEditTest, LeavingALineCutsItToItsBytes) {
  Open();
  Line(3).text = FixedText("ＡＢＣＤＥＦＧＨＩＪＫＬＭ");  // 26 bytes, pasted
  logic->FocusOut(Control(3));
  EXPECT_EQ(Line(3).text, FixedText("ＡＢＣＤＥＦＧＨＩＪＫＬ"));
  EXPECT_EQ(suite.ui.beeps(), 1);
}

TEST_F(MsgEditTest, ApplySavesTheLinesAndGoesBack) {
  Open();
  Line(4).text = "THANK YOU";
  logic->Apply();
  EXPECT_EQ(StoredLine(4), Hex("THANK YOU" + std::string(15, ' ')));
  EXPECT_EQ(StoredLine(0), Hex(FixedText("    いらっしゃいませ    ")));
  EXPECT_EQ(navigator.handOvers(), std::vector<MainWindow>{MainWindow::kHomeCard});
  EXPECT_EQ(suite.session->screens.currentScreen, "StartForm");
  EXPECT_EQ(suite.session->records.currentRecord, 1);
  EXPECT_TRUE(suite.ui.messages().empty());

  // Without a change the files are still written.
  Open();
  const std::string shown = MessageData();
  ASSERT_TRUE(platform::WriteWholeFile(suite.path() / "DATA/Message.dat", std::string(576, '0')));
  logic->Apply();
  EXPECT_EQ(MessageData(), shown);
}

TEST_F(MsgEditTest, BackAsksOnceWhenALineChanged) {
  Open();
  logic->Back();  // unchanged: no question
  EXPECT_EQ(navigator.handOvers().size(), 1u);
  EXPECT_TRUE(suite.ui.messages().empty());

  Open();
  Line(0).text = "NEW";
  Line(1).text = "LINES";
  suite.ui.QueueAnswer(Answer::kCancel);
  logic->Back();
  EXPECT_EQ(suite.ui.messages().size(), 1u);
  EXPECT_EQ(navigator.handOvers().size(), 1u);  // stays with the edits
  EXPECT_EQ(Line(0).text, "NEW");
  suite.ui.QueueAnswer(Answer::kNo);
  logic->Back();
  EXPECT_EQ(navigator.handOvers().size(), 2u);
  EXPECT_EQ(StoredLine(0), Hex(FixedText("    いらっしゃいませ    ")));

  Open();
  Line(0).text = "NEW";
  suite.ui.QueueAnswer(Answer::kYes);
  logic->Back();
  EXPECT_EQ(StoredLine(0), Hex("NEW" + std::string(21, ' ')));
  EXPECT_EQ(suite.ui.messages().size(), 1u);
}

TEST_F(MsgEditTest, TheCloseBoxChecksTheLineAndKeepsTheRecordNumber) {
  Open();
  suite.session->records.currentRecord = 1;
  Line(2).text = std::string(30, 'z');
  suite.ui.QueueAnswer(Answer::kNo);
  EXPECT_TRUE(logic->CloseRequested(Control(2)));
  EXPECT_EQ(Line(2).text, std::string(24, 'z'));  // cut before the question
  EXPECT_EQ(navigator.handOvers(), std::vector<MainWindow>{MainWindow::kHomeCard});
  EXPECT_TRUE(logic->CloseRequested(Control(2)));  // handed over already
  EXPECT_EQ(navigator.handOvers().size(), 1u);
}

TEST_F(MsgEditTest, TheEditMenuOffersThePadForTextLines) {
  Open();
  Line(0).selected = "AB";
  logic->EditMenuOpening(Control(0), true);
  EXPECT_EQ(logic->menu(), (EditMenuState{true, true, true, true, false}));
  Line(0).selected.clear();
  logic->EditMenuOpening(Control(0), false);
  EXPECT_EQ(logic->menu(), (EditMenuState{false, false, false, true, false}));
  logic->EditMenuOpening(-1, true);  // a button has the focus
  EXPECT_EQ(logic->menu(), EditMenuState{});
}

TEST_F(MsgEditTest, ThePadEditsTheLineWhenConfirmed) {
  Open();
  const std::string before = Line(1).text;
  navigator.QueuePadResult(std::nullopt);  // cancelled
  logic->CharacterPad(Control(1));
  EXPECT_EQ(Line(1).text, before);
  navigator.QueuePadResult(
      std::string("\x0B"
                  "A\x0F"));
  logic->CharacterPad(Control(1));
  EXPECT_EQ(Line(1).text,
            "\x0B"
            "A\x0F");
  ASSERT_EQ(navigator.padRequests().size(), 2u);
  EXPECT_EQ(navigator.padRequests()[0], std::make_pair(PadCodeTextOf(before), 24));
  logic->Apply();
  std::string blanks;
  for (int i = 0; i < 21; ++i)
    blanks += "20";
  EXPECT_EQ(StoredLine(1), "0B4100" + blanks);  // the NULL code's character is the register's 00
}

TEST_F(MsgEditTest, RowsWithoutALineAreNeitherShownNorSaved) {
  // A number row over the first line's first byte: it gets a label only.
  const auto ini = suite.path() / "DispPgm.INI";
  ASSERT_TRUE(platform::WritePrivateProfileString("MesText Header", "num", "7", ini));
  ASSERT_TRUE(
      platform::WritePrivateProfileString("MesText Header", "key7", "0,TN,60,0,0,0,1,P,0,99", ini));
  Open();
  const MessageLayout& layout = logic->layout();
  ASSERT_EQ(layout.rows.size(), 7u);
  EXPECT_FALSE(layout.rows[6].hasLine);
  EXPECT_EQ(layout.rows[6].top, 1200 + 360 * 6);
  EXPECT_EQ(suite.session->tables.fieldDefs[6].controlIndex, layout.rows[6].labelIndex);
  EXPECT_EQ(layout.firstButtonTab, 10);  // only lines take a tab stop
  const std::string before = MessageData();
  EXPECT_TRUE(logic->ConfirmLeaveRecord());  // nothing reads as changed
  EXPECT_TRUE(suite.ui.messages().empty());
  logic->Apply();
  EXPECT_EQ(MessageData(), before);
}

}  // namespace
}  // namespace vorlin
