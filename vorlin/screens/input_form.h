#pragma once
// InputForm, the modal entry of a new record's code. Its logic is
// InputFormLogic; the window only shows it.

#include <QDialog>
#include <optional>
#include <string>

#include "vorlin/screens/input_form_logic.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vorlin {

class InputForm : public QDialog {
 public:
  // The load: the caption is title (code page 932).
  InputForm(Navigator& navigator, const std::string& title, QWidget* parent = nullptr);

  // The code taken by OK; nullopt after Cancel, Escape or the close box.
  std::optional<double> enteredCode() const { return logic_.enteredCode(); }

  QLabel* label1() const { return label1_; }
  QLineEdit* text1() const { return text1_; }
  QPushButton* command1() const { return command1_; }
  QPushButton* command2() const { return command2_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Ok();

  InputFormLogic logic_;
  QLabel* label1_;
  QLineEdit* text1_;
  QPushButton* command1_;
  QPushButton* command2_;
};

}  // namespace vorlin
