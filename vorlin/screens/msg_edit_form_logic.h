#pragma once
// MsgEditForm, the message-line editor: the register's message lines of record
// CurrentRecord of the open screen's item, one row per field definition, a
// line (a text box of at most MaxLength bytes) for each text field, and three
// buttons that pad the line that last had the focus with blanks so that its
// text stands left, centred or right. This is the window's logic; the widget
// (msg_edit_form.h) builds the controls its layout names and passes their
// events on. Texts are code page 932.

#include <optional>
#include <string>
#include <vector>

#include "vorlin/screens/editor_record.h"
#include "vorlin/screens/navigator.h"
#include "vorlin/screens/template_form_layout.h"

namespace vorlin {

struct MessageRow {
  int field = 0;
  std::string labelTag;  // "LB" and the field's index
  std::string caption;   // the field's label
  int labelIndex = 0;    // the label's position among the window's controls
  int top = 0;           // the row's top: its label's and its line's
  bool hasLine = false;  // "TB" and "eText" fields get a line; the others a label only
  int lineIndex = -1;    // the line's position among the window's controls
  std::string tag;       // the line's Tag: the field's label
  int left = 0;
  int width = 0;
  int maxLength = 0;  // bytes of code page 932
  int tabIndex = 0;
};

struct MessageLayout : ScreenFrame {
  std::vector<MessageRow> rows;
  int controlCount = 0;
  int alignTop = 840;  // "左揃え", "中央揃え", "右揃え" above the first row
  int alignLeftLeft = 0;
  int alignCenterLeft = 0;
  int alignRightLeft = 0;
  int firstButtonTab = 0;
};

inline constexpr int kMessageFirstRowTop = 1200;
inline constexpr int kAlignLeftWidth = 735;
inline constexpr int kAlignCenterWidth = 915;
inline constexpr int kAlignRightWidth = 735;
inline constexpr int kAlignHeight = 315;

enum class LineAlignment { kLeft, kCenter, kRight };

// The text of a line aligned within maxLength bytes: trimmed of blanks and
// padded with single-byte blanks to exactly maxLength bytes (a centred text
// gets half of them in front, a half going to the even count).
std::string AlignedLine(std::string_view text, int maxLength, LineAlignment alignment);

class MsgEditFormLogic final : public EditorCommands {
 public:
  explicit MsgEditFormLogic(Navigator& navigator);

  // The load (LoadMessageScreen up to the controls): the item, the screen's
  // definitions and texts, the record count and the rows' places.
  const MessageLayout& Load(const LabelMeasure& measure);
  // The widget's line at a control index of the layout.
  void Attach(int control, EditorInput& line);
  // The load, last part: the record loaded and shown in the lines.
  void ShowRecord();

  const MessageLayout& layout() const { return layout_; }
  const EditMenuState& menu() const override { return menu_; }
  // CurrentLine: the control index of the line the alignment buttons act
  // on, the line that last received the focus; -1 before any.
  int currentLine() const { return currentLine_; }

  // The events of the lines, by control index; typed text as the record
  // editor's (TemplateFormLogic::KeyPress). KeyPress: false when dropped.
  bool KeyPress(int control, const std::optional<std::string>& typed) override;
  // A line receives the focus, however: it is CurrentLine from now on.
  void FocusIn(int control);
  void FocusOut(int control) override;
  // An alignment button, or its shortcut: CurrentLine aligned.
  void Align(LineAlignment alignment);

  // "Apply": saves and goes back without asking; stays after a failed save.
  void Apply() override { record_.Apply(); }
  // "<<": goes back after the save question.
  void Back() override { record_.Back(); }
  // The close box, after the check of the line with the focus: true when
  // the window may close (it has handed over).
  bool CloseRequested(int activeControl) override;
  void EditMenuOpening(int activeControl, bool clipboardHasText) override;
  void HelpMenuOpening(int activeControl) override;
  // "Character Pad...": the pad for the line with the focus.
  void CharacterPad(int activeControl) override;
  void Help() override { navigator_.ShowHelpFile(); }
  void About() override { navigator_.ShowAboutBox(); }

  // True when the window may be left (nothing changed, or Yes or No).
  bool ConfirmLeaveRecord() { return record_.ConfirmLeave(); }

 private:
  const MessageRow* RowOf(int control) const;
  EditorInput* LineOf(int control) const { return record_.InputAt(control); }

  Navigator& navigator_;
  MessageLayout layout_;
  // The lines by control index, each checked against the field its Tag
  // names; "Apply" and "<<" leave with CurrentRecord 1.
  EditorRecord record_{navigator_, 1};
  EditMenuState menu_;
  int currentLine_ = -1;
};

}  // namespace vorlin
