#pragma once
// MsgEditForm, the message-line editor: the rows its logic's layout names,
// created when the window loads, and their events passed on to
// MsgEditFormLogic.

#include <map>
#include <vector>

#include "vorlin/screens/frame_controls.h"
#include "vorlin/screens/msg_edit_form_logic.h"
#include "vorlin/screens/navigator_qt.h"
#include "vorlin/screens/template_form_inputs.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace vorlin {

class MsgEditForm : public MainForm {
 public:
  explicit MsgEditForm(QtNavigator& navigator);
  ~MsgEditForm() override;

  MsgEditFormLogic& logic() { return logic_; }
  // The line of a field, null for a row without one.
  EditorTextBox* lineOf(int field) const;
  QLabel* labelOf(int field) const;
  QLabel* title() const { return frame_.title(); }
  QPushButton* alignLeftButton() const { return cmdTxtLeft_; }
  QPushButton* alignCenterButton() const { return cmdTxtCenter_; }
  QPushButton* alignRightButton() const { return cmdTxtRight_; }
  QPushButton* applyButton() const { return frame_.apply(); }
  QPushButton* nextButton() const { return frame_.next(); }
  QPushButton* backButton() const { return frame_.back(); }
  QMenu* editMenu() const { return menuEditItem_; }
  QAction* cutEntry() const { return menuEditCut_; }
  QAction* copyEntry() const { return menuEditCopy_; }
  QAction* pasteEntry() const { return menuEditPast_; }
  QAction* createEntry() const { return menuEditCreate_; }
  QAction* characterEntry() const { return menuEditCharacter_; }

  // The control index of the line with the focus, -1 for none.
  int ActiveControl() const;

 protected:
  bool CloseRequested() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildControls(const MessageLayout& layout);
  void ShowMenuStates();
  bool LineEvent(int control, EditorTextBox& line, QEvent* event);
  // The mouse press that moved the focus away from a line whose check failed
  // is not delivered (so that it clicks nothing).
  void SwallowMousePress();

  MsgEditFormLogic logic_;
  FrameControls frame_;  // the title, its rule, "Apply", ">>" and "<<"
  QPushButton* cmdTxtLeft_;
  QPushButton* cmdTxtCenter_;
  QPushButton* cmdTxtRight_;
  QMenu* menuEditItem_ = nullptr;
  QAction* menuEditCut_ = nullptr;
  QAction* menuEditCopy_ = nullptr;
  QAction* menuEditPast_ = nullptr;
  QAction* menuEditCreate_ = nullptr;
  QAction* menuEditCharacter_ = nullptr;
  HelpMenu help_;
  std::vector<QWidget*> controls_;   // by control index
  std::map<QObject*, int> indexOf_;  // the lines' control indices
  bool swallowMouse_ = false;
};

}  // namespace vorlin
