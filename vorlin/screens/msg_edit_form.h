#pragma once
// MsgEditForm, the message-line editor: the rows its logic's layout names,
// created when the window loads, and their events passed on to
// MsgEditFormLogic. The current line, which the alignment buttons and their
// shortcuts Ctrl+L, Ctrl+E and Ctrl+R act on, shows on a ground of its own.

#include "vorlin/screens/editor_form.h"
#include "vorlin/screens/msg_edit_form_logic.h"
#include "vorlin/screens/template_form_inputs.h"

class QPushButton;

namespace vorlin {

class MsgEditForm : public EditorForm {
 public:
  explicit MsgEditForm(QtNavigator& navigator);
  ~MsgEditForm() override;

  MsgEditFormLogic& logic() { return logic_; }
  // The line of a field, null for a row without one.
  EditorTextBox* lineOf(int field) const;
  QPushButton* alignLeftButton() const { return cmdTxtLeft_; }
  QPushButton* alignCenterButton() const { return cmdTxtCenter_; }
  QPushButton* alignRightButton() const { return cmdTxtRight_; }

 protected:
  void TextBoxFocusIn(int control, EditorTextBox& line, Qt::FocusReason reason) override;

 private:
  void BuildControls(const MessageLayout& layout);
  // The current line on its own ground, every other line on the boxes' own.
  void ShowCurrentLine();

  MsgEditFormLogic logic_;
  QPushButton* cmdTxtLeft_;
  QPushButton* cmdTxtCenter_;
  QPushButton* cmdTxtRight_;
};

}  // namespace vorlin
