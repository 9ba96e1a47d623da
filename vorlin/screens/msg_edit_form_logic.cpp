#include "vorlin/screens/msg_edit_form_logic.h"

#include <algorithm>

#include "platform/cp932.h"
#include "vorlin/records/leading_number.h"
#include "vorlin/screens/pad/character_pad.h"

namespace vorlin {

namespace {

constexpr char kEnter = '\r';
constexpr char kBackspace = '\b';
constexpr int kRowStepTwips = 360;

// The characters of a code page 932 text as key codes.
std::vector<int> KeyCodes(std::string_view text) {
  std::vector<int> codes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (platform::IsCp932LeadByte(lead) && i + 1 < text.size())
      codes.push_back(lead * 256 + static_cast<unsigned char>(text[++i]));
    else
      codes.push_back(lead);
  }
  return codes;
}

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
  layout_.title = tables.screenTitle;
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
  layout_.clientWidth = tables.screenFormWidth;
  layout_.clientHeight = tables.screenFormHeight;
  layout_.buttonLeft = tables.screenFormWidth - kButtonWidth - 300;
  layout_.applyTop = 640;
  layout_.nextTop = layout_.applyTop + kButtonHeight + 240;
  layout_.backTop = layout_.nextTop + kButtonHeight + 240;
  layout_.titleWidth = layout_.buttonLeft - 300 - 120;
  layout_.lineRight = layout_.buttonLeft - 300;
  lines_.assign(layout_.controlCount, nullptr);
  return layout_;
}

void MsgEditFormLogic::Attach(int control, EditorInput& line) {
  if (control >= 0 && control < static_cast<int>(lines_.size()))
    lines_[control] = &line;
}

const MessageRow* MsgEditFormLogic::RowOf(int control) const {
  for (const MessageRow& row : layout_.rows) {
    if (row.hasLine && row.lineIndex == control)
      return &row;
  }
  return nullptr;
}

EditorInput* MsgEditFormLogic::LineOf(int control) const {
  if (control < 0 || control >= static_cast<int>(lines_.size()) || !RowOf(control))
    return nullptr;
  return lines_[control];
}

int MsgEditFormLogic::FieldOf(int control) const {
  const MessageRow* row = RowOf(control);
  return row ? navigator_.session().tables.FindFieldByLabel(row->tag) : -1;
}

void MsgEditFormLogic::ShowRecord() {
  VorlinSession& session = navigator_.session();
  session.store.LoadItemFiles();
  // Rows without a line are neither shown nor checked nor saved.
  for (int j = 0; j < static_cast<int>(session.tables.fieldDefs.size()); ++j) {
    if (EditorInput* line = LineOf(session.tables.fieldDefs[j].controlIndex))
      session.codec.ShowField(*line, j);
  }
}

void MsgEditFormLogic::CommitAllFields() {
  VorlinSession& session = navigator_.session();
  for (int j = 0; j < static_cast<int>(session.tables.fieldDefs.size()); ++j) {
    if (EditorInput* line = LineOf(session.tables.fieldDefs[j].controlIndex))
      session.codec.CommitField(*line, j);
  }
}

void MsgEditFormLogic::CutToMaxLength(int control) {
  const MessageRow* row = RowOf(control);
  EditorInput* line = LineOf(control);
  if (!row || !line)
    return;
  const std::string text = line->Text();
  const auto limit = static_cast<std::size_t>(std::max(row->maxLength, 0));
  if (text.size() <= limit)
    return;
  navigator_.ui().Beep();
  line->SetText(std::string(platform::CutCp932(text, limit)));
}

bool MsgEditFormLogic::ShowFieldError(int control) {
  EditorInput* line = LineOf(control);
  if (!line)
    return true;
  const CheckResult result =
      navigator_.session().checks.ValidateFieldControl(*line, FieldOf(control));
  if (static_cast<int>(result) >= 0)
    return true;
  if (const auto box = FieldErrorMessage(navigator_.catalogue(), result))
    navigator_.ui().ShowMessage(*box);
  return false;
}

bool MsgEditFormLogic::KeyPress(int control, const std::optional<std::string>& typed) {
  const MessageRow* row = RowOf(control);
  EditorInput* line = LineOf(control);
  if (left_ || !row || !line)
    return true;
  if (!typed) {
    navigator_.ui().Beep();
    return false;
  }
  if (typed->empty())
    return true;
  const bool enter = *typed == std::string(1, kEnter);
  if (!enter && *typed != std::string(1, kBackspace)) {
    // Only lengths count, not the caret's place.
    const std::size_t selected = line->SelectedText().size();
    if (line->Text().size() + typed->size() >
        static_cast<std::size_t>(std::max(row->maxLength, 0)) + selected) {
      navigator_.ui().Beep();
      return false;
    }
  }
  if (enter) {
    if (!ShowFieldError(control))
      line->SetFocus();
    return false;
  }
  const int field = FieldOf(control);
  const auto& defs = navigator_.session().tables.fieldDefs;
  const std::string format = field >= 0 ? defs[field].format : std::string();
  for (const int key : KeyCodes(*typed)) {
    if (!FieldKeyAllowed(format, key))
      return false;
  }
  return true;
}

