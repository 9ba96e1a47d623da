#pragma once
// The character pad's line: the text as the PC holds it (code page 932), and
// the grid row that shows it as the register prints it, one cell per
// character, the register's special characters as pictures. The window
// CodeInForm only shows this model and hands it the user's keys and clicks.
//
// Positions count characters (a double-byte character counts one); lengths
// that decide whether a code fits count bytes of code page 932.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tool_common/ui_services.h"
#include "vorlin/records/code_tables.h"

namespace vorlin {

// A cell of the grid row: the picture of a special character, or a character.
struct PadCell {
  int32_t width = 0;    // twips
  std::string picture;  // resource name of the picture
  std::string text;     // the character shown (code page 932)

  friend bool operator==(const PadCell&, const PadCell&) = default;
};

// The register codes of a line of PC text, as upper-case hexadecimal text (the
// pad's input), converted whole however long the line is.
std::string PadCodeTextOf(std::string_view pcText);

class CharacterPad {
 public:
  // The width in twips of a character in the window's font.
  using TextWidth = std::function<int32_t(std::string_view character)>;

  // Widths of the grid: the fixed column, the empty cell of an empty line,
  // and the picture holder of a single-byte and of a double-byte code.
  static constexpr int32_t kFixedColumnWidth = 1;
  static constexpr int32_t kEmptyCellWidth = 160;
  static constexpr int32_t kSinglePictureWidth = 235;
  static constexpr int32_t kDoublePictureWidth = 330;

  CharacterPad(const CodeTables& tables, tool::UiServices& ui, TextWidth textWidth);

  // SetTextMaxLength: the most bytes the line may take.
  void SetTextMaxLength(int maxLength) { maxLength_ = maxLength; }
  int maxLength() const { return maxLength_; }

  // LoadPadText: the line from the register codes of padCodeText (two hex
  // digits a single-byte code, four a double-byte one); no length test. The
  // caret ends after the last character.
  void LoadPadText(std::string_view padCodeText);

  // The text box's selection before a key or click reaches the pad.
  void SetSelection(int start, int length);

  // A typed character (its code page 932 code), control characters included;
  // refused with a beep when it does not fit.
  void TypeCharacter(int32_t code);
  // Backspace: the character before the caret, or every selected character
  // when two or more are selected.
  void Backspace();
  // Delete: the character after the caret (after the selection's start).
  // False when none follows: the key then does nothing here.
  bool Delete();
  // A click in the text box: the grid follows the caret.
  void ClickText() { current_ = caret_; }
  // The grid cursor one cell left (-1) or right (+1) as the caret moves.
  void MoveGridCursor(int step);
  // A picture button: its special character at the caret; the 4BYTE code is
  // followed, after the next character, by the NULL code.
  void InsertSpecialCode(int32_t code);

  // OK: the result is the line as it stands.
  void Accept();
  bool accepted() const { return accepted_; }
  // The line for the caller's text box, up to a NUL character.
  std::string ResultText() const;

  std::string Text() const;
  const std::vector<std::string>& characters() const { return characters_; }
  int caret() const { return caret_; }
  int selectionLength() const { return selectionLength_; }
  // The grid row; cell 0 is the fixed column.
  const std::vector<PadCell>& cells() const { return cells_; }
  // The cell of the character before the caret (0: the caret is at the start).
  int currentColumn() const { return current_; }

  const CodeTables& tables() const { return tables_; }

 private:
  enum class CellKind { kPicture, kCharacter };

  int LastColumn() const { return static_cast<int>(cells_.size()) - 1; }
  std::size_t ByteLength() const;
  // PictureOf: the picture name of a code; sizes the picture holder to it.
  std::string PictureOf(int32_t code);
  bool HasNoRoom(int32_t code);
  void InsertGridCell(CellKind kind, const std::string& content, int column);
  void OpenGridCell(int column);
  void RemoveGridCell(int column);
  void MoveCell(int from, int to);
  // The PC character of a code: through the editing exchange table when
  // exchanged is true, else the character of that number.
  std::string PcCharacter(int32_t code, bool exchanged) const;
  void InsertPadText(const std::string& character, int position);
  // InsertCode: a code at the caret; a register code that has no picture
  // goes through the exchange table when it comes from the caller's line.
  void InsertCode(int32_t code, bool fromRegister);

  const CodeTables& tables_;
  tool::UiServices& ui_;
  TextWidth textWidth_;
  int maxLength_ = 0;
  std::vector<std::string> characters_;
  int caret_ = 0;
  int selectionLength_ = 0;
  std::vector<PadCell> cells_;
  int current_ = 0;
  int32_t pictureHolderWidth_ = kSinglePictureWidth;
  bool accepted_ = false;
};

}  // namespace vorlin
