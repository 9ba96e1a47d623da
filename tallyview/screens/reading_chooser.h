#pragma once
// SalesSelEcrDate, the reading chooser. Its logic is ReadingChooserLogic;
// the window only shows it.

#include <array>

#include "tallyview/screens/navigator_qt.h"
#include "tallyview/screens/reading_chooser_logic.h"

class QGroupBox;
class QListWidget;
class QPushButton;

namespace tallyview {

class ReadingChooser : public SalesMainForm {
 public:
  explicit ReadingChooser(QtNavigator& navigator);

  ReadingChooserLogic& logic() { return logic_; }
  // ListDispDate(level).
  QListWidget* list(int level) const { return lists_.at(level); }
  QGroupBox* frame(int level) const { return frames_.at(level); }
  QPushButton* viewButton() const { return cmdView_; }
  QPushButton* backButton() const { return cmdBack_; }

 protected:
  bool CloseRequested() override {
    logic_.Back();
    return false;
  }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The lists and the View button as the logic has them.
  void ShowLists();
  void Open();

  ReadingChooserLogic logic_;
  std::array<QGroupBox*, kReadingLevels> frames_{};
  std::array<QListWidget*, kReadingLevels> lists_{};
  QPushButton* cmdView_;
  QPushButton* cmdBack_;
  bool showing_ = false;
};

}  // namespace tallyview
