#pragma once
// What the record editor and the message-line editor share in their logic:
// the inputs their widgets attach by control index, the record shown in them,
// the checks of a text box, the save question, and the way back to the window
// that opened the editor. Texts are code page 932.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vorlin/records/field_control.h"
#include "vorlin/screens/navigator.h"

namespace vorlin {

// An input control of an editor, as its logic sees it.
class EditorInput : public FieldControl {
 public:
  // A text box's selected text (empty for a drop-down list).
  virtual std::string SelectedText() const = 0;
  // The focus goes to the control.
  virtual void SetFocus() = 0;
};

// The states of the Edit menu's entries.
struct EditMenuState {
  bool cut = false;
  bool copy = false;
  bool paste = false;
  bool character = false;
  bool create = false;

  friend bool operator==(const EditMenuState&, const EditMenuState&) = default;
};

// What the editor windows' menus, buttons and text boxes ask alike of their
// logic; control indices are the layout's.
class EditorCommands {
 public:
  virtual const EditMenuState& menu() const = 0;
  // A key typed into an input (as TemplateFormLogic::KeyPress takes it):
  // false when the character is dropped.
  virtual bool KeyPress(int control, const std::optional<std::string>& typed) = 0;
  // Opening the Edit menu and the Help menu, with the control that has the
  // focus (-1 for none).
  virtual void EditMenuOpening(int activeControl, bool clipboardHasText) = 0;
  virtual void HelpMenuOpening(int activeControl) = 0;
  // "Character Pad...".
  virtual void CharacterPad(int activeControl) = 0;
  virtual void Help() = 0;
  virtual void About() = 0;
  // "Apply" and "<<".
  virtual void Apply() = 0;
  virtual void Back() = 0;
  // The close box: true when the window may close.
  virtual bool CloseRequested(int activeControl) = 0;

 protected:
  ~EditorCommands() = default;
};

class EditorRecord {
 public:
  // recordOnReturn: the CurrentRecord that "Apply" and "<<" leave behind
  // (nullopt keeps it); the close box always keeps it.
  EditorRecord(Navigator& navigator, std::optional<int32_t> recordOnReturn);

  // A new layout of controlCount controls, none of them attached.
  void Reset(int controlCount);
  void Attach(int control, EditorInput& input);
  // The input attached at a control index; null for none.
  EditorInput* InputAt(int control) const;

  // Handed over: later events of the window do nothing.
  bool left() const { return left_; }

  // ShowField and CommitField for every field that has an input.
  void ShowAllFields();
  void CommitAllFields();
  // True when the record shown may be left: nothing changed, or the save
  // question was answered No, or Yes and the record was saved.
  bool ConfirmLeave();
  // CommitAllFields and the save, under the hourglass. False when a file
  // could not be written (its warning has been shown): the record buffers are
  // then as before, and the edit stays in the controls only.
  bool CommitAndSave();

  // Whether every character typed may enter a box of the field's format.
  bool KeysAllowed(int field, std::string_view typed) const;
  // The byte cut of a text box whose text is longer than maxLength bytes.
  void CutToMaxLength(EditorInput& box, int maxLength);
  // Checks an input against its field and shows the message of a failure;
  // false after a failure.
  bool ShowFieldError(EditorInput& input, int field);
  // ShowFieldError, and after a failure the focus goes back to the input.
  bool CheckKeepingFocus(EditorInput& input, int field);

  // A key typed into a text box other than the key box (the typed text as
  // the editors' KeyPress takes it, not empty): false when it is dropped.
  // byteLimit: the bytes the box takes while typing, nullopt for no limit.
  // Enter checks the box.
  bool TextBoxKeyPress(EditorInput& box, int field, const std::string& typed,
                       std::optional<int> byteLimit);
  // The Edit menu opens with the focus in textBox (null for none, or for an
  // input that is no text box): after a failed check the focus goes back to
  // the box and the entries stay; otherwise Cut and Copy follow its
  // selection, Paste the clipboard, and the character pad a text field.
  void EditMenuOpening(EditorInput* textBox, int field, bool clipboardHasText, EditMenuState& menu);
  // The character pad for a text box of maxLength bytes: its text replaced
  // by the pad's after OK.
  void CharacterPad(EditorInput& box, int maxLength);

  // "Apply": saves and goes back without asking; stays when the save failed.
  void Apply();
  // "<<": goes back after the save question.
  void Back();
  // The close box: true when the window may close (it has handed over).
  // checkActiveInput checks the input with the focus first.
  bool CloseRequested(const std::function<bool()>& checkActiveInput);

 private:
  // PreviousScreen := CurrentScreen, CurrentScreen := PopScreen, and the
  // hand-over to the list or the home card.
  void Leave(std::optional<int32_t> record);

  Navigator& navigator_;
  std::optional<int32_t> recordOnReturn_;
  std::vector<EditorInput*> inputs_;  // by control index
  bool left_ = false;
};

}  // namespace vorlin
