#include "vorlin/screens/template_form_logic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "fieldkit/fieldkit.h"
#include "platform/cp932.h"
#include "vorlin/records/current_item.h"
#include "vorlin/records/leading_number.h"
#include "vorlin/records/selected_files.h"
#include "vorlin/screens/input_form_logic.h"

namespace vorlin {

namespace {

constexpr char kEnter = '\r';
constexpr char kBackspace = '\b';
constexpr int kEnterKey = 13;
// The character pad's code text is read into a buffer of at least this size.
constexpr std::size_t kPadBufferSize = 1000;
constexpr int kEditingTable = 0;

// The characters of a code page 932 text as key codes: a single byte, or a
// double-byte character's lead byte times 256 plus its trail byte.
std::vector<int> KeyCodes(std::string_view text) {
  std::vector<int> codes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (platform::IsCp932LeadByte(lead) && i + 1 < text.size()) {
      codes.push_back(lead * 256 + static_cast<unsigned char>(text[++i]));
    } else {
      codes.push_back(lead);
    }
  }
  return codes;
}

}  // namespace

std::string WholeNumberText(std::string_view text, const tool::CurrencyFormat& currency) {
  const auto number = currency.Parse(text);
  if (!number)
    return std::string(text);
  const double value = tool::RoundHalfEven(number->Value());
  if (!std::isfinite(value) || std::fabs(value) >= 1e19)
    return std::string(text);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.0f", value == 0 ? 0.0 : value);
  return buffer;
}

TemplateFormLogic::TemplateFormLogic(Navigator& navigator) : navigator_(navigator) {}

const EditorLayout& TemplateFormLogic::Load(const LabelMeasure& measure) {
  VorlinSession& session = navigator_.session();
  LoadOpenScreen(navigator_);
  DefinitionTables& tables = session.tables;
  menu_ = EditMenuState{};
  menu_.create = tables.CreateDeleteEnabled(session.screens.currentScreen);
  layout_ = BuildEditorLayout(tables, session.codec, session.store,
                              session.records.GetRecordCount(), measure);
  inputs_.assign(layout_.controlCount, nullptr);
  return layout_;
}

void TemplateFormLogic::Attach(int control, EditorInput& input) {
  if (control >= 0 && control < static_cast<int>(inputs_.size()))
    inputs_[control] = &input;
}

void TemplateFormLogic::ShowFirstRecord() {
  VorlinSession& session = navigator_.session();
  ScreenState& state = navigator_.state();
  if (state.createMode) {
    if (session.records.GetRecordCount() != 0)
      session.store.LoadItemFiles();
    else
      session.store.InitBlankRecord();
    Create();
    state.createMode = false;
    return;
  }
  session.store.LoadItemFiles();
  ShowAllFields();
}

const EditorRow* TemplateFormLogic::RowOf(int control) const {
  for (const EditorRow& row : layout_.rows) {
    if (row.inputIndex == control)
      return &row;
  }
  return nullptr;
}

EditorInput* TemplateFormLogic::InputOf(int control) const {
  if (control < 0 || control >= static_cast<int>(inputs_.size()))
    return nullptr;
  return inputs_[control];
}

bool TemplateFormLogic::IsTextBox(int control) const {
  const EditorRow* row = RowOf(control);
  return row && InputOf(control) &&
         (row->kind == InputKind::kTextBox || row->kind == InputKind::kNumberBox ||
          row->kind == InputKind::kKeyBox);
}

int TemplateFormLogic::FieldOf(int control) const {
  const EditorRow* row = RowOf(control);
  return row ? navigator_.session().tables.FindFieldByLabel(row->tag) : -1;
}

bool TemplateFormLogic::IsKeyField(int field) const {
  return field >= 0 && field == navigator_.session().tables.FindKeyField();
}

void TemplateFormLogic::ShowAllFields() {
  VorlinSession& session = navigator_.session();
  for (int i = 0; i < static_cast<int>(session.tables.fieldDefs.size()); ++i) {
    if (EditorInput* input = InputOf(session.tables.fieldDefs[i].controlIndex))
      session.codec.ShowField(*input, i);
  }
}

