#pragma once
// Template, the record editor: one record of the open screen's item at a
// time, in controls built from the screen's field definitions when the window
// loads. It moves between records by key, checks what the user types, asks
// before changes are lost, creates records under a new code, saves and goes
// back. This is the window's logic; the widget (template_form.h) builds the
// controls the layout names and passes their events on. Texts are code page
// 932.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vorlin/screens/editor_record.h"
#include "vorlin/screens/navigator.h"
#include "vorlin/screens/template_form_layout.h"

namespace vorlin {

// A text in the number format "###################0": a whole number without
// leading zeros; a text that reads as no number stays as it is.
std::string WholeNumberText(std::string_view text, const tool::CurrencyFormat& currency);

class TemplateFormLogic final : public EditorCommands {
 public:
  explicit TemplateFormLogic(Navigator& navigator);

  // The load, first part (LoadEditorScreen up to the controls): the item
  // name, the screen's definitions and texts, the Create entry, the record
  // count and the layout of the controls.
  const EditorLayout& Load(const LabelMeasure& measure);
  // The widget's input at a control index of the layout.
  void Attach(int control, EditorInput& input);
  // The load, last part: the current record shown; in create mode (the
  // record list asked for the code) the new record created at once.
  void ShowFirstRecord();

  const EditorLayout& layout() const { return layout_; }
  const EditMenuState& menu() const override { return menu_; }

  // The events of the inputs, by control index. Typed text is code page 932:
  // "\r" for Enter, "\b" for Backspace, a control character for a Ctrl key,
  // nullopt for a character code page 932 cannot hold (refused with a beep).
  // KeyPress: false when the character is dropped.
  bool KeyPress(int control, const std::optional<std::string>& typed) override;
  void FocusIn(int control, bool clipboardHasText);
  // Losing the focus: the byte cut, the Edit entries off and the check; after
  // a failed check the focus has gone back to the control.
  void FocusOut(int control) override;
  // A drop-down list: a new entry chosen (also by the program).
  void ListChosen(int control);
  // An arrow key in a drop-down list, before the list moves.
  void ListArrowKey(int control) { ListChosen(control); }
  // A key typed in a drop-down list: false when it is dropped (every key but
  // Enter while no entry is chosen).
  bool ListKeyPress(int control, int key) const;
  // The up-down arrows beside a key box: step -1 (down) or +1 (up), with the
  // control that has the focus (-1 for none or not an input).
  void SpinArrow(int keyBox, int step, int activeControl);

  // "Apply": saves and goes back without asking; stays after a failed save.
  void Apply() override { record_.Apply(); }
  // "<<": goes back after the save question.
  void Back() override { record_.Back(); }
  // The close box: true when the window may close (it has handed over).
  bool CloseRequested(int activeControl) override;
  // Opening the Edit menu and the Help menu, with the control that has the
  // focus.
  void EditMenuOpening(int activeControl, bool clipboardHasText) override;
  void HelpMenuOpening(int activeControl) override;
  // The Create command.
  void Create();
  // "Character Pad...": the pad for the text box with the focus.
  void CharacterPad(int activeControl) override;
  void Help() override { navigator_.ShowHelpFile(); }
  void About() override { navigator_.ShowAboutBox(); }

  // The window's procedures.
  // Moves to the first record whose key is at least key; false only when the
  // user cancelled the save question.
  bool GoToRecordByKey(const std::string& key, int field);
  // True when the record shown may be left (nothing changed, or Yes or No).
  bool ConfirmLeaveRecord() { return record_.ConfirmLeave(); }
  // The check before the record or the window is left while the control has
  // the focus.
  bool CheckActiveField(int control);

 private:
  const EditorRow* RowOf(int control) const;
  EditorInput* InputOf(int control) const { return record_.InputAt(control); }
  bool IsTextBox(int control) const;
  bool IsKeyField(int field) const;
  // ShowField for the key field.
  void ShowKeyField();
  void CreateRecord();

  Navigator& navigator_;
  EditorLayout layout_;
  // The inputs by control index (none for labels and arrows), each checked
  // against the field its Tag names; "Apply" and "<<" keep CurrentRecord.
  EditorRecord record_{navigator_, std::nullopt};
  EditMenuState menu_;
};

}  // namespace vorlin
