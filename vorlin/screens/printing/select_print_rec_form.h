#pragma once
// SelectPrintRecForm: the modal print dialog of the record list. Its logic is
// RecordListPrint; the window only shows it.

#include <QDialog>
#include <string>

#include "tool_common/printer.h"
#include "vorlin/screens/printing/record_list_print.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vorlin {

class SelectPrintRecForm : public QDialog {
 public:
  SelectPrintRecForm(VorlinSession& session, tool::Printer& printer, std::string itemName,
                     QWidget* parent = nullptr);

  const RecordListPrint& logic() const { return logic_; }
  QGroupBox* frame1() const { return frame1_; }
  QRadioButton* optAll() const { return optAll_; }
  QRadioButton* optRange() const { return optRange_; }
  QLineEdit* textMin() const { return textMin_; }
  QLineEdit* textMax() const { return textMax_; }
  QPushButton* command1() const { return command1_; }
  QPushButton* command2() const { return command2_; }
  QPushButton* command3() const { return command3_; }
  QLabel* label4() const { return label4_; }

 private:
  // The controls show the logic's state.
  void ShowState();

  RecordListPrint logic_;
  QGroupBox* frame1_;
  QRadioButton* optAll_;
  QRadioButton* optRange_;
  QLineEdit* textMin_;
  QLineEdit* textMax_;
  QPushButton* command1_;
  QPushButton* command2_;
  QPushButton* command3_;
  QLabel* label4_;
};

// Command2 of the record list: the print dialog, modal over parent.
void ShowPrintDialog(VorlinSession& session, tool::Printer& printer, std::string itemName,
                     QWidget* parent);

}  // namespace vorlin
