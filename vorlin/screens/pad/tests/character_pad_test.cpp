#include "vorlin/screens/pad/character_pad.h"

#include <gtest/gtest.h>

#include <memory>

#include "tool_common/testing/scripted_ui.h"

namespace vorlin {
namespace {

// The installation's kind of tables: some single-byte specials, two
// double-byte ones, the 4BYTE code 0B and the NULL code 0F.
CodeTables Tables() {
  CodeTables tables;
  tables.single = {
      {0x0B, "SJ00B.BMP"}, {0x10, "SP016.BMP"}, {0x1F, "SP031.BMP"}, {0x7E, "SP126.BMP"}};
  tables.wide = {{0xED76, "SJED76.BMP"}, {0xED94, "SJED94.BMP"}};
  tables.fourByteCode = 0x0B;
  tables.nullCode = 0x0F;
  return tables;
}

constexpr int32_t kByteWidth = 100;  // twips per byte of a character in the fake font

int32_t TextCellWidth(std::size_t bytes) {
  return 2 * kByteWidth * static_cast<int32_t>(bytes) + 60;
}

class CharacterPadTest : public ::testing::Test {
 protected:
  // A pad opened on a line of register codes.
  CharacterPad& Open(std::string_view codes, int maxLength) {
    pad_ = std::make_unique<CharacterPad>(tables_, ui_, [](std::string_view character) {
      return static_cast<int32_t>(character.size()) * kByteWidth;
    });
    pad_->SetTextMaxLength(maxLength);
    pad_->LoadPadText(codes);
    return *pad_;
  }

  // Every character has its cell, in order: a picture for a special
  // character, else the character itself.
  static void ExpectGridFollowsText(const CharacterPad& pad) {
    const auto& characters = pad.characters();
    const auto& cells = pad.cells();
    if (characters.empty()) {
      ASSERT_EQ(cells.size(), 2u);
      EXPECT_TRUE(cells[1].picture.empty() && cells[1].text.empty());
      return;
    }
    ASSERT_EQ(cells.size(), characters.size() + 1);
    for (std::size_t i = 0; i < characters.size(); ++i) {
      const PadCell& cell = cells[i + 1];
      EXPECT_TRUE(!cell.picture.empty() || cell.text == characters[i]) << i;
    }
  }

