/*
 * Model side of the message-line editor. Load builds a MessageLayout from the field definitions,
 * and the other methods pass the window's events on to record_, which holds the inputs of the
 * lines. currentLine_ is the control index of the last line that took focus, -1 after Load, and
 * Align rewrites that line padded to its maximum length. FocusIn, Align, the menu handlers and
 * CharacterPad do nothing once record_.left() is true. Load must run before Attach, which looks
 * the control up in the layout.
 */
#include "vorlin/screens/msg_edit_form_logic.h"

#include <algorithm>

#include "platform/cp932.h"
#include "tool_common/leading_number.h"

namespace vorlin {

namespace {

// The vertical distance in twips between the tops of successive rows.
constexpr int kRowStepTwips = 360;

// Only controls of kind "TB" or "eText" get a line.
bool IsLineKind(std::string_view kind) {
  return kind == "TB" || kind == "eText";
}

}  // namespace

std::string AlignedLine(std::string_view text, int maxLength, LineAlignment alignment) {
  // A negative maxLength is treated as 0.
  const auto width = static_cast<std::size_t>(std::max(maxLength, 0));
  // A text longer than the line (pasted, say) keeps its first bytes, so that
  // the result stays within the line.
  const std::string trimmed(platform::CutCp932(TrimBlanks(text), width));
  // blanks is the room left in the line: width 10 and text "ABC" give 7.
  const std::size_t blanks = width - trimmed.size();
  switch (alignment) {
    case LineAlignment::kLeft:
      return trimmed + std::string(blanks, ' ');
    case LineAlignment::kRight:
      return std::string(blanks, ' ') + trimmed;
    case LineAlignment::kCenter: {
      // The left share is rounded half to even: 7 blanks give 3.5, so 4 before and 3 after; 5
      // blanks give 2.5, so 2 before and 3 after.
      const auto before = static_cast<std::size_t>(tool::RoundHalfEven(blanks / 2.0));
      return std::string(before, ' ') + trimmed + std::string(blanks - before, ' ');
    }
  }
  // Reached only for an alignment outside the three cases; the text is returned without padding.
  return trimmed;
}

MsgEditFormLogic::MsgEditFormLogic(Navigator& navigator) : navigator_(navigator) {}

const MessageLayout& MsgEditFormLogic::Load(const LabelMeasure& measure) {
  VorlinSession& session = navigator_.session();
  // Reset before loading, so no current line from an earlier load remains.
  currentLine_ = -1;
  LoadOpenScreen(navigator_);
  DefinitionTables& tables = session.tables;

  // BuildMessageLines.
  layout_ = MessageLayout{};
  PlaceScreenFrame(tables, layout_);
  int top = kMessageFirstRowTop;
  int widest = 0;
  for (int j = 0; j < static_cast<int>(tables.fieldDefs.size()); ++j) {
    FieldDef& def = tables.fieldDefs[j];
    MessageRow row;
    row.field = j;
    row.labelTag = "LB" + std::to_string(j);
    row.caption = def.label;
    // Labels take consecutive control indices in field order, all before any line's index.
    row.labelIndex = layout_.controlCount++;
    row.top = top;
    // Set to the label's index here and replaced by the line's index below for fields that have a
    // line.
    def.controlIndex = row.labelIndex;
    widest = std::max(widest, measure(def.label));
    top += kRowStepTwips;
    layout_.rows.push_back(std::move(row));
  }
  // The alignment buttons start 75 twips left of where the lines start, and each button follows
  // the one before with a 20-twip gap.
  layout_.alignLeftLeft = widest + 120 - 5 * 15;
  layout_.alignCenterLeft = layout_.alignLeftLeft + kAlignLeftWidth + 20;
  layout_.alignRightLeft = layout_.alignCenterLeft + kAlignCenterWidth + 20;
  // Lines take tab indices from 4 upward in field order; firstButtonTab is the next free index.
  int tab = 4;
  for (MessageRow& row : layout_.rows) {
    FieldDef& def = tables.fieldDefs[row.field];
    if (!IsLineKind(def.controlKind))
      continue;
    row.hasLine = true;
    row.lineIndex = layout_.controlCount++;
    def.controlIndex = row.lineIndex;
    row.tag = def.label;
    // Lines start 120 twips right of the widest label, and each unit of the field's width is 15
    // twips.
    row.left = widest + 120;
    row.width = 15 * def.width;
    row.maxLength = session.codec.FieldDisplayWidth(row.field);
    row.tabIndex = tab++;
  }
  layout_.firstButtonTab = tab;
  // The record is sized for every control, labels included.
  record_.Reset(layout_.controlCount);
  return layout_;
}

void MsgEditFormLogic::Attach(int control, EditorInput& line) {
  // Rows without a line are neither shown nor checked nor saved.
  if (const MessageRow* row = RowOf(control))
    record_.Attach(control, line, row->tag, row->maxLength);
}

const MessageRow* MsgEditFormLogic::RowOf(int control) const {
  for (const MessageRow& row : layout_.rows) {
    if (row.hasLine && row.lineIndex == control)
      return &row;
  }
  return nullptr;
}

void MsgEditFormLogic::ShowRecord() {
  VorlinSession& session = navigator_.session();
  session.store.LoadItemFiles();
  record_.ShowAllFields();
}

bool MsgEditFormLogic::KeyPress(int control, const std::optional<std::string>& typed) {
  // A result already decided before the control's kind is looked at is used as it is; otherwise
  // the text box rules decide.
  if (const auto passed = record_.KeyPressBeforeKind(control, typed))
    return *passed;
  return record_.TextBoxKeyPress(control, *typed, true);
}

void MsgEditFormLogic::FocusIn(int control) {
  // Only a line becomes current; focus on any other control leaves the current line as it was.
  if (!record_.left() && LineOf(control))
    currentLine_ = control;
}

void MsgEditFormLogic::FocusOut(int control) {
  record_.FocusOutCheck(control, [this, control] { record_.CheckKeepingFocus(control); });
}

void MsgEditFormLogic::Align(LineAlignment alignment) {
  const MessageRow* row = RowOf(currentLine_);
  EditorInput* line = LineOf(currentLine_);
  // Does nothing before any line has taken focus (currentLine_ is -1) or once the record has been
  // left.
  if (record_.left() || !row || !line)
    return;
  line->SetText(AlignedLine(line->Text(), row->maxLength, alignment));
  // The focus goes back to the aligned line.
  line->SetFocus();
}

bool MsgEditFormLogic::CloseRequested(int activeControl) {
  return record_.CloseRequested([&] { return record_.CheckActiveInput(activeControl); });
}

void MsgEditFormLogic::HelpMenuOpening(int activeControl) {
  if (!record_.left())
    record_.CheckKeepingFocus(activeControl);
}

void MsgEditFormLogic::EditMenuOpening(int activeControl, bool clipboardHasText) {
  if (!record_.left())
    record_.EditMenuOpening(activeControl, clipboardHasText, menu_);
}

void MsgEditFormLogic::CharacterPad(int activeControl) {
  const int field = record_.FieldAt(activeControl);
  // The character pad opens only for a field of format "X"; a control that maps to no field (a
  // negative index) is skipped.
  if (record_.left() || field < 0 || navigator_.session().tables.fieldDefs[field].format != "X")
    return;
  record_.CharacterPad(activeControl);
}

}  // namespace vorlin
