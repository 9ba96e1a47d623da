#pragma once
// QuestPrint, the modal print window. Its logic is PrintWindowLogic; the
// window only shows it.

#include <QDialog>

#include "tallyview/screens/print_window_logic.h"

class QLabel;
class QPushButton;

namespace tallyview {

class PrintWindow : public QDialog {
 public:
  // The load, which may tell that there is no printer.
  PrintWindow(Navigator& navigator, const ViewerPrint* viewer, tool::Printer& printer,
              DailyReportPrinter& daily, QWidget* parent = nullptr);

  PrintWindowLogic& logic() { return logic_; }
  QLabel* printerCaption() const { return label1_; }
  QLabel* printerName() const { return label2_; }
  QPushButton* setupButton() const { return cmdSetting_; }
  QPushButton* printButton() const { return cmdOk_; }
  QPushButton* cancelButton() const { return cmdCancel_; }

 private:
  void ShowPrinter();

  PrintWindowLogic logic_;
  QLabel* label1_;
  QLabel* label2_;
  QPushButton* cmdSetting_;
  QPushButton* cmdOk_;
  QPushButton* cmdCancel_;
};

}  // namespace tallyview
