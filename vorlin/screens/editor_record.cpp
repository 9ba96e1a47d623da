/*
 * The editor logic's view of its inputs. Reset sizes a table by control index, Attach fills a slot
 * with the input, the field found from its tag and its byte limit, and At returns only filled
 * slots, so every step ignores unattached indices. ShowAllFields and CommitAllFields walk the
 * session's field definitions and touch only fields whose control index has an input. The key, cut
 * and check steps guard text boxes as they are typed into or left. Apply, Back and the close box
 * go through the save question and CommitAndSave, then Leave pops the screen stack and hands over;
 * after that, left_ turns later events into no-ops.
 */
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
    // A lead byte at the end of the text, with no trail byte after it, becomes a single-byte code.
    if (platform::IsCp932LeadByte(lead) && i + 1 < text.size()) {
      // For example, lead 0x88 with trail 0x9F gives 0x88 * 256 + 0x9F = 0x889F.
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
  // Every slot starts unattached: null input, field -1, length 0.
  inputs_.assign(std::max(controlCount, 0), Attached{});
}

void EditorRecord::Attach(int control, EditorInput& input, const std::string& tag, int maxLength) {
  // Out-of-range indices are ignored; attaching again at the same index replaces the slot.
  if (control >= 0 && control < static_cast<int>(inputs_.size()))
    inputs_[control] = {&input, navigator_.session().tables.FindFieldByLabel(tag), maxLength};
}

const EditorRecord::Attached* EditorRecord::At(int control) const {
  // An in-range slot with no input counts as absent, just like an out-of-range index.
  if (control < 0 || control >= static_cast<int>(inputs_.size()) || !inputs_[control].input)
    return nullptr;
  return &inputs_[control];
}

EditorInput* EditorRecord::InputAt(int control) const {
  const Attached* attached = At(control);
  return attached ? attached->input : nullptr;
}

int EditorRecord::FieldAt(int control) const {
  const Attached* attached = At(control);
  return attached ? attached->field : -1;
}

