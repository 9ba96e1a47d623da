#pragma once
// Template, the record editor: the controls its logic's layout names,
// created when the window loads, and their events passed on to
// TemplateFormLogic.

#include "vorlin/screens/editor_form.h"
#include "vorlin/screens/template_form_inputs.h"
#include "vorlin/screens/template_form_logic.h"

namespace vorlin {

class Template : public EditorForm {
 public:
  explicit Template(QtNavigator& navigator);
  ~Template() override;

  TemplateFormLogic& logic() { return logic_; }
  // The input of a field (by its ControlIndex), null for a row without one.
  QWidget* inputOf(int field) const;
  KeyBoxArrows* arrowsOf(int field) const;

 protected:
  bool InputEvent(int control, QWidget& input, QEvent* event) override;
  void TextBoxFocusIn(int control, EditorTextBox& box, Qt::FocusReason reason) override;

 private:
  void BuildControls(const EditorLayout& layout);
  bool ListEvent(int control, EditorListBox& list, QEvent* event);

  TemplateFormLogic logic_;
};

}  // namespace vorlin
