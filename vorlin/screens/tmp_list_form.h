/*
 * Declares the list form, which implements ListView privately, so only code that holds it as a
 * ListView, such as its logic after Load, can call the drawing methods. Public accessors hand out
 * the logic and each control. Members are built in declaration order: the logic first, then the
 * frame and the controls. The menu pointers stay null until BuildMenus runs inside the
 * constructor.
 */
#pragma once
// TmpListForm, the record list: its logic's grid, page bar and buttons as Qt
// controls, their events passed on to TmpListFormLogic.

#include "tool_common/printer.h"
#include "vorlin/screens/fixed_column_table.h"
#include "vorlin/screens/frame_controls.h"
#include "vorlin/screens/navigator_qt.h"
#include "vorlin/screens/tmp_list_form_logic.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace vorlin {

class TmpListForm : public MainForm, private ListView {
 public:
  // printer: the printer object of the print dialog.
  TmpListForm(QtNavigator& navigator, tool::Printer& printer);
  ~TmpListForm() override;

  // Gives outside code the same logic that the form's own event handlers call.
  TmpListFormLogic& logic() { return logic_; }
  FixedColumnTable* grid() const { return grid1_; }
  QLabel* title() const { return frame_.title(); }
  QLabel* rangeLabel() const { return labelRange_; }
  QLineEdit* codeBox() const { return codeInputText_; }
  // The next and previous page buttons are entries 0 and 1 of pageButtons_.
  QToolButton* nextPageButton() const { return pageButtons_[0]; }
  QToolButton* previousPageButton() const { return pageButtons_[1]; }
  QPushButton* applyButton() const { return frame_.apply(); }
  QPushButton* printButton() const { return command2_; }
  QPushButton* backButton() const { return frame_.back(); }
  QPushButton* nextButton() const { return frame_.next(); }
  QMenu* editMenu() const { return menuEditItem_; }
  QAction* copyEntry() const { return menuEditCopy_; }
  QAction* pasteEntry() const { return menuEditPast_; }
  QAction* createEntry() const { return menuEditCreate_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool CloseRequested() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // ListView.
  void FillRows(const std::vector<std::vector<std::string>>& rows) override;
  int CurrentRow() const override;
  void SetCurrentRow(int row) override;
  void SetTopRow(int row) override;
  void FocusGrid() override;
  void SelectCodeText() override;
  void ShowPageButtons(bool previousEnabled, bool nextEnabled) override;
  void ShowRange(const std::string& caption) override;
  void ShowMenu(const ListMenuState& menu) override;

  void BuildMenus();
  void BuildControls(const ListLayout& layout);

  // Held by reference, so the printer must outlive the form.
  tool::Printer& printer_;
  // Built before frame_ and the controls; it receives this form as its view only in Load.
  TmpListFormLogic logic_;
  FrameControls frame_;  // the title, its rule, "Apply", ">>" and "<<"
  QPushButton* command2_;
  FixedColumnTable* grid1_;
  // [0] is next page with a right arrow, [1] is previous page with a left arrow.
  QToolButton* pageButtons_[2];
  QLineEdit* codeInputText_;
  QLabel* labelRange_;
  // Null until BuildMenus, which the constructor calls before the first page is shown.
  QMenu* menuEditItem_ = nullptr;
  QAction* menuEditCopy_ = nullptr;
  QAction* menuEditPast_ = nullptr;
  QAction* menuEditCreate_ = nullptr;
};

}  // namespace vorlin
