#pragma once
// SelDataDirForm, the option dialog "オプション" that names the export folder.
// Its logic is SelDataDirFormLogic; the dialog only shows it.

#include <QDialog>

#include "tallyview/screens/sel_data_dir_form_logic.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tallyview {

class SelDataDirForm : public QDialog {
 public:
  SelDataDirForm(TallyviewSession& session, tool::FolderPicker& folders, QWidget* parent = nullptr);

  SelDataDirFormLogic& logic() { return logic_; }
  QLabel* explanation() const { return labelTxt_; }
  QLineEdit* folderBox() const { return textOutDirPath_; }
  QPushButton* browseButton() const { return cmdDir_; }
  QPushButton* okButton() const { return cmdOk_; }
  QPushButton* cancelButton() const { return cmdCancel_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  SelDataDirFormLogic logic_;
  QLabel* labelTxt_;
  QLineEdit* textOutDirPath_;
  QPushButton* cmdDir_;
  QPushButton* cmdOk_;
  QPushButton* cmdCancel_;
};

}  // namespace tallyview