  CodeTables tables_ = Tables();
  tool::testing::ScriptedUi ui_;
  std::unique_ptr<CharacterPad> pad_;
};

TEST_F(CharacterPadTest, TheFirstTypedCharacterTakesTheEmptyCell) {
  CharacterPad& pad = Open("", 24);
  ASSERT_EQ(pad.cells().size(), 2u);
  EXPECT_EQ(pad.cells()[1], (PadCell{CharacterPad::kEmptyCellWidth, "", ""}));
  pad.TypeCharacter('A');
  EXPECT_EQ(pad.Text(), "A");
  ASSERT_EQ(pad.cells().size(), 2u);
  EXPECT_EQ(pad.cells()[1], (PadCell{TextCellWidth(1), "", "A"}));
  EXPECT_EQ(pad.caret(), 1);
  EXPECT_EQ(pad.currentColumn(), 1);

  // In the middle: a new cell opens after the caret's character.
  pad.TypeCharacter('C');
  pad.SetSelection(1, 0);
  pad.TypeCharacter('B');
  EXPECT_EQ(pad.Text(), "ABC");
  EXPECT_EQ(pad.caret(), 2);
  ExpectGridFollowsText(pad);
  pad.SetSelection(0, 0);
  pad.TypeCharacter(0x8140);  // a double-byte blank at the start
  EXPECT_EQ(pad.Text(),
            "\x81\x40"
            "ABC");
  EXPECT_EQ(pad.cells()[1].width, TextCellWidth(2));
  ExpectGridFollowsText(pad);

  // A selection is not replaced: the character goes in at its start.
  pad.SetSelection(1, 2);
  pad.TypeCharacter('x');
  EXPECT_EQ(pad.Text(),
            "\x81\x40"
            "xABC");
  EXPECT_EQ(pad.selectionLength(), 0);
  ExpectGridFollowsText(pad);
  EXPECT_EQ(ui_.beeps(), 0);
}

TEST_F(CharacterPadTest, RoomIsCountedInBytes) {
  struct Case {
    const char* codes;  // the line as loaded
    int maxLength;
    int32_t typed;
    bool taken;
  };
  const Case cases[] = {
      {"414141414141414141", 10, 'B', true},           // 9 of 10 bytes: a single byte fits
      {"414141414141414141", 10, 0x82A0, false},       // ... a double-byte one does not
      {"41414141414141414141", 10, 'B', false},        // full
      {"8140814081408140", 10, 0x82A0, true},          // 8 of 10
      {"", 0, 'A', false},                             // a maximum of 0 takes nothing
      {"41414141414141414141414141", 10, 'B', false},  // loaded longer than the maximum
  };
  for (const Case& c : cases) {
    ui_.ClearCalls();
    CharacterPad& pad = Open(c.codes, c.maxLength);
    const std::string before = pad.Text();
    pad.TypeCharacter(c.typed);
    EXPECT_EQ(pad.Text() != before, c.taken) << c.codes << " " << c.typed;
    EXPECT_EQ(ui_.beeps(), c.taken ? 0 : 1) << c.codes << " " << c.typed;
  }
}

TEST_F(CharacterPadTest, LoadingShowsSpecialCharactersAsPicturesWithTheirPcCharacters) {
  CharacterPad& pad = Open("41ED7642", 24);
  EXPECT_EQ(pad.Text(),
            "A\xFA\x93"
            "B");  // 0xED76 is the PC character 0xFA93
  ASSERT_EQ(pad.cells().size(), 4u);
  EXPECT_EQ(pad.cells()[1].text, "A");
  EXPECT_EQ(pad.cells()[2], (PadCell{412, "SJED76.BMP", ""}));  // 330 x 1.25, halves to even
  EXPECT_EQ(pad.cells()[3].text, "B");
  EXPECT_EQ(pad.caret(), 3);
  EXPECT_EQ(pad.selectionLength(), 0);
  EXPECT_EQ(pad.currentColumn(), 3);

  CharacterPad& single = Open("1F41", 24);
  EXPECT_EQ(single.cells()[1], (PadCell{294, "SP031.BMP", ""}));  // 235 x 1.25
  EXPECT_EQ(single.Text(),
            "\x0C"
            "A");  // its PC character

  // One character: the grid keeps its two columns and the current column 0.
  EXPECT_EQ(Open("41", 24).currentColumn(), 0);
}

TEST_F(CharacterPadTest, LoadingKeepsTheRegisterNulAndCodesWithoutPictures) {
  CharacterPad& pad = Open("410042", 24);
  EXPECT_EQ(pad.Text(),
            "A\x0F"
            "B");  // 0x00 shows as the NULL code's character
  EXPECT_EQ(pad.cells()[2].text, "\x0F");

  // A code that neither table lists enters as the character of its number.
  EXPECT_EQ(Open("8140", 24).Text(), "\x81\x40");
  EXPECT_EQ(Open("0B", 24).Text(), "\x0B");  // a special code that the exchange does not list

  // The register's tilde (0x02) comes back as the PC tilde, so that a line
  // the pad leaves alone is saved as it was.
  const std::string line = "A~B\x0C\xFA\x93";
  CharacterPad& round = Open(PadCodeTextOf(line), 24);
  EXPECT_EQ(round.Text(), line);
  EXPECT_EQ(round.cells()[2], (PadCell{TextCellWidth(1), "", "~"}));
  EXPECT_EQ(PadCodeTextOf(round.ResultText()), PadCodeTextOf(line));
}

TEST_F(CharacterPadTest, ALeadByteWithoutItsTrailByteIsCutOff) {
  EXPECT_EQ(Open("41ED", 24).Text(), "A");
  EXPECT_EQ(Open("414", 24).Text(), "A");  // half a pair
  ExpectGridFollowsText(*pad_);
}

TEST_F(CharacterPadTest, PadCodeTextConvertsAnyLengthThroughTheEditingTable) {
  EXPECT_EQ(PadCodeTextOf("A~\x0C\xFA\x93"), "41021FED76");
  std::string longHex;
  for (int i = 0; i < 1500; ++i)
    longHex += "41ED76";
  std::string longLine;
  for (int i = 0; i < 1500; ++i)
    longLine += "A\xFA\x93";
  EXPECT_EQ(PadCodeTextOf(longLine), longHex);  // far beyond 1000 characters
  EXPECT_EQ(Open(longHex, 5000).Text(), longLine);
}

TEST_F(CharacterPadTest, TheFourByteButtonClosesTheNextCharacterWithTheNullCode) {
  // At the end of the line: the 4BYTE code alone.
  CharacterPad& end = Open("41", 24);
  end.InsertSpecialCode(0x0B);
  EXPECT_EQ(end.Text(), "A\x0B");
  EXPECT_EQ(end.caret(), 2);
  ExpectGridFollowsText(end);

  // Before a letter X: the 4BYTE code, X, the NULL code, the caret after it.
  CharacterPad& middle = Open("5859", 24);
  middle.SetSelection(0, 0);
  middle.InsertSpecialCode(0x0B);
  EXPECT_EQ(middle.Text(),
            "\x0B"
            "X\x0F"
            "Y");
  EXPECT_EQ(middle.caret(), 3);
  EXPECT_EQ(middle.currentColumn(), 3);
  EXPECT_EQ(middle.cells()[1], (PadCell{294, "SJ00B.BMP", ""}));
  EXPECT_EQ(middle.cells()[3], (PadCell{TextCellWidth(1), "", "\x0F"}));
  ExpectGridFollowsText(middle);

  // With one byte left the 4BYTE code goes in and its NULL code is refused.
  ui_.ClearCalls();
  CharacterPad& tight = Open("58", 2);
  tight.SetSelection(0, 0);
  tight.InsertSpecialCode(0x0B);
  EXPECT_EQ(tight.Text(),
            "\x0B"
            "X");
  EXPECT_EQ(ui_.beeps(), 1);

  // A double-byte picture code: its PC character, a picture cell 412 wide.
  CharacterPad& wide = Open("4142", 24);
  wide.SetSelection(1, 0);
  wide.InsertSpecialCode(0xED94);
  EXPECT_EQ(wide.Text(),
            "A\xFA\xB0"
            "B");
  EXPECT_EQ(wide.cells()[2], (PadCell{412, "SJED94.BMP", ""}));
  EXPECT_EQ(wide.caret(), 2);
  ExpectGridFollowsText(wide);

  // No room at all: a beep and nothing changes.
  ui_.ClearCalls();
  CharacterPad& full = Open("4142", 3);
  full.InsertSpecialCode(0xED94);
  EXPECT_EQ(full.Text(), "AB");
  EXPECT_EQ(ui_.beeps(), 1);
}

TEST_F(CharacterPadTest, BackspaceAndDeleteRemoveCharactersAndTheirCells) {
  // The caret at the start with at most one character selected: nothing.
  CharacterPad& pad = Open("414243", 24);
  pad.SetSelection(0, 1);
  pad.Backspace();
  EXPECT_EQ(pad.Text(), "ABC");

  // One character selected further on: the one before the selection goes.
  pad.SetSelection(2, 1);
  pad.Backspace();
  EXPECT_EQ(pad.Text(), "AC");
  EXPECT_EQ(pad.caret(), 1);
  ExpectGridFollowsText(pad);

  // Two or more selected: all of them go.
  CharacterPad& several = Open("41424344", 24);
  several.SetSelection(1, 2);
  several.Backspace();
  EXPECT_EQ(several.Text(), "AD");
  EXPECT_EQ(several.caret(), 1);
  ExpectGridFollowsText(several);

  // Delete takes the character after the selection's start.
  CharacterPad& del = Open("41ED7642", 24);
  del.SetSelection(1, 2);
  EXPECT_TRUE(del.Delete());
  EXPECT_EQ(del.Text(), "AB");
  EXPECT_EQ(del.caret(), 1);
  ExpectGridFollowsText(del);
  del.SetSelection(2, 0);
  EXPECT_FALSE(del.Delete());  // nothing follows the caret
  EXPECT_EQ(del.Text(), "AB");

  // Deleting the only character leaves two columns, column 1 empty.
  CharacterPad& only = Open("41", 24);
  only.Backspace();
  EXPECT_EQ(only.Text(), "");
  ASSERT_EQ(only.cells().size(), 2u);
  EXPECT_EQ(only.cells()[1].text, "");
  EXPECT_EQ(only.currentColumn(), 0);
  only.TypeCharacter('Z');
  EXPECT_EQ(only.Text(), "Z");
  ExpectGridFollowsText(only);
}

TEST_F(CharacterPadTest, TheGridCursorFollowsTheCaret) {
  CharacterPad& pad = Open("414243", 24);
  EXPECT_EQ(pad.currentColumn(), 3);
  pad.MoveGridCursor(+1);  // at the last column already
  EXPECT_EQ(pad.currentColumn(), 3);
  pad.MoveGridCursor(-1);
  pad.MoveGridCursor(-1);
  EXPECT_EQ(pad.currentColumn(), 1);
  pad.SetSelection(0, 0);
  pad.ClickText();
  EXPECT_EQ(pad.currentColumn(), 0);
  pad.MoveGridCursor(-1);
  EXPECT_EQ(pad.currentColumn(), 0);
  CharacterPad& empty = Open("", 24);
  empty.MoveGridCursor(+1);  // an empty line does not move
  EXPECT_EQ(empty.currentColumn(), 0);
}

TEST_F(CharacterPadTest, TheResultIsTheLineUpToANul) {
  CharacterPad& pad = Open("41", 24);
  EXPECT_FALSE(pad.accepted());
  pad.Accept();
  EXPECT_TRUE(pad.accepted());
  EXPECT_EQ(pad.ResultText(), "A");

  tables_.nullCode = 0;  // the default NULL code is the character 0x00
  CharacterPad& nul = Open("410042", 24);
  EXPECT_EQ(nul.characters().size(), 3u);  // the pad keeps it in place
  EXPECT_EQ(nul.ResultText(), "A");        // a text box ends there
}

}  // namespace
}  // namespace vorlin
