/*
 * Declares the widget for the sales tool's first window: it holds SalesFormLogic by value and raw
 * pointers to the labels and buttons its constructor creates, and exposes them through accessors.
 */
#pragma once
// SalesForm, the sales tool's first window. Its logic is SalesFormLogic; the
// window only shows it.

#include <array>

#include "tallyview/screens/navigator_qt.h"
#include "tallyview/screens/sales_form_logic.h"

class QLabel;
class QPushButton;

namespace tallyview {

class SalesForm : public SalesMainForm {
 public:
  explicit SalesForm(QtNavigator& navigator);

  SalesFormLogic& logic() { return logic_; }
  QLabel* heading() const { return label1_; }
  // at() throws std::out_of_range for a source outside 0 to kSourceCount - 1.
  QLabel* sourceLabel(int source) const { return labelUpload_.at(source); }
  QLabel* helpPicture() const { return image1_; }
  QPushButton* optionButton() const { return cmdOption_; }
  QPushButton* backButton() const { return cmdBack_; }

 private:
  void ChooseSource(int source);

  SalesFormLogic logic_;
  QLabel* image3_;
  QLabel* label1_;
  // Zero-initialised, then filled in the constructor in SalesSource order.
  std::array<QLabel*, kSourceCount> labelUpload_{};
  QLabel* image2_;
  QLabel* image1_;
  QPushButton* cmdOption_;
  QPushButton* cmdBack_;
};

}  // namespace tallyview