void EditorRecord::ShowAllFields() {
  VorlinSession& session = navigator_.session();
  for (int i = 0; i < static_cast<int>(session.tables.fieldDefs.size()); ++i) {
    // Fields whose control index has no attached input, or lies out of range, are skipped.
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
  // The loop stops at the first changed field, since one change is enough to ask.
  for (int i = 0; i < static_cast<int>(session.tables.fieldDefs.size()) && !changed; ++i) {
    if (EditorInput* input = InputAt(session.tables.fieldDefs[i].controlIndex))
      changed = session.codec.FieldChanged(*input, i);
  }
  if (!changed)
    return true;
  // Cancel keeps the editor open; No leaves without saving; Yes leaves only when the save
  // succeeds.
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

bool EditorRecord::KeysAllowed(int control, std::string_view typed) const {
  const DefinitionTables& tables = navigator_.session().tables;
  const int field = FieldAt(control);
  // An input without a valid field is checked against an empty format.
  const std::string format = field >= 0 && field < static_cast<int>(tables.fieldDefs.size())
                                 ? tables.fieldDefs[field].format
                                 : std::string();
  // The first refused key fails the whole text; empty text passes.
  for (const int key : KeyCodes(typed)) {
    if (!FieldKeyAllowed(format, key))
      return false;
  }
  return true;
}

void EditorRecord::CutToMaxLength(int control) {
  const Attached* box = At(control);
  if (!box)
    return;
  const std::string text = box->input->Text();
  // A negative maxLength counts as 0. For example, with maxLength 10 a 12-byte text beeps and is
  // cut to at most 10 bytes.
  const auto limit = static_cast<std::size_t>(std::max(box->maxLength, 0));
  if (text.size() <= limit)
    return;
  navigator_.ui().Beep();
  box->input->SetText(std::string(platform::CutCp932(text, limit)));
}

bool EditorRecord::ShowFieldError(int control) {
  const Attached* input = At(control);
  if (!input)
    return true;
  const CheckResult result =
      navigator_.session().checks.ValidateFieldControl(*input->input, input->field);
  // Non-negative results pass; a negative result is a failure.
  if (static_cast<int>(result) >= 0)
    return true;
  // A failure for which FieldErrorMessage gives no message still returns false, but silently.
  if (const auto box = FieldErrorMessage(navigator_.catalogue(), result))
    navigator_.ui().ShowMessage(*box);
  return false;
}

bool EditorRecord::CheckKeepingFocus(int control) {
  if (ShowFieldError(control))
    return true;
  // ShowFieldError only fails for an attached control, so InputAt is non-null here.
  InputAt(control)->SetFocus();
  return false;
}

bool EditorRecord::CheckActiveInput(int control) {
  CutToMaxLength(control);
  return ShowFieldError(control);
}

void EditorRecord::FocusOutCheck(int control, const std::function<void()>& check) {
  if (left_ || checkingFocusOut_ || !At(control))
    return;
  // The flag is held only around the cut and the check, so the SetFocus a failed check makes does
  // not start another check.
  checkingFocusOut_ = true;
  CutToMaxLength(control);
  check();
  checkingFocusOut_ = false;
}

std::optional<bool> EditorRecord::KeyPressBeforeKind(int control,
                                                     const std::optional<std::string>& typed) {
  if (left_ || !At(control))
    return true;
  if (!typed) {
    navigator_.ui().Beep();
    return false;
  }
  if (typed->empty())
    return true;
  return std::nullopt;
}

bool EditorRecord::TextBoxKeyPress(int control, const std::string& typed, bool byteLimited) {
  const Attached* box = At(control);
  if (!box)
    return true;
  const bool enter = typed == std::string(1, kEnter);
  // Enter and backspace skip the limit. For example, with maxLength 10, 9 bytes held, 1 selected
  // and a 2-byte character typed: 9 + 2 = 11 is not more than 10 + 1, so the character is
  // accepted.
  if (byteLimited && !enter && typed != std::string(1, kBackspace)) {
    // Only lengths count, not the caret's place.
    const std::size_t selected = box->input->SelectedText().size();
    if (box->input->Text().size() + typed.size() >
        static_cast<std::size_t>(std::max(box->maxLength, 0)) + selected) {
      navigator_.ui().Beep();
      return false;
    }
  }
  if (enter) {
    // Enter never enters the text; it only runs the check, which sends the focus back on failure.
    CheckKeepingFocus(control);
    return false;
  }
  return KeysAllowed(control, typed);
}

void EditorRecord::EditMenuOpening(int textBox, bool clipboardHasText, EditMenuState& menu) {
  const Attached* box = At(textBox);
  // After a failed check the menu state is left as it was.
  if (box && !CheckKeepingFocus(textBox))
    return;
  // The pad writes into a text box only: a drop-down list never offers it.
  const DefinitionTables& tables = navigator_.session().tables;
  // Only a field whose format is "X" offers the pad.
  menu.character = box && box->field >= 0 && tables.fieldDefs[box->field].format == "X";
  if (!box) {
    menu.cut = menu.copy = menu.paste = false;
    return;
  }
  const bool selection = !box->input->SelectedText().empty();
  menu.cut = selection;
  menu.copy = selection;
  menu.paste = clipboardHasText;
}

void EditorRecord::CharacterPad(int control) {
  const Attached* box = At(control);
  if (!box)
    return;
  // The pad's text fits whatever the box holds.
  if (auto result = navigator_.ShowCharacterPad(PadCodeTextOf(box->input->Text()), box->maxLength))
    box->input->SetText(*result);
}

void EditorRecord::Leave(std::optional<int32_t> record) {
  ScreenStack& screens = navigator_.session().screens;
  screens.previousScreen = screens.currentScreen;
  // The screen is popped first, so HandOver gets the window for the screen now current.
  screens.currentScreen = screens.PopScreen();
  tool::BusyPointer busy(navigator_.ui());
  if (record)
    navigator_.session().records.currentRecord = *record;
  // left_ is set before HandOver, so events that arrive during the hand-over already do nothing.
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
  // The focused input is checked before the save question; a failed check or Cancel keeps the
  // window open. The close box passes nullopt, so the current record stays as it is.
  if (!checkActiveInput() || !ConfirmLeave())
    return false;
  Leave(std::nullopt);
  return true;
}

}  // namespace vorlin
