#include "vorlin/screens/msg_edit_form_logic.h"

#include <algorithm>

#include "platform/cp932.h"
#include "tool_common/leading_number.h"

namespace vorlin {

namespace {

constexpr int kRowStepTwips = 360;

bool IsLineKind(std::string_view kind) {
  return kind == "TB" || kind == "eText";
}

}  // namespace

std::string AlignedLine(std::string_view text, int maxLength, LineAlignment alignment) {
  const auto width = static_cast<std::size_t>(std::max(maxLength, 0));
  // A text longer than the line (pasted, say) keeps its first bytes, so that
  // the result stays within the line.
  const std::string trimmed(platform::CutCp932(TrimBlanks(text), width));
  const std::size_t blanks = width - trimmed.size();
  switch (alignment) {
    case LineAlignment::kLeft:
      return trimmed + std::string(blanks, ' ');
    case LineAlignment::kRight:
      return std::string(blanks, ' ') + trimmed;
    case LineAlignment::kCenter: {
      const auto before = static_cast<std::size_t>(tool::RoundHalfEven(blanks / 2.0));
      return std::string(before, ' ') + trimmed + std::string(blanks - before, ' ');
    }
  }
  return trimmed;
}

MsgEditFormLogic::MsgEditFormLogic(Navigator& navigator) : navigator_(navigator) {}

const MessageLayout& MsgEditFormLogic::Load(const LabelMeasure& measure) {
  VorlinSession& session = navigator_.session();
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
    row.labelIndex = layout_.controlCount++;
    row.top = top;
    def.controlIndex = row.labelIndex;
    widest = std::max(widest, measure(def.label));
    top += kRowStepTwips;
    layout_.rows.push_back(std::move(row));
  }
  layout_.alignLeftLeft = widest + 120 - 5 * 15;
  layout_.alignCenterLeft = layout_.alignLeftLeft + kAlignLeftWidth + 20;
  layout_.alignRightLeft = layout_.alignCenterLeft + kAlignCenterWidth + 20;
  int tab = 4;
  for (MessageRow& row : layout_.rows) {
    FieldDef& def = tables.fieldDefs[row.field];
    if (!IsLineKind(def.controlKind))
      continue;
    row.hasLine = true;
    row.lineIndex = layout_.controlCount++;
    def.controlIndex = row.lineIndex;
    row.tag = def.label;
    row.left = widest + 120;
    row.width = 15 * def.width;
    row.maxLength = session.codec.FieldDisplayWidth(row.field);
    row.tabIndex = tab++;
  }
  layout_.firstButtonTab = tab;
  record_.Reset(layout_.controlCount);
  return layout_;
}

void MsgEditFormLogic::Attach(int control, EditorInput& line) {
  // Rows without a line are neither shown nor checked nor saved.
  if (RowOf(control))
    record_.Attach(control, line);
}

const MessageRow* MsgEditFormLogic::RowOf(int control) const {
  for (const MessageRow& row : layout_.rows) {
    if (row.hasLine && row.lineIndex == control)
      return &row;
  }
  return nullptr;
}

int MsgEditFormLogic::FieldOf(int control) const {
  const MessageRow* row = RowOf(control);
  return row ? navigator_.session().tables.FindFieldByLabel(row->tag) : -1;
}

void MsgEditFormLogic::ShowRecord() {
  VorlinSession& session = navigator_.session();
  session.store.LoadItemFiles();
  record_.ShowAllFields();
}

void MsgEditFormLogic::CutToMaxLength(int control) {
  const MessageRow* row = RowOf(control);
  EditorInput* line = LineOf(control);
  if (row && line)
    record_.CutToMaxLength(*line, row->maxLength);
}

bool MsgEditFormLogic::ShowFieldError(int control) {
  EditorInput* line = LineOf(control);
  return !line || record_.ShowFieldError(*line, FieldOf(control));
}

bool MsgEditFormLogic::KeyPress(int control, const std::optional<std::string>& typed) {
  const MessageRow* row = RowOf(control);
  EditorInput* line = LineOf(control);
  if (record_.left() || !row || !line)
    return true;
  if (!typed) {
    navigator_.ui().Beep();
    return false;
  }
  if (typed->empty())
    return true;
  return record_.TextBoxKeyPress(*line, FieldOf(control), *typed, row->maxLength);
}

void MsgEditFormLogic::FocusIn(int control, bool passing) {
  if (record_.left() || !RowOf(control) || control == currentLine_ || (passing && lineChosen_))
    return;
  currentLine_ = control;
  lineChosen_ = false;
}

void MsgEditFormLogic::LineChosen(int control) {
  if (record_.left() || !RowOf(control))
    return;
  currentLine_ = control;
  lineChosen_ = true;
}

void MsgEditFormLogic::FocusOut(int control) {
  EditorInput* line = LineOf(control);
  // The focus moves that a failed check makes are not checked in turn.
  if (record_.left() || checkingFocusOut_ || !line)
    return;
  checkingFocusOut_ = true;
  CutToMaxLength(control);
  record_.CheckKeepingFocus(*line, FieldOf(control));
  checkingFocusOut_ = false;
}

void MsgEditFormLogic::Align(LineAlignment alignment) {
  const MessageRow* row = RowOf(currentLine_);
  EditorInput* line = LineOf(currentLine_);
  if (record_.left() || !row || !line)
    return;
  line->SetText(AlignedLine(line->Text(), row->maxLength, alignment));
  line->SetFocus();
}

bool MsgEditFormLogic::CheckActiveLine(int control) {
  if (!LineOf(control))
    return true;
  CutToMaxLength(control);
  return ShowFieldError(control);
}

bool MsgEditFormLogic::CloseRequested(int activeControl) {
  return record_.CloseRequested([&] { return CheckActiveLine(activeControl); });
}

void MsgEditFormLogic::HelpMenuOpening(int activeControl) {
  if (record_.left())
    return;
  if (EditorInput* line = LineOf(activeControl))
    record_.CheckKeepingFocus(*line, FieldOf(activeControl));
}

void MsgEditFormLogic::EditMenuOpening(int activeControl, bool clipboardHasText) {
  if (!record_.left())
    record_.EditMenuOpening(LineOf(activeControl), FieldOf(activeControl), clipboardHasText, menu_);
}

void MsgEditFormLogic::CharacterPad(int activeControl) {
  const MessageRow* row = RowOf(activeControl);
  EditorInput* line = LineOf(activeControl);
  const int field = FieldOf(activeControl);
  if (record_.left() || !row || !line || field < 0 ||
      navigator_.session().tables.fieldDefs[field].format != "X") {
    return;
  }
  record_.CharacterPad(*line, row->maxLength);
}

}  // namespace vorlin