void MsgEditFormLogic::FocusIn(int control) {
  if (!left_ && RowOf(control))
    currentLine_ = control;
}

void MsgEditFormLogic::FocusOut(int control) {
  EditorInput* line = LineOf(control);
  // The focus moves that a failed check makes are not checked in turn.
  if (left_ || checkingFocusOut_ || !line)
    return;
  checkingFocusOut_ = true;
  CutToMaxLength(control);
  if (!ShowFieldError(control))
    line->SetFocus();
  checkingFocusOut_ = false;
}

void MsgEditFormLogic::Align(LineAlignment alignment) {
  const MessageRow* row = RowOf(currentLine_);
  EditorInput* line = LineOf(currentLine_);
  if (left_ || !row || !line)
    return;
  line->SetText(AlignedLine(line->Text(), row->maxLength, alignment));
  line->SetFocus();
}

bool MsgEditFormLogic::ConfirmLeaveRecord() {
  VorlinSession& session = navigator_.session();
  bool changed = false;
  for (int j = 0; j < static_cast<int>(session.tables.fieldDefs.size()) && !changed; ++j) {
    if (EditorInput* line = LineOf(session.tables.fieldDefs[j].controlIndex))
      changed = session.codec.FieldChanged(*line, j);
  }
  if (!changed)
    return true;
  switch (session.AskSaveChanges()) {
    case SaveChoice::kCancel:
      return false;
    case SaveChoice::kNo:
      return true;
    case SaveChoice::kYes:
      break;
  }
  tool::BusyPointer busy(navigator_.ui());
  CommitAllFields();
  session.store.SaveItemFiles();
  return true;
}

bool MsgEditFormLogic::CheckActiveLine(int control) {
  if (!LineOf(control))
    return true;
  CutToMaxLength(control);
  return ShowFieldError(control);
}

void MsgEditFormLogic::LeaveMessageEditor(int32_t record) {
  ScreenStack& screens = navigator_.session().screens;
  screens.previousScreen = screens.currentScreen;
  screens.currentScreen = screens.PopScreen();
  tool::BusyPointer busy(navigator_.ui());
  navigator_.session().records.currentRecord = record;
  left_ = true;
  navigator_.HandOver(WindowToReturnTo(screens.currentScreen));
}

void MsgEditFormLogic::Apply() {
  if (left_)
    return;
  {
    tool::BusyPointer busy(navigator_.ui());
    CommitAllFields();
    navigator_.session().store.SaveItemFiles();
  }
  LeaveMessageEditor(1);
}

void MsgEditFormLogic::Back() {
  if (!left_ && ConfirmLeaveRecord())
    LeaveMessageEditor(1);
}

bool MsgEditFormLogic::CloseRequested(int activeControl) {
  if (left_)
    return true;
  if (!CheckActiveLine(activeControl) || !ConfirmLeaveRecord())
    return false;
  // The close box keeps CurrentRecord.
  LeaveMessageEditor(navigator_.session().records.currentRecord);
  return true;
}

void MsgEditFormLogic::HelpMenuOpening(int activeControl) {
  if (left_)
    return;
  if (EditorInput* line = LineOf(activeControl); line && !ShowFieldError(activeControl))
    line->SetFocus();
}

void MsgEditFormLogic::EditMenuOpening(int activeControl, bool clipboardHasText) {
  if (left_)
    return;
  EditorInput* line = LineOf(activeControl);
  if (line && !ShowFieldError(activeControl)) {
    line->SetFocus();
    return;
  }
  const int field = FieldOf(activeControl);
  menu_.character =
      line && field >= 0 && navigator_.session().tables.fieldDefs[field].format == "X";
  if (!line) {
    menu_.cut = menu_.copy = menu_.paste = false;
    return;
  }
  const bool selection = !line->SelectedText().empty();
  menu_.cut = selection;
  menu_.copy = selection;
  menu_.paste = clipboardHasText;
}

void MsgEditFormLogic::CharacterPad(int activeControl) {
  const MessageRow* row = RowOf(activeControl);
  EditorInput* line = LineOf(activeControl);
  const int field = FieldOf(activeControl);
  if (left_ || !row || !line || field < 0 ||
      navigator_.session().tables.fieldDefs[field].format != "X") {
    return;
  }
  // The pad's text fits whatever the line holds.
  if (auto result = navigator_.ShowCharacterPad(PadCodeTextOf(line->Text()), row->maxLength))
    line->SetText(*result);
}

}  // namespace vorlin
