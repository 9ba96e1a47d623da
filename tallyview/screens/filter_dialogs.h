/*
 * Each dialog owns its logic by value, built from the session, and exposes it together with
 * pointers to its controls. The controls are children created in the dialog's constructor, so Qt
 * deletes them with the dialog; the pointers are valid only while it lives.
 */
#pragma once
// PLURangeSelect and SelAsoDept, the viewer's two modal filter dialogs. Their
// logic is RangeDialogLogic and DeptDialogLogic; the dialogs only show it.

#include <QDialog>

#include "tallyview/screens/filter_dialogs_logic.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tallyview {

class RangeDialog : public QDialog {
 public:
  RangeDialog(TallyviewSession& session, QWidget* parent = nullptr);

  RangeDialogLogic& logic() { return logic_; }
  QLineEdit* minimumBox() const { return textPluMin_; }
  QLineEdit* maximumBox() const { return textPluMax_; }
  QPushButton* okButton() const { return cmdOk_; }
  QPushButton* cancelButton() const { return cmdCancel_; }

 private:
  RangeDialogLogic logic_;
  QLineEdit* textPluMin_;
  QLineEdit* textPluMax_;
  QPushButton* cmdOk_;
  QPushButton* cmdCancel_;
};

class DeptDialog : public QDialog {
 public:
  DeptDialog(TallyviewSession& session, QWidget* parent = nullptr);

  DeptDialogLogic& logic() { return logic_; }
  QComboBox* names() const { return comboDeptName_; }
  QPushButton* okButton() const { return cmdOk_; }
  QPushButton* cancelButton() const { return cmdCancel_; }

 private:
  DeptDialogLogic logic_;
  QComboBox* comboDeptName_;
  QPushButton* cmdOk_;
  QPushButton* cmdCancel_;
};

}  // namespace tallyview
