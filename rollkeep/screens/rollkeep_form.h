/*
 * Declares the viewer's Qt window. The window owns a RollkeepFormLogic and the controls that show
 * it, and exposes both through accessors. When the user closes the window, it unloads the same way
 * the Back button does.
 */
#pragma once
// RollkeepForm, the viewer. Its logic is RollkeepFormLogic; the window only
// shows it.

#include <array>

#include "rollkeep/screens/navigator_qt.h"
#include "rollkeep/screens/rollkeep_form_logic.h"
#include "tool_common/qt/edit_control_hook.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace rollkeep {

class RollkeepForm : public MainForm {
 public:
  // Builds the controls, shows the logic's first state, then connects the signals.
  explicit RollkeepForm(QtNavigator& navigator);
  ~RollkeepForm() override;

  RollkeepFormLogic& logic() { return logic_; }
  // at() throws std::out_of_range for any index other than 0 or 1.
  QLineEdit* dateBox(int index) const { return dateText_.at(index); }
  QPushButton* calendarButton(int index) const { return calendarBtn_.at(index); }
  QPushButton* viewButton() const { return okBtn_; }
  QPushButton* printButton() const { return printBtn_; }
  QPushButton* cardButton() const { return sdCardBtn_; }
  QPushButton* clearButton() const { return clearBtn_; }
  QPushButton* backButton() const { return backBtn_; }
  QPushButton* prevButton() const { return prevBtn_; }
  QPushButton* nextButton() const { return nextBtn_; }
  QLabel* rowLabel() const { return labelRow_; }
  QLabel* pageLabel() const { return labelPage_; }
  QPlainTextEdit* pageText() const { return text1_; }

 protected:
  // The close box goes through the same Unload as the Back button: work files are deleted and the
  // start window is shown.
  void ClosedByUser() override { logic_.Unload(); }

 private:
  // The logic's state onto the controls.
  void Show();
  // Texts typed but not yet checked are checked before a button acts on them.
  void TakeTypedDates();

  // Declared first, so it is constructed before the other members and destroyed after them.
  RollkeepFormLogic logic_;
  tool::EditControlHook hook_;
  QLabel* image2_;
  QLabel* label4_;
  QLabel* label6_;
  QLabel* label1_;
  QLabel* label2_;
  QLabel* label3_;
  // Index 0 is the start box and index 1 the end box. They are null until the constructor fills
  // them.
  std::array<QLineEdit*, 2> dateText_{};
  std::array<QPushButton*, 2> calendarBtn_{};
  QPushButton* okBtn_;
  QPushButton* printBtn_;
  QPushButton* sdCardBtn_;
  QPushButton* clearBtn_;
  QPushButton* backBtn_;
  QLabel* image1_;
  QLabel* label5_;
  QLabel* labelRow_;
  QPushButton* prevBtn_;
  QLabel* labelPage_;
  QPushButton* nextBtn_;
  QPlainTextEdit* text1_;
};

}  // namespace rollkeep
