/*
 * Keeps two views of one line in step. The first is characters_, one code page 932 string per
 * character, with the caret and the selection over it. The second is cells_, the grid row, where
 * cell 0 is the fixed column and cell k shows character k. Each edit (loading, typing, Backspace,
 * Delete, a picture button) changes the grid first and then the character list. current_ names the
 * column of the character before the caret and is set from caret_ as an edit starts. Text moves
 * between PC characters and register codes through the editing exchange table.
 */
#include "vorlin/screens/pad/character_pad.h"

#include <algorithm>
#include <cmath>

#include "fieldkit/fieldkit.h"
#include "platform/cp932.h"
#include "platform/hex.h"
#include "tool_common/leading_number.h"

namespace vorlin {
namespace {

constexpr int32_t kEditingTable = 0;

// The value of the hex digits at text[at, at + count); a character that is
// not a hex digit counts as 0.
int32_t HexValue(std::string_view text, std::size_t at, std::size_t count) {
  // The caller checks that count digits remain: "1A" at 0 with count 2 gives 1*16 + 10 = 26.
  int32_t value = 0;
  for (std::size_t i = at; i < at + count; ++i)
    value = value * 16 + std::max(platform::HexDigitValue(text[i]), 0);
  return value;
}

// A double-byte code 0xHHLL gives the byte HH and then LL; any other code gives its low byte
// alone.
std::string CharacterOfCode(int32_t code) {
  if (IsDoubleByteCode(code))
    return {static_cast<char>((code >> 8) & 0xFF), static_cast<char>(code & 0xFF)};
  return std::string(1, static_cast<char>(code & 0xFF));
}

}  // namespace

std::string PadCodeTextOf(std::string_view pcText) {
  // The text is cut at its first NUL. The buffer holds two hex digits per byte plus a terminator
  // (5 bytes for "AB"), and the result is cut again at the buffer's first NUL.
  const std::string text(pcText.substr(0, pcText.find('\0')));
  std::string hex(2 * text.size() + 1, '\0');
  XchgStrPCtoECR(text.c_str(), hex.data(), kEditingTable);
  return std::string(hex.c_str());
}

CharacterPad::CharacterPad(const CodeTables& tables, tool::UiServices& ui, TextWidth textWidth)
    : tables_(tables),
      ui_(ui),
      textWidth_(std::move(textWidth)),
      cells_{{kFixedColumnWidth, {}, {}}, {kEmptyCellWidth, {}, {}}} {}

std::size_t CharacterPad::ByteLength() const {
  std::size_t bytes = 0;
  for (const std::string& character : characters_)
    bytes += character.size();
  return bytes;
}

std::string CharacterPad::Text() const {
  std::string text;
  for (const std::string& character : characters_)
    text += character;
  return text;
}

std::string CharacterPad::ResultText() const {
  const std::string text = Text();
  // A NUL character in the line, which PcCharacter keeps as a character of its own, ends the
  // result.
  return text.substr(0, text.find('\0'));
}

void CharacterPad::Accept() {
  accepted_ = true;
}

void CharacterPad::SetSelection(int start, int length) {
  const int count = static_cast<int>(characters_.size());
  // Both values are clamped to the line: with 3 characters, start 5 and length 2 give caret 3 and
  // length 0.
  caret_ = std::clamp(start, 0, count);
  selectionLength_ = std::clamp(length, 0, count - caret_);
}

std::string CharacterPad::PictureOf(int32_t code) {
  // Sets the picture holder's width as a side effect, which InsertGridCell uses for a picture
  // cell, so a picture must be looked up before its cell is inserted.
  pictureHolderWidth_ = IsDoubleByteCode(code) ? kDoublePictureWidth : kSinglePictureWidth;
  return tables_.PictureOf(code);
}

bool CharacterPad::HasNoRoom(int32_t code) {
  const auto bytes = static_cast<int64_t>(ByteLength());
  // With maxLength 10, nine bytes still take a single-byte code but not a double-byte one, and ten
  // bytes take nothing. While maxLength is 0, every code is refused.
  const bool noRoom =
      bytes == maxLength_ - 1 ? IsDoubleByteCode(code) : bytes >= static_cast<int64_t>(maxLength_);
  if (noRoom)
    ui_.Beep();
  return noRoom;
}

void CharacterPad::MoveCell(int from, int to) {
  // The width moves with the content; the source keeps its width and loses only its picture and
  // text.
  cells_[to] = cells_[from];
  cells_[from].picture.clear();
  cells_[from].text.clear();
}

void CharacterPad::OpenGridCell(int column) {
  // The untouched empty cell of an empty line takes the first character as it is. A cursor on the
  // last column appends a cell. Otherwise a cell is appended and the cells after column move one
  // right: with fixed, a, b and column 1, b moves to 3 and cell 2 is opened.
  if (current_ == 0) {
    if (cells_.size() == 2 && characters_.empty())
      return;  // the empty cell takes the first character
  } else if (current_ == LastColumn()) {
    cells_.push_back({});
    return;
  }
  const int oldLast = LastColumn();
  cells_.push_back({});
  for (int i = oldLast; i >= column + 1; --i)
    MoveCell(i, i + 1);
  current_ = column;
}

void CharacterPad::InsertGridCell(CellKind kind, const std::string& content, int column) {
  OpenGridCell(column);
  const int k = column + 1;
  if (k <= 0 || k > LastColumn())
    return;
  PadCell& cell = cells_[k];
  if (kind == CellKind::kPicture) {
    // The holder width from PictureOf, times 1.25 and rounded half to even: 235 gives 293.75, so
    // 294, and 330 gives 412.5, so 412.
    cell.width = static_cast<int32_t>(tool::RoundHalfEven(pictureHolderWidth_ * 1.25));
    cell.picture = content;
    cell.text.clear();
  } else {
    // Twice the character's width plus 60 twips: a width of 120 gives 300.
    cell.width = 2 * textWidth_(content) + 4 * 15;
    cell.picture.clear();
    cell.text = content;
  }
}

void CharacterPad::RemoveGridCell(int column) {
  current_ = column;
  if (column <= 0 || column > LastColumn())
    return;
  // The last cell is dropped only while another character cell remains; otherwise it is cleared,
  // so the grid keeps its empty cell.
  if (column == LastColumn()) {
    if (cells_.size() > 2) {
      cells_.pop_back();
    } else {
      cells_[column].picture.clear();
      cells_[column].text.clear();
    }
    current_ = column - 1;
    return;
  }
  // A middle cell is closed by moving each later cell one left and dropping the last; in both
  // paths current_ ends on the column before.
  for (int i = column + 1; i <= LastColumn(); ++i)
    MoveCell(i, i - 1);
  current_ = column - 1;
  cells_.pop_back();
}

void CharacterPad::MoveGridCursor(int step) {
  // Moving left stops at column 0; moving right needs a column to the right and a non-empty line.
  if (step < 0) {
    if (current_ > 0)
      --current_;
  } else if (current_ < LastColumn() && !characters_.empty()) {
    current_ += step;
  }
}

std::string CharacterPad::PcCharacter(int32_t code, bool exchanged) const {
  if (!exchanged)
    return CharacterOfCode(code);
  std::string hex;
  const int digits = IsDoubleByteCode(code) ? 4 : 2;
  // A double-byte code gives four upper-case hex digits and any other code two, high nibble first
  // (0x1F gives "1F"). The output buffer has one byte per two digits plus a terminator.
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
    hex.push_back(platform::kUpperHexDigits[(code >> shift) & 0xF]);
  std::string pc(hex.size() / 2 + 1, '\0');
  XchgStrECRtoPC(hex.c_str(), pc.data(), kEditingTable);
  std::string character(pc.c_str());
  // A code whose PC character is NUL keeps its place as that character.
  return character.empty() ? std::string(1, '\0') : character;
}

void CharacterPad::InsertPadText(const std::string& character, int position) {
  // A position out of range is clamped, so an insertion past the end appends.
  position = std::clamp(position, 0, static_cast<int>(characters_.size()));
  characters_.insert(characters_.begin() + position, character);
}

void CharacterPad::InsertCode(int32_t code, bool fromRegister) {
  const std::string picture = PictureOf(code);
  const int position = caret_;
  // Code 0 is shown and stored as the character numbered by tables_.nullCode, without the exchange
  // table. A code with a picture shows the picture, while the text gets its exchanged character.
  if (code == 0) {
    const std::string character = PcCharacter(tables_.nullCode, false);
    InsertGridCell(CellKind::kCharacter, character, current_);
    InsertPadText(character, position);
  } else if (!picture.empty()) {
    InsertGridCell(CellKind::kPicture, picture, current_);
    InsertPadText(PcCharacter(code, true), position);
  } else {
    // The caller's line came through the exchange table; taking its codes
    // back the same way keeps a line that the pad does not change as it was.
    const std::string character = PcCharacter(code, fromRegister);
    InsertGridCell(CellKind::kCharacter, character, current_);
    InsertPadText(character, position);
  }
  // Each insertion puts the grid cursor and the caret after the new character and drops any
  // selection.
  ++current_;
  caret_ = position + 1;
  selectionLength_ = 0;
}

void CharacterPad::LoadPadText(std::string_view padCodeText) {
  // Two hex digits are read at a time; when they form a code page 932 lead byte, four digits are
  // read as one double-byte code. A single trailing digit is ignored, and no length test is made.
  for (std::size_t at = 0; at + 2 <= padCodeText.size();) {
    int32_t code = HexValue(padCodeText, at, 2);
    if (platform::IsCp932LeadByte(static_cast<unsigned char>(code))) {
      if (at + 4 > padCodeText.size())
        break;  // a lead byte without its trail byte is half a character
      code = HexValue(padCodeText, at, 4);
      at += 4;
    } else {
      at += 2;
    }
    InsertCode(code, true);
  }
  // The caret goes to the end. The grid cursor goes to the last column only when the grid has more
  // than two cells, and otherwise stays at 0.
  current_ = 0;
  caret_ = static_cast<int>(characters_.size());
  selectionLength_ = 0;
  if (cells_.size() > 2)
    current_ = LastColumn();
}

void CharacterPad::TypeCharacter(int32_t code) {
  // The room test comes first, so a refused key changes neither the caret nor the grid.
  if (HasNoRoom(code))
    return;
  current_ = caret_;
  InsertCode(code, false);
}

void CharacterPad::Backspace() {
  current_ = caret_;
  // With at most one character selected, the cell at the caret and the character before it go.
  // With two or more, they go from the last back to the first, so indices still to be removed stay
  // valid: caret 2 with selection 3 removes cells 5, 4, 3 and characters 4, 3, 2, leaving the
  // caret at 2. At the start with no selection nothing changes.
  if (current_ >= 1 && selectionLength_ <= 1) {
    RemoveGridCell(current_);
    characters_.erase(characters_.begin() + (caret_ - 1));
  } else if (selectionLength_ >= 2) {
    for (int b = caret_ + selectionLength_; b >= caret_ + 1; --b) {
      current_ = b;
      RemoveGridCell(b);
      characters_.erase(characters_.begin() + (b - 1));
    }
  } else {
    return;
  }
  caret_ = current_;
  selectionLength_ = 0;
  MoveGridCursor(0);
}

bool CharacterPad::Delete() {
  current_ = caret_;
  // When no column follows the cursor, false is returned with the line unchanged.
  if (current_ >= LastColumn())
    return false;
  RemoveGridCell(current_ + 1);
  // The character is erased only when one follows the caret in the text.
  if (caret_ < static_cast<int>(characters_.size()))
    characters_.erase(characters_.begin() + caret_);
  caret_ = current_;
  selectionLength_ = 0;
  MoveGridCursor(0);
  return true;
}

void CharacterPad::InsertSpecialCode(int32_t code) {
  current_ = caret_;
  if (HasNoRoom(code))
    return;
  InsertGridCell(CellKind::kPicture, PictureOf(code), current_);
  ++current_;
  int position = caret_;
  InsertPadText(PcCharacter(code, true), position);
  caret_ = position + 1;
  selectionLength_ = 0;
  // Only the 4BYTE code goes on. The NULL code goes after the character that already follows it,
  // with its own room test on the line that now holds the 4BYTE code; without a following
  // character nothing more is inserted.
  if (code != tables_.fourByteCode)
    return;

  // The NULL code closes the character that follows the 4BYTE code.
  const int32_t nullCode = tables_.nullCode;
  if (HasNoRoom(nullCode))
    return;
  position = caret_ + 1;
  if (position > static_cast<int>(characters_.size()))
    return;
  pictureHolderWidth_ = kSinglePictureWidth;
  // The cursor first steps over the following character, so the NULL code's character cell lands
  // after it.
  ++current_;
  const std::string character = PcCharacter(nullCode, false);
  InsertGridCell(CellKind::kCharacter, character, current_);
  ++current_;
  InsertPadText(character, position);
  caret_ = position + 1;
}

}  // namespace vorlin
