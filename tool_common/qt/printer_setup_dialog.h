#pragma once
// PrinterSetupDialog: the modal window "プリンタの設定" that stands in for the
// Windows print setup dialog: printer, paper size and orientation, OK and
// Cancel. It prints nothing and asks nothing about files. Its logic is
// PrinterSetupLogic; the window only shows it. Captions that Qt's own
// translations carry come from them.

#include <QDialog>
#include <optional>

#include "tool_common/printer_setup.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tool {

class PrinterSetupDialog : public QDialog {
 public:
  explicit PrinterSetupDialog(PrinterSetupLogic logic, QWidget* parent = nullptr);

  const PrinterSetupLogic& logic() const { return logic_; }
  QComboBox* printerName() const { return printerName_; }
  QLabel* printerType() const { return printerType_; }
  QLabel* printerLocation() const { return printerLocation_; }
  QComboBox* paperSize() const { return paperSize_; }
  QRadioButton* portrait() const { return portrait_; }
  QRadioButton* landscape() const { return landscape_; }
  QPushButton* okButton() const { return okButton_; }
  QPushButton* cancelButton() const { return cancelButton_; }

 private:
  // The controls show the logic's state.
  void ShowPrinter();

  PrinterSetupLogic logic_;
  QComboBox* printerName_;
  QLabel* printerType_;
  QLabel* printerLocation_;
  QComboBox* paperSize_;
  QRadioButton* portrait_;
  QRadioButton* landscape_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
};

// The dialog over parent on this machine's printers (AvailablePrinters),
// showing current: the choice of OK, nullopt after Cancel or the close box.
std::optional<PrinterSetupChoice> ChoosePrinterSetup(const PrinterSetupChoice& current,
                                                     QWidget* parent);

}  // namespace tool
