#pragma once
// What the record editor and the message-line editor share in their logic:
// the inputs their widgets attach by control index, each with its field, the
// record shown in them, the keys typed into a text box and its checks, the
// save question, and the way back to the window that opened the editor.
// Texts are code page 932.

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
  // An input lost the focus as the user moved it.
  virtual void FocusOut(int control) = 0;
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
  // The input at a control index: its Tag names its field (the first with
  // that label), maxLength the bytes it holds as a text box.
  void Attach(int control, EditorInput& input, const std::string& tag, int maxLength);
  // The input attached at a control index; null for none.
  EditorInput* InputAt(int control) const;
  // The field of the input at a control index; -1 for none.
  int FieldAt(int control) const;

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

  // The steps below take the input at a control index with its field and
  // byte count; for a control without one they do nothing, and its checks
  // pass.
  // Whether every character typed may enter a box of the field's format.
  bool KeysAllowed(int control, std::string_view typed) const;
  // The byte cut of a text box whose text is longer than its maxLength.
  void CutToMaxLength(int control);
  // Checks an input against its field and shows the message of a failure;
  // false after a failure.
  bool ShowFieldError(int control);
  // ShowFieldError, and after a failure the focus goes back to the input.
  bool CheckKeepingFocus(int control);
  // Before the record or the window is left while the input has the focus:
  // the byte cut, then ShowFieldError.
  bool CheckActiveInput(int control);
  // The input lost the focus: the byte cut, then check. The focus moves a
  // check makes are not checked in turn; nothing after the hand-over.
  void FocusOutCheck(int control, const std::function<void()>& check);

  // A key typed into an input (the typed text as the editors' KeyPress
  // takes it), as far as the input's kind does not matter: true (passed on)
  // after the hand-over, for a control without an input and for no
  // character; false with a beep for a character code page 932 cannot hold;
  // nullopt for a character that the input's kind decides on.
  std::optional<bool> KeyPressBeforeKind(int control, const std::optional<std::string>& typed);
  // A character (not empty) typed into a text box other than the key box:
  // false when it is dropped. byteLimited: the box takes no more than its
  // maxLength bytes while typing. Enter checks the box.
  bool TextBoxKeyPress(int control, const std::string& typed, bool byteLimited);
  // The Edit menu opens with the focus in the text box at textBox (-1 for
  // none, or for an input that is no text box): after a failed check the
  // focus goes back to the box and the entries stay; otherwise Cut and Copy
  // follow its selection, Paste the clipboard, and the character pad a text
  // field.
  void EditMenuOpening(int textBox, bool clipboardHasText, EditMenuState& menu);
  // The character pad for the text box at a control index: its text
  // replaced by the pad's after OK.
  void CharacterPad(int control);

  // "Apply": saves and goes back without asking; stays when the save failed.
  void Apply();
  // "<<": goes back after the save question.
  void Back();
  // The close box: true when the window may close (it has handed over).
  // checkActiveInput checks the input with the focus first.
  bool CloseRequested(const std::function<bool()>& checkActiveInput);

 private:
  struct Attached {
    EditorInput* input = nullptr;
    int field = -1;
    int maxLength = 0;
  };

  // PreviousScreen := CurrentScreen, CurrentScreen := PopScreen, and the
  // hand-over to the list or the home card.
  void Leave(std::optional<int32_t> record);
  const Attached* At(int control) const;

  Navigator& navigator_;
  std::optional<int32_t> recordOnReturn_;
  std::vector<Attached> inputs_;  // by control index
  bool left_ = false;
  bool checkingFocusOut_ = false;
};

}  // namespace vorlin
