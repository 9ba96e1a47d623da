#pragma once
// SendForm, the send window "ロゴデータ送信". Its logic is SendFormLogic; the
// window only shows it.

#include "crestpad/screens/navigator_qt.h"
#include "crestpad/screens/send_form_logic.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace crestpad {

class SendForm : public CrestpadForm {
 public:
  explicit SendForm(QtNavigator& navigator);

  SendFormLogic& logic() { return logic_; }
  QLabel* title() const { return label1_; }
  QListWidget* logoList() const { return file1_; }
  QLabel* preview() const { return picture1_; }
  QPushButton* loadPictureButton() const { return cmdLoadPicture_; }
  QPushButton* toRegisterButton() const { return cmdToEcr_; }
  QPushButton* toCardButton() const { return cmdToSd_; }
  QPushButton* backButton() const { return cmdBack_; }

 protected:
  bool CloseRequested() override {
    logic_.Back();
    return false;
  }

 private:
  // The preview and the list's selection as the logic has them; a chosen
  // picture that cannot be shown (nor its one-bit copy) leaves it empty.
  void ShowChoice();
  // A send with the window disabled.
  void Send(bool (SendFormLogic::*send)());

  SendFormLogic logic_;
  QLabel* label1_;
  QGroupBox* frame1_;
  QPushButton* cmdLoadPicture_;
  QListWidget* file1_;
  QLabel* picture1_;
  QPushButton* cmdToEcr_;
  QPushButton* cmdToSd_;
  QLabel* image1_;
  QPushButton* cmdBack_;
};

}  // namespace crestpad
