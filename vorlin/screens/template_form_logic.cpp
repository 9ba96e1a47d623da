/*
 * Runs the record editor's logic over a layout built from the open screen's field definitions.
 * Load must come first, then Attach for each input the widget creates, then ShowFirstRecord.
 * Record_ holds the attached inputs by control index, does the shared key and focus checks and the
 * save question, while this class adds the key-box and list behaviour that moves between records.
 * Every move by key goes through GoToRecordByKey, and Create, SpinArrow and the focus checks first
 * pass the typed key through WholeNumberText.
 */
#include "vorlin/screens/template_form_logic.h"

#include <cmath>
#include <cstdio>

#include "tool_common/leading_number.h"
#include "vorlin/records/current_item.h"
#include "vorlin/records/selected_files.h"
#include "vorlin/screens/input_form_logic.h"

namespace vorlin {

namespace {

constexpr char kEnter = '\r';
constexpr int kEnterKey = 13;

}  // namespace

// Returns the text unchanged when it does not parse, or when the rounded value is not finite or
// has 20 or more integer digits. Zero is printed as 0.0, so a value that rounds to negative zero
// gives "0" rather than "-0".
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

// The open screen is loaded before its tables are read. The menu is reset before Create is enabled
// from the current screen. Record_ is sized to the layout's control count, so Attach can only
// follow this call.
const EditorLayout& TemplateFormLogic::Load(const LabelMeasure& measure) {
  VorlinSession& session = navigator_.session();
  LoadOpenScreen(navigator_);
  DefinitionTables& tables = session.tables;
  menu_ = EditMenuState{};
  menu_.create = tables.CreateDeleteEnabled(session.screens.currentScreen);
  layout_ = BuildEditorLayout(tables, session.codec, session.store,
                              session.records.GetRecordCount(), measure);
  record_.Reset(layout_.controlCount);
  return layout_;
}

// Controls with no input row, such as labels and up-down arrows, are ignored. Each input is
// attached with its row's Tag and byte limit.
void TemplateFormLogic::Attach(int control, EditorInput& input) {
  if (const EditorRow* row = RowOf(control))
    record_.Attach(control, input, row->tag, row->maxLength);
}

void TemplateFormLogic::ShowFirstRecord() {
  VorlinSession& session = navigator_.session();
  ScreenState& state = navigator_.state();
  // In create mode, item files are loaded when records exist, and a blank record is set up when
  // there are none. Create then goes straight to CreateRecord, which skips the code question only
  // while createMode is still set. For that reason the flag is cleared only after Create returns.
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
  record_.ShowAllFields();
}

// Only rows with an input match here, because labels and up-down arrows are not input indices. Any
// other index gives null.
const EditorRow* TemplateFormLogic::RowOf(int control) const {
  for (const EditorRow& row : layout_.rows) {
    if (row.inputIndex == control)
      return &row;
  }
  return nullptr;
}

bool TemplateFormLogic::IsTextBox(int control) const {
  // Also requires an attached input, so a text-box row whose widget was never attached counts as
  // no text box.
  const EditorRow* row = RowOf(control);
  return row && InputOf(control) &&
         (row->kind == InputKind::kTextBox || row->kind == InputKind::kNumberBox ||
          row->kind == InputKind::kKeyBox);
}

bool TemplateFormLogic::IsKeyField(int field) const {
  // The field >= 0 test stops an unknown field (-1) from matching when there is no key field (also
  // -1).
  return field >= 0 && field == navigator_.session().tables.FindKeyField();
}

// Shows the stored key again, which undoes whatever the user typed into the key field.
void TemplateFormLogic::ShowKeyField() {
  VorlinSession& session = navigator_.session();
  const int key = session.tables.FindKeyField();
  if (key < 0)
    return;
  if (EditorInput* input = InputOf(session.tables.fieldDefs[key].controlIndex))
    session.codec.ShowField(*input, key);
}

bool TemplateFormLogic::KeyPress(int control, const std::optional<std::string>& typed) {
  // Record_ settles the cases common to all kinds first; only when it has no answer does the row's
  // kind decide.
  if (const auto passed = record_.KeyPressBeforeKind(control, typed))
    return *passed;
  // Only inputs of a row are attached.
  switch (RowOf(control)->kind) {
    case InputKind::kTextBox:
      return record_.TextBoxKeyPress(control, *typed, true);
    case InputKind::kNumberBox:
      return record_.TextBoxKeyPress(control, *typed, false);
    case InputKind::kKeyBox:
      // Enter in the key box of the key field rewrites the key as a whole number and moves to that
      // record. Enter is kept (true) whether or not the box belongs to the key field.
      if (*typed == std::string(1, kEnter)) {
        const int field = record_.FieldAt(control);
        if (IsKeyField(field)) {
          EditorInput* input = InputOf(control);
          const std::string key = WholeNumberText(input->Text(), navigator_.session().currency);
          input->SetText(key);
          GoToRecordByKey(key, field);
        }
        return true;
      }
      return record_.KeysAllowed(control, *typed);
    case InputKind::kList:
    case InputKind::kNone:
      break;
  }
  return true;
}

void TemplateFormLogic::FocusIn(int control, bool clipboardHasText) {
  // Nothing changes once the window has handed over.
  if (record_.left())
    return;
  if (IsTextBox(control)) {
    // Cut and Copy are on for any text box, but Paste only while the clipboard holds text.
    menu_.cut = true;
    menu_.copy = true;
    menu_.paste = clipboardHasText;
  } else {
    menu_.cut = menu_.copy = menu_.paste = false;
  }
}

void TemplateFormLogic::FocusOut(int control) {
  // The Edit entries go off for every control, and only text boxes are checked. In a key box the
  // check runs only when there are records and the box is the key field's.
  menu_.cut = menu_.copy = menu_.paste = false;
  if (!IsTextBox(control))
    return;
  record_.FocusOutCheck(control, [this, control] {
    if (RowOf(control)->kind != InputKind::kKeyBox) {
      record_.CheckKeepingFocus(control);
      return;
    }
    const int field = record_.FieldAt(control);
    if (navigator_.session().records.GetRecordCount() != 0 && IsKeyField(field)) {
      EditorInput* input = InputOf(control);
      const std::string key = WholeNumberText(input->Text(), navigator_.session().currency);
      input->SetText(key);
      GoToRecordByKey(key, field);
    }
  });
}

void TemplateFormLogic::ListChosen(int control) {
  VorlinSession& session = navigator_.session();
  EditorInput* input = InputOf(control);
  // While the codec is showing a field, a choice comes from the program, not the user, so it must
  // not start a move.
  if (record_.left() || !input || session.codec.showingField())
    return;
  const int field = record_.FieldAt(control);
  if (IsKeyField(field))
    GoToRecordByKey(input->Text(), field);
}

bool TemplateFormLogic::ListKeyPress(int control, int key) const {
  const EditorInput* input = InputOf(control);
  // Returns true only for Enter (13) while no entry is chosen (list index -1). Any other key, or
  // an unattached control, gives false.
  return key == kEnterKey && input && input->ListIndex() < 0;
}

void TemplateFormLogic::SpinArrow(int keyBox, int step, int activeControl) {
  VorlinSession& session = navigator_.session();
  const EditorRow* row = nullptr;
  // Only a row whose kind is kKeyBox matches, so arrows beside any other input do nothing.
  for (const EditorRow& candidate : layout_.rows) {
    if (candidate.inputIndex == keyBox && candidate.kind == InputKind::kKeyBox)
      row = &candidate;
  }
  EditorInput* box = InputOf(keyBox);
  if (record_.left() || !row || !box)
    return;
  // The field being edited is checked before moving. If the check fails, the focus goes back to it
  // and the arrow is ignored.
  if (!CheckActiveField(activeControl)) {
    if (EditorInput* active = InputOf(activeControl))
      active->SetFocus();
    return;
  }
  // Example: on record 1 with step -1 the target is 0, so the user hears a beep; with 5 records,
  // record 5 and step +1 also beep.
  const int32_t target = session.records.currentRecord + step;
  if (target < 1 || target > session.records.GetRecordCount()) {
    navigator_.ui().Beep();
    return;
  }
  box->SetText(WholeNumberText(session.store.GetRecordKeyText(target), session.currency));
  const int field = record_.FieldAt(keyBox);
  if (!IsKeyField(field))
    return;
  const std::string key = WholeNumberText(box->Text(), session.currency);
  // After a move, the focus goes to the input of the second field definition, if there is one.
  if (GoToRecordByKey(key, field) && session.tables.fieldDefs.size() > 1) {
    if (EditorInput* second = InputOf(session.tables.fieldDefs[1].controlIndex))
      second->SetFocus();
  }
}

bool TemplateFormLogic::GoToRecordByKey(const std::string& key, int field) {
  VorlinSession& session = navigator_.session();
  const int32_t found = session.keys.FindRecordAtOrAbove(key, field);
  // If no record is found (-1), or the found record is already shown, nothing is asked. The key
  // field is only shown again, and the call returns true.
  if (found == -1 || found == session.records.currentRecord) {
    ShowKeyField();
    return true;
  }
  if (!ConfirmLeaveRecord()) {
    ShowKeyField();
    return false;
  }
  // CurrentRecord is set before the item files are loaded and all fields are shown.
  session.records.currentRecord = found;
  session.store.LoadItemFiles();
  record_.ShowAllFields();
  return true;
}

bool TemplateFormLogic::CheckActiveField(int control) {
  if (!IsTextBox(control))
    return true;
  const int field = record_.FieldAt(control);
  if (!IsKeyField(field))
    return record_.CheckActiveInput(control);
  // The key field is cut to its byte limit first. With no records there is nothing to move to, so
  // the check fails.
  record_.CutToMaxLength(control);
  VorlinSession& session = navigator_.session();
  if (session.records.GetRecordCount() == 0)
    return false;
  EditorInput* input = InputOf(control);
  const std::string key = WholeNumberText(input->Text(), session.currency);
  input->SetText(key);
  return GoToRecordByKey(key, field);
}

// The active field's check is passed as a callback, so record_ decides whether and when to run it.
bool TemplateFormLogic::CloseRequested(int activeControl) {
  return record_.CloseRequested([&] { return CheckActiveField(activeControl); });
}

void TemplateFormLogic::HelpMenuOpening(int activeControl) {
  if (!record_.left() && IsTextBox(activeControl))
    record_.CheckKeepingFocus(activeControl);
}

void TemplateFormLogic::EditMenuOpening(int activeControl, bool clipboardHasText) {
  if (record_.left())
    return;
  // -1 is passed when the focus is not on a text box.
  record_.EditMenuOpening(IsTextBox(activeControl) ? activeControl : -1, clipboardHasText, menu_);
}

void TemplateFormLogic::Create() {
  VorlinSession& session = navigator_.session();
  if (record_.left())
    return;
  if (navigator_.state().createMode) {
    CreateRecord();
    return;
  }
  const DefinitionTables& tables = session.tables;
  const ItemEntry* item = CurrentItem(tables, session.records.currentProgram);
  const FileEntry* first = item ? FirstFile(tables, *item) : nullptr;
  // With no current item or no first file, the limit is 0, so the record count never falls below
  // it and the warning below is shown.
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
    // The typed key is rewritten, and the editor moves to it first. The record is created only if
    // the user did not cancel the save question.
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
  // Outside create mode, the code is asked for here, and an answer of 2 stops the creation. In
  // create mode, the code entered earlier is used.
  if (!navigator_.state().createMode && AskNewCode(navigator_) == 2)
    return;
  // The busy pointer is held for the insert and the redisplay.
  tool::BusyPointer busy(navigator_.ui());
  navigator_.session().keys.InsertNewRecord(navigator_.state().enteredCode);
  record_.ShowAllFields();
}

void TemplateFormLogic::CharacterPad(int activeControl) {
  if (!record_.left() && IsTextBox(activeControl))
    record_.CharacterPad(activeControl);
}

}  // namespace vorlin
