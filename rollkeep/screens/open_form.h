/*
 * Declares the start window: a MainForm whose widgets the constructor lays out and whose choices
 * go to OpenFormLogic. The accessors hand out the logic and the widgets.
 */
#pragma once
// OpenForm, the start window. Its logic is OpenFormLogic; the window only
// shows it.

#include <array>

#include "rollkeep/screens/navigator_qt.h"
#include "rollkeep/screens/open_form_logic.h"

class QLabel;
class QPushButton;

namespace rollkeep {

class OpenForm : public MainForm {
 public:
  explicit OpenForm(QtNavigator& navigator);

  OpenFormLogic& logic() { return logic_; }
  QLabel* heading() const { return label1_; }
  QLabel* sourceLabel(int source) const { return labelCmd_.at(source); }
  QLabel* helpPicture() const { return image1_; }
  QPushButton* backButton() const { return commandBack_; }

 protected:
  // The close box runs the same Close as the Back button.
  void ClosedByUser() override { logic_.Close(); }

 private:
  void Fetch(int source);

  OpenFormLogic logic_;
  QLabel* image3_;
  QLabel* label2_;
  QLabel* label3_;
  QLabel* label1_;
  // One label per source, in kSourceCaptions order. sourceLabel uses at, so an index outside 0 to
  // kSourceCount-1 throws std::out_of_range.
  std::array<QLabel*, kSourceCount> labelCmd_{};
  QLabel* image2_;
  QLabel* image1_;
  QPushButton* commandBack_;
};

}  // namespace rollkeep
