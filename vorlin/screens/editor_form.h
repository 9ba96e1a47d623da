#pragma once
// What the windows of the record editor (Template) and the message-line
// editor (MsgEditForm) share: the frame, the Edit and Help menus and the
// frame's buttons with their commands passed on to the window's logic, the
// controls by control index with the inputs' events passed on to the window,
// the text boxes that refuse what code page 932 cannot hold, and the click
// dropped after a failed check.

#include <QRect>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "vorlin/screens/editor_record.h"
#include "vorlin/screens/frame_controls.h"
#include "vorlin/screens/navigator_qt.h"
#include "vorlin/screens/template_form_inputs.h"
#include "vorlin/screens/template_form_layout.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace vorlin {

class EditorForm : public MainForm {
 public:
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
  // The label of a field's row.
  QLabel* labelOf(int field) const;

  // The control index of the input with the focus, -1 for none.
  int ActiveControl() const;

 protected:
  // The frame (">>" off) and the menus ("Create" off, not connected).
  explicit EditorForm(QtNavigator& navigator);

  // The menus' and the frame's commands go to the window's logic from now on.
  void ConnectCommands(EditorCommands& logic);
  // The widths the rows' labels take for their captions, in twips, for the
  // logic's load.
  static LabelMeasure LabelWidths();

  // The frame placed, and room for the layout's controls.
  void BeginControls(const ScreenFrame& frame, int controlCount);
  // The label of a field's row at kLabelLeft.
  QLabel* AddRowLabel(int field, int control, const std::string& caption, const std::string& tag,
                      int top);
  // A text box on the client area that refuses, with a beep, the characters
  // code page 932 cannot hold; AddInput shows it.
  EditorTextBox* NewTextBox();
  // An input placed, shown, watched (InputEvent) and next in the tab order.
  void AddInput(int control, QWidget& input, const QRect& place, const std::string& tag);
  // A control of the layout that is no input (the key box's arrows).
  void AddControl(int control, QWidget& widget);
  // The widget next in the tab order.
  void AppendToTabOrder(QWidget& widget);
  // The frame's buttons last in the tab order.
  void EndControls();
  QWidget* controlAt(int control) const;
  // The input at a control index, null for none.
  QWidget* inputAt(int control) const;

  // The events of the inputs: true when the event is dropped. A text box's
  // go to TextBoxEvent; other inputs' pass.
  virtual bool InputEvent(int control, QWidget& input, QEvent* event);
  // A text box's events: typing goes to the logic's KeyPress; the focus
  // coming in, unless back from a menu, to TextBoxFocusIn; the focus the
  // user moves away to the logic's FocusOut, the Edit entries shown anew.
  bool TextBoxEvent(int control, EditorTextBox& box, QEvent* event);
  virtual void TextBoxFocusIn(int control, EditorTextBox& box, Qt::FocusReason reason) = 0;
  static bool ClipboardHasText();
  // The Edit menu's entries as the logic's menu state has them.
  void ShowMenuStates();

  bool CloseRequested() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  // A key press or an input method's text in a text box passed on to the
  // logic's KeyPress: whether the event is dropped; nullopt for other events.
  std::optional<bool> FilterTyping(int control, QEvent* event);
  // After the check of an input that lost the focus: when the check kept the
  // focus in it, the mouse press that moved the focus away is not delivered
  // (so that it clicks nothing).
  void DropPressIfFocusKept(const QWidget& input, Qt::FocusReason reason);

  EditorCommands* logic_ = nullptr;
  FrameControls frame_;  // the title, its rule, "Apply", ">>" and "<<"
  QMenu* menuEditItem_ = nullptr;
  QAction* menuEditCut_ = nullptr;
  QAction* menuEditCopy_ = nullptr;
  QAction* menuEditPast_ = nullptr;
  QAction* menuEditCreate_ = nullptr;
  QAction* menuEditCharacter_ = nullptr;
  HelpMenu help_;
  std::vector<QWidget*> controls_;   // by control index
  std::map<int, QLabel*> labels_;    // by field
  std::map<QObject*, int> indexOf_;  // the inputs' control indices
  QWidget* lastInTabOrder_ = nullptr;
  QObject* swallower_ = nullptr;  // drops the press while it exists
};

}  // namespace vorlin
