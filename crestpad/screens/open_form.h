#pragma once
// OpenForm, the start screen "クレストパッド". Its logic is OpenFormLogic;
// the window only shows it.

#include <array>

#include "crestpad/screens/navigator_qt.h"
#include "crestpad/screens/open_form_logic.h"

class QLabel;
class QPushButton;

namespace crestpad {

class OpenForm : public CrestpadForm {
 public:
  explicit OpenForm(QtNavigator& navigator);

  OpenFormLogic& logic() { return logic_; }
  QLabel* choiceLabel(int choice) const { return comLabel_.at(choice); }
  QLabel* background() const { return image7_; }
  QLabel* helpPicture() const { return image3_; }
  QPushButton* backButton() const { return command1_; }

 protected:
  bool CloseRequested() override {
    logic_.Back();
    return false;
  }

 private:
  OpenFormLogic logic_;
  QLabel* image7_;
  std::array<QLabel*, kChoiceCount> comLabel_{};
  QLabel* image3_;
  QPushButton* command1_;
};

}  // namespace crestpad
