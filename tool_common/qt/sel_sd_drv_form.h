#pragma once
// SelSDDrvForm: the modal window "ドライブ指定" in which the user names the SD
// card's drive when none was found. Its logic is DriveChoice; the window
// only shows it.

#include <QDialog>
#include <string>

#include "tool_common/drive_choice.h"
#include "tool_common/sd_card_transfer.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tool {

class SelSDDrvForm : public QDialog {
 public:
  explicit SelSDDrvForm(DriveChoice choice, QWidget* parent = nullptr);

  // The drive of OK; empty after Cancel or the close box.
  const std::string& selectedDrive() const { return choice_.selectedDrive(); }

  QLabel* label1() const { return label1_; }
  QComboBox* drive1() const { return drive1_; }
  QPushButton* cmdOk() const { return cmdOk_; }
  QPushButton* cmdCancel() const { return cmdCancel_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  DriveChoice choice_;
  QLabel* label1_;
  QComboBox* drive1_;
  QPushButton* cmdOk_;
  QPushButton* cmdCancel_;
};

// The drive choice of the tools' windows: SelSDDrvForm over the active window,
// listing this machine's drives.
class QtDriveChooser final : public DriveChooser {
 public:
  std::string ChooseDrive() override;
};

}  // namespace tool
