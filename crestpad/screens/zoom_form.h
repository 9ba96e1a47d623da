#pragma once
// The zoom views Sub2 "クレストパッド 2X" and Sub1 "クレストパッド 1.5X". A
// view's logic is ZoomFormLogic; the window only shows it. It stands in for
// the hidden editor, which it hands back to when it is left.

#include <array>

#include "crestpad/screens/navigator_qt.h"
#include "crestpad/screens/selector_label.h"
#include "crestpad/screens/zoom_form_logic.h"

class QLabel;
class QPushButton;

namespace crestpad {

class CrestpadMainForm;
class LogoCanvas;

class ZoomForm : public CrestpadForm {
 public:
  // The editor outlives the view.
  ZoomForm(QtNavigator& navigator, CrestpadMainForm& editor, ZoomKind kind);

  ZoomFormLogic& logic() { return logic_; }
  QLabel* title() const { return label1_; }
  QLabel* heading() const { return label5_; }
  SelectorLabel* graphicLabel() const { return label4_; }
  SelectorLabel* textLabel(int item) const { return selectText_.at(item); }
  LogoCanvas* canvas() const { return picture2_; }
  QPushButton* switchButton() const { return switch_; }
  QPushButton* backButton() const { return cmdZoom1_; }

  void ShowLogic();

 protected:
  // The close box: back to the editor.
  bool CloseRequested() override {
    Back();
    return false;
  }

 private:
  void Back();
  void SwitchView();

  CrestpadMainForm& editor_;
  ZoomFormLogic logic_;
  QLabel* label1_;
  QLabel* label5_;
  SelectorLabel* label4_;
  std::array<SelectorLabel*, kMaxTextItems> selectText_{};
  QPushButton* switch_;
  QPushButton* cmdZoom1_;
  LogoCanvas* picture2_;
};

}  // namespace crestpad