void TemplateFormLogic::ShowKeyField() {
  VorlinSession& session = navigator_.session();
  const int key = session.tables.FindKeyField();
  if (key < 0)
    return;
  if (EditorInput* input = InputOf(session.tables.fieldDefs[key].controlIndex))
    session.codec.ShowField(*input, key);
}

void TemplateFormLogic::CommitAllFields() {
  VorlinSession& session = navigator_.session();
  for (int i = 0; i < static_cast<int>(session.tables.fieldDefs.size()); ++i) {
    if (EditorInput* input = InputOf(session.tables.fieldDefs[i].controlIndex))
      session.codec.CommitField(*input, i);
  }
}

void TemplateFormLogic::CutToMaxLength(int control) {
  const EditorRow* row = RowOf(control);
  EditorInput* input = InputOf(control);
  if (!row || !input)
    return;
  const std::string text = input->Text();
  const auto limit = static_cast<std::size_t>(std::max(row->maxLength, 0));
  if (text.size() <= limit)
    return;
  navigator_.ui().Beep();
  input->SetText(std::string(platform::CutCp932(text, limit)));
}

bool TemplateFormLogic::KeysAllowed(int field, std::string_view typed) const {
  const DefinitionTables& tables = navigator_.session().tables;
  const std::string format = field >= 0 && field < static_cast<int>(tables.fieldDefs.size())
                                 ? tables.fieldDefs[field].format
                                 : std::string();
  for (const int key : KeyCodes(typed)) {
    if (!FieldKeyAllowed(format, key))
      return false;
  }
  return true;
}

void TemplateFormLogic::ShowFieldErrorMessage(CheckResult result) {
  if (const auto box = FieldErrorMessage(navigator_.catalogue(), result))
    navigator_.ui().ShowMessage(*box);
}

bool TemplateFormLogic::ShowFieldError(int control) {
  EditorInput* input = InputOf(control);
  if (!input)
    return true;
  const CheckResult result =
      navigator_.session().checks.ValidateFieldControl(*input, FieldOf(control));
  if (static_cast<int>(result) >= 0)
    return true;
  ShowFieldErrorMessage(result);
  return false;
}

bool TemplateFormLogic::KeyPress(int control, const std::optional<std::string>& typed) {
  const EditorRow* row = RowOf(control);
  EditorInput* input = InputOf(control);
  if (left_ || !row || !input)
    return true;
  if (!typed) {
    navigator_.ui().Beep();
    return false;
  }
  if (typed->empty())
    return true;
  const int field = FieldOf(control);
  const bool enter = *typed == std::string(1, kEnter);
  switch (row->kind) {
    case InputKind::kTextBox:
      if (!enter && *typed != std::string(1, kBackspace)) {
        const std::size_t selected = input->SelectedText().size();
        if (input->Text().size() + typed->size() >
            static_cast<std::size_t>(std::max(row->maxLength, 0)) + selected) {
          navigator_.ui().Beep();
          return false;
        }
      }
      [[fallthrough]];
    case InputKind::kNumberBox:
      if (enter) {
        if (!ShowFieldError(control))
          input->SetFocus();
        return false;
      }
      return KeysAllowed(field, *typed);
    case InputKind::kKeyBox:
      if (enter) {
        if (IsKeyField(field)) {
          const std::string key = WholeNumberText(input->Text(), navigator_.session().currency);
          input->SetText(key);
          GoToRecordByKey(key, field);
        }
        return true;
      }
      return KeysAllowed(field, *typed);
    case InputKind::kList:
    case InputKind::kNone:
      break;
  }
  return true;
}

void TemplateFormLogic::FocusIn(int control, bool clipboardHasText) {
  if (left_)
    return;
  if (IsTextBox(control)) {
    menu_.cut = true;
    menu_.copy = true;
    menu_.paste = clipboardHasText;
  } else {
    menu_.cut = menu_.copy = menu_.paste = false;
  }
}

