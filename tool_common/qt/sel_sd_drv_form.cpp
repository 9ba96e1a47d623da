/*
 * Builds the drive dialog at fixed twip positions and ties its combo box and buttons to
 * DriveChoice, which keeps the chosen entry and whether the user accepted. QtDriveChooser shows it
 * modally over the active window and returns the drive DriveChoice reports.
 */
#include "tool_common/qt/sel_sd_drv_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/window_geometry.h"

namespace tool {

SelSDDrvForm::SelSDDrvForm(DriveChoice choice, QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      choice_(std::move(choice)),
      label1_(new QLabel(QStringLiteral("ＳＤカードのドライブを指定してください"), this)),
      drive1_(new QComboBox(this)),
      cmdOk_(new QPushButton(QStringLiteral("OK"), this)),
      cmdCancel_(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this)) {
  setWindowTitle(QStringLiteral("ドライブ指定"));
  setFont(DesignFont(DesignFace::kProportionalGothic, 9));
  setModal(true);
  setFixedSize(TwipsSize(3525, 1740));
  label1_->setGeometry(TwipsRect(240, 240, 3015, 255));
  drive1_->setGeometry(TwipsRect(240, 600, 3015, 300));
  cmdOk_->setGeometry(TwipsRect(480, 1200, 1335, 375));
  cmdCancel_->setGeometry(TwipsRect(1920, 1200, 1335, 375));

  for (const std::string& entry : choice_.entries())
    drive1_->addItem(FromCp932(entry));
  // The box is filled and set before the connect below, so the index changes caused by addItem and
  // setCurrentIndex do not reach the choice.
  drive1_->setCurrentIndex(choice_.current());
  connect(drive1_, &QComboBox::currentIndexChanged, this,
          [this](int index) { choice_.SetCurrent(index); });
  connect(cmdOk_, &QPushButton::clicked, this, [this] {
    choice_.Accept();
    accept();
  });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] {
    choice_.Cancel();
    reject();
  });
  // With OK as default, Return presses it when no other push button has the focus.
  cmdOk_->setDefault(true);
}

void SelSDDrvForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CenterForm(*this);
}

void SelSDDrvForm::closeEvent(QCloseEvent* event) {
  // The close box counts as Cancel.
  choice_.Cancel();
  QDialog::closeEvent(event);
}

std::string QtDriveChooser::ChooseDrive() {
  SelSDDrvForm form(DriveChoice::OfThisMachine(), QApplication::activeWindow());
  // exec's result code goes unused: selectedDrive alone carries the outcome.
  form.exec();
  return form.selectedDrive();
}

}  // namespace tool
