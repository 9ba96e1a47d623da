#pragma once
// LoadSelect, the modal saved-logo list "ロゴデータの編集・削除". Its logic is
// LoadSelectLogic; the dialog only shows it.

#include <filesystem>

#include "crestpad/screens/crestpad_dialog.h"

#include "crestpad/screens/load_select_logic.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace crestpad {

class LoadSelect : public CrestpadDialog {
 public:
  LoadSelect(const CrestpadSession& session, QWidget* parent = nullptr);

  LoadSelectLogic& logic() { return logic_; }
  // SelectedLayoutPath once the dialog has closed; empty for none.
  const std::filesystem::path& selectedLayoutPath() const { return logic_.selectedLayoutPath(); }

  QListWidget* logoList() const { return file1_; }
  QLabel* preview() const { return picture1_; }
  QPushButton* editButton() const { return ok_; }
  QPushButton* deleteButton() const { return delete_; }
  QPushButton* backButton() const { return cancel_; }

  // "戻る", Escape: no choice.
  void reject() override;

 private:
  // The list and the preview as the logic has them.
  void ShowLogic();

  LoadSelectLogic logic_;
  QListWidget* file1_;
  QLabel* picture1_;
  QPushButton* ok_;
  QPushButton* delete_;
  QPushButton* cancel_;
};

}  // namespace crestpad