void TemplateFormLogic::FocusOut(int control) {
  const EditorRow* row = RowOf(control);
  EditorInput* input = InputOf(control);
  menu_.cut = menu_.copy = menu_.paste = false;
  // The focus moves that a failed check makes are not checked in turn.
  if (left_ || checkingFocusOut_ || !row || !input || !IsTextBox(control))
    return;
  checkingFocusOut_ = true;
  CutToMaxLength(control);
  if (row->kind == InputKind::kKeyBox) {
    const int field = FieldOf(control);
    if (navigator_.session().records.GetRecordCount() != 0 && IsKeyField(field)) {
      const std::string key = WholeNumberText(input->Text(), navigator_.session().currency);
      input->SetText(key);
      GoToRecordByKey(key, field);
    }
  } else if (!ShowFieldError(control)) {
    input->SetFocus();
  }
  checkingFocusOut_ = false;
}

void TemplateFormLogic::ListChosen(int control) {
  VorlinSession& session = navigator_.session();
  EditorInput* input = InputOf(control);
  if (left_ || !input || session.codec.showingField())
    return;
  const int field = FieldOf(control);
  if (IsKeyField(field))
    GoToRecordByKey(input->Text(), field);
}

bool TemplateFormLogic::ListKeyPress(int control, int key) const {
  const EditorInput* input = InputOf(control);
  return key == kEnterKey && input && input->ListIndex() < 0;
}

void TemplateFormLogic::SpinArrow(int keyBox, int step, int activeControl) {
  VorlinSession& session = navigator_.session();
  const EditorRow* row = nullptr;
  for (const EditorRow& candidate : layout_.rows) {
    if (candidate.inputIndex == keyBox && candidate.kind == InputKind::kKeyBox)
      row = &candidate;
  }
  EditorInput* box = InputOf(keyBox);
  if (left_ || !row || !box)
    return;
  if (!CheckActiveField(activeControl)) {
    if (EditorInput* active = InputOf(activeControl))
      active->SetFocus();
    return;
  }
  const int32_t target = session.records.currentRecord + step;
  if (target < 1 || target > session.records.GetRecordCount()) {
    navigator_.ui().Beep();
    return;
  }
  box->SetText(WholeNumberText(session.store.GetRecordKeyText(target), session.currency));
  const int field = FieldOf(keyBox);
  if (!IsKeyField(field))
    return;
  const std::string key = WholeNumberText(box->Text(), session.currency);
  if (GoToRecordByKey(key, field) && session.tables.fieldDefs.size() > 1) {
    if (EditorInput* second = InputOf(session.tables.fieldDefs[1].controlIndex))
      second->SetFocus();
  }
}

bool TemplateFormLogic::GoToRecordByKey(const std::string& key, int field) {
  VorlinSession& session = navigator_.session();
  const int32_t found = session.keys.FindRecordAtOrAbove(key, field);
  if (found == -1 || found == session.records.currentRecord) {
    ShowKeyField();
    return true;
  }
  if (!ConfirmLeaveRecord()) {
    ShowKeyField();
    return false;
  }
  session.records.currentRecord = found;
  session.store.LoadItemFiles();
  ShowAllFields();
  return true;
}

