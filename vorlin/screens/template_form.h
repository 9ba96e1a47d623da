#pragma once
// Template, the record editor: the controls its logic's layout names,
// created when the window loads, and their events passed on to
// TemplateFormLogic.

#include <map>
#include <vector>

#include "vorlin/screens/frame_controls.h"
#include "vorlin/screens/navigator_qt.h"
#include "vorlin/screens/template_form_inputs.h"
#include "vorlin/screens/template_form_logic.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace vorlin {

class Template : public MainForm {
 public:
  explicit Template(QtNavigator& navigator);
  ~Template() override;

  TemplateFormLogic& logic() { return logic_; }
  // The input of a field (by its ControlIndex), null for a row without one.
  QWidget* inputOf(int field) const;
  KeyBoxArrows* arrowsOf(int field) const;
  QLabel* labelOf(int field) const;
  QLabel* title() const { return frame_.title(); }
  QPushButton* applyButton() const { return frame_.apply(); }
  QPushButton* nextButton() const { return frame_.next(); }
  QPushButton* backButton() const { return frame_.back(); }
  QMenu* editMenu() const { return menuEditItem_; }
  QMenu* helpMenu() const { return help_.menu; }
  QAction* cutEntry() const { return menuEditCut_; }
  QAction* copyEntry() const { return menuEditCopy_; }
  QAction* pasteEntry() const { return menuEditPast_; }
  QAction* createEntry() const { return menuEditCreate_; }
  QAction* characterEntry() const { return menuEditCharacter_; }

  // The control index of the input with the focus, -1 for none.
  int ActiveControl() const;

 protected:
  bool CloseRequested() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildControls(const EditorLayout& layout);
  void ShowMenuStates();
  bool TextBoxEvent(int control, EditorTextBox& box, QEvent* event);
  bool ListEvent(int control, EditorListBox& list, QEvent* event);
  // The mouse press that moved the focus away from a box whose check failed
  // is not delivered (so that it clicks nothing).
  void SwallowMousePress();

  TemplateFormLogic logic_;
  FrameControls frame_;  // the title, its rule, "Apply", ">>" and "<<"
  QMenu* menuEditItem_ = nullptr;
  QAction* menuEditCut_ = nullptr;
  QAction* menuEditCopy_ = nullptr;
  QAction* menuEditPast_ = nullptr;
  QAction* menuEditCreate_ = nullptr;
  QAction* menuEditCharacter_ = nullptr;
  HelpMenu help_;
  std::vector<QWidget*> controls_;   // by control index
  std::map<QObject*, int> indexOf_;  // the inputs' control indices
  QObject* swallower_ = nullptr;     // drops the press while it exists
};

}  // namespace vorlin
