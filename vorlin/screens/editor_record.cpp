#include "vorlin/screens/editor_record.h"

#include <algorithm>

#include "platform/cp932.h"
#include "vorlin/records/field_checks.h"
#include "vorlin/screens/pad/character_pad.h"

namespace vorlin {

namespace {

constexpr char kEnter = '\r';
constexpr char kBackspace = '\b';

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

EditorRecord::EditorRecord(Navigator& navigator, std::optional<int32_t> recordOnReturn)
    : navigator_(navigator), recordOnReturn_(recordOnReturn) {}

void EditorRecord::Reset(int controlCount) {
  inputs_.assign(std::max(controlCount, 0), nullptr);
}

void EditorRecord::Attach(int control, EditorInput& input) {
  if (control >= 0 && control < static_cast<int>(inputs_.size()))
    inputs_[control] = &input;
}

EditorInput* EditorRecord::InputAt(int control) const {
  if (control < 0 || control >= static_cast<int>(inputs_.size()))
    return nullptr;
  return inputs_[control];
}

void EditorRecord::ShowAllFields() {
  VorlinSession& session = navigator_.session();
  for (int i = 0; i < static_cast<int>(session.tables.fieldDefs.size()); ++i) {
    if (EditorInput* input = InputAt(session.tables.fieldDefs[i].controlIndex))
      session.codec.ShowField(*input, i);
  }
}

void EditorRecord::CommitAllFields() {
  VorlinSession& session = navigator_.session();
  for (int i = 0; i < static_cast<int>(session.tables.fieldDefs.size()); ++i) {
    if (EditorInput* input = InputAt(session.tables.fieldDefs[i].controlIndex))
      session.codec.CommitField(*input, i);
  }
}

bool EditorRecord::ConfirmLeave() {
  VorlinSession& session = navigator_.session();
  bool changed = false;
  for (int i = 0; i < static_cast<int>(session.tables.fieldDefs.size()) && !changed; ++i) {
    if (EditorInput* input = InputAt(session.tables.fieldDefs[i].controlIndex))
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
  return CommitAndSave();
}

bool EditorRecord::CommitAndSave() {
  RecordState& records = navigator_.session().records;
  tool::BusyPointer busy(navigator_.ui());
  // After a failed save the buffers go back to the record as stored, so that
  // the edit still in the controls counts as unsaved and is asked about again.
  const std::vector<std::string> stored = records.buffers;
  CommitAllFields();
  if (navigator_.session().store.SaveItemFiles())
    return true;
  records.buffers = stored;
  return false;
}

bool EditorRecord::KeysAllowed(int field, std::string_view typed) const {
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

void EditorRecord::CutToMaxLength(EditorInput& box, int maxLength) {
  const std::string text = box.Text();
  const auto limit = static_cast<std::size_t>(std::max(maxLength, 0));
  if (text.size() <= limit)
    return;
  navigator_.ui().Beep();
  box.SetText(std::string(platform::CutCp932(text, limit)));
}

bool EditorRecord::ShowFieldError(EditorInput& input, int field) {
  const CheckResult result = navigator_.session().checks.ValidateFieldControl(input, field);
  if (static_cast<int>(result) >= 0)
    return true;
  if (const auto box = FieldErrorMessage(navigator_.catalogue(), result))
    navigator_.ui().ShowMessage(*box);
  return false;
}

bool EditorRecord::CheckKeepingFocus(EditorInput& input, int field) {
  if (ShowFieldError(input, field))
    return true;
  input.SetFocus();
  return false;
}

bool EditorRecord::TextBoxKeyPress(EditorInput& box, int field, const std::string& typed,
                                   std::optional<int> byteLimit) {
  const bool enter = typed == std::string(1, kEnter);
  if (byteLimit && !enter && typed != std::string(1, kBackspace)) {
    // Only lengths count, not the caret's place.
    const std::size_t selected = box.SelectedText().size();
    if (box.Text().size() + typed.size() >
        static_cast<std::size_t>(std::max(*byteLimit, 0)) + selected) {
      navigator_.ui().Beep();
      return false;
    }
  }
  if (enter) {
    CheckKeepingFocus(box, field);
    return false;
  }
  return KeysAllowed(field, typed);
}

void EditorRecord::EditMenuOpening(EditorInput* textBox, int field, bool clipboardHasText,
                                   EditMenuState& menu) {
  if (textBox && !CheckKeepingFocus(*textBox, field))
    return;
  // The pad writes into a text box only: a drop-down list never offers it.
  const DefinitionTables& tables = navigator_.session().tables;
  menu.character = textBox && field >= 0 && tables.fieldDefs[field].format == "X";
  if (!textBox) {
    menu.cut = menu.copy = menu.paste = false;
    return;
  }
  const bool selection = !textBox->SelectedText().empty();
  menu.cut = selection;
  menu.copy = selection;
  menu.paste = clipboardHasText;
}

void EditorRecord::CharacterPad(EditorInput& box, int maxLength) {
  // The pad's text fits whatever the box holds.
  if (auto result = navigator_.ShowCharacterPad(PadCodeTextOf(box.Text()), maxLength))
    box.SetText(*result);
}

void EditorRecord::Leave(std::optional<int32_t> record) {
  ScreenStack& screens = navigator_.session().screens;
  screens.previousScreen = screens.currentScreen;
  screens.currentScreen = screens.PopScreen();
  tool::BusyPointer busy(navigator_.ui());
  if (record)
    navigator_.session().records.currentRecord = *record;
  left_ = true;
  navigator_.HandOver(WindowToReturnTo(screens.currentScreen));
}

void EditorRecord::Apply() {
  // A failed save keeps the user here with the edit (its warning was shown).
  if (!left_ && CommitAndSave())
    Leave(recordOnReturn_);
}

void EditorRecord::Back() {
  if (!left_ && ConfirmLeave())
    Leave(recordOnReturn_);
}

bool EditorRecord::CloseRequested(const std::function<bool()>& checkActiveInput) {
  if (left_)
    return true;
  if (!checkActiveInput() || !ConfirmLeave())
    return false;
  Leave(std::nullopt);
  return true;
}

}  // namespace vorlin