bool TemplateFormLogic::ConfirmLeaveRecord() {
  VorlinSession& session = navigator_.session();
  bool changed = false;
  for (int i = 0; i < static_cast<int>(session.tables.fieldDefs.size()) && !changed; ++i) {
    if (EditorInput* input = InputOf(session.tables.fieldDefs[i].controlIndex))
      changed = session.codec.FieldChanged(*input, i);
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

bool TemplateFormLogic::CheckActiveField(int control) {
  if (!IsTextBox(control))
    return true;
  CutToMaxLength(control);
  const int field = FieldOf(control);
  if (!IsKeyField(field))
    return ShowFieldError(control);
  VorlinSession& session = navigator_.session();
  if (session.records.GetRecordCount() == 0)
    return false;
  EditorInput* input = InputOf(control);
  const std::string key = WholeNumberText(input->Text(), session.currency);
  input->SetText(key);
  return GoToRecordByKey(key, field);
}

void TemplateFormLogic::LeaveEditor() {
  ScreenStack& screens = navigator_.session().screens;
  screens.previousScreen = screens.currentScreen;
  screens.currentScreen = screens.PopScreen();
  tool::BusyPointer busy(navigator_.ui());
  left_ = true;
  navigator_.HandOver(WindowToReturnTo(screens.currentScreen));
}

void TemplateFormLogic::Apply() {
  if (left_)
    return;
  {
    tool::BusyPointer busy(navigator_.ui());
    CommitAllFields();
    navigator_.session().store.SaveItemFiles();
  }
  LeaveEditor();
}

void TemplateFormLogic::Back() {
  if (!left_ && ConfirmLeaveRecord())
    LeaveEditor();
}

bool TemplateFormLogic::CloseRequested(int activeControl) {
  if (left_)
    return true;
  if (!CheckActiveField(activeControl) || !ConfirmLeaveRecord())
    return false;
  LeaveEditor();
  return true;
}

void TemplateFormLogic::HelpMenuOpening(int activeControl) {
  if (left_ || !IsTextBox(activeControl))
    return;
  if (!ShowFieldError(activeControl))
    InputOf(activeControl)->SetFocus();
}

void TemplateFormLogic::EditMenuOpening(int activeControl, bool clipboardHasText) {
  if (left_)
    return;
  if (IsTextBox(activeControl) && !ShowFieldError(activeControl)) {
    InputOf(activeControl)->SetFocus();
    return;
  }
  // The pad writes into a text box only: a drop-down list never offers it.
  const int field = FieldOf(activeControl);
  const DefinitionTables& tables = navigator_.session().tables;
  menu_.character = IsTextBox(activeControl) && field >= 0 && tables.fieldDefs[field].format == "X";
  if (!IsTextBox(activeControl)) {
    menu_.cut = menu_.copy = menu_.paste = false;
    return;
  }
  const bool selection = !InputOf(activeControl)->SelectedText().empty();
  menu_.cut = selection;
  menu_.copy = selection;
  menu_.paste = clipboardHasText;
}

void TemplateFormLogic::Create() {
  VorlinSession& session = navigator_.session();
  if (left_)
    return;
  if (navigator_.state().createMode) {
    CreateRecord();
    return;
  }
  const DefinitionTables& tables = session.tables;
  const ItemEntry* item = CurrentItem(tables, session.records.currentProgram);
  const FileEntry* first = item ? FirstFile(tables, *item) : nullptr;
  const int32_t maxRecords = first ? first->maxRecords : 0;
  if (session.records.GetRecordCount() < maxRecords) {
    const int key = FirstKeyField(tables);
    EditorInput* input = key >= 0 ? InputOf(tables.fieldDefs[key].controlIndex) : nullptr;
    if (!input) {
      navigator_.ui().Beep();  // no key field to create a record under
      return;
    }
    const std::string text = WholeNumberText(input->Text(), session.currency);
    input->SetText(text);
    if (GoToRecordByKey(text, key))
      CreateRecord();
    return;
  }
  const tool::TextCatalogue& catalogue = navigator_.catalogue();
  navigator_.ui().ShowMessage({catalogue.GetMessage(0, 16),
                               NewCodeTitle(catalogue, navigator_.state().currentItemName),
                               tool::MessageButtons::kOk, tool::MessageIcon::kWarning});
}

void TemplateFormLogic::CreateRecord() {
  if (!navigator_.state().createMode && AskNewCode(navigator_) == 2)
    return;
  tool::BusyPointer busy(navigator_.ui());
  navigator_.session().keys.InsertNewRecord(navigator_.state().enteredCode);
  ShowAllFields();
}

void TemplateFormLogic::CharacterPad(int activeControl) {
  EditorInput* input = InputOf(activeControl);
  const EditorRow* row = RowOf(activeControl);
  if (left_ || !input || !IsTextBox(activeControl))
    return;
  const std::string text = input->Text();
  std::vector<char> codes(std::max(kPadBufferSize, 2 * text.size() + 1), '\0');
  XchgStrPCtoECR(text.c_str(), codes.data(), kEditingTable);
  if (auto result = navigator_.ShowCharacterPad(codes.data(), row->maxLength))
    input->SetText(*result);
}

}  // namespace vorlin
