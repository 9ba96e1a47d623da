#pragma once
// Preview, the modal window "クレストパッド" of the save: the thinned picture
// of a logo that was over the print-rate limits, and whether to save it so.
// OK accepts; キャンセル (or Escape) declines.

#include <filesystem>

#include "crestpad/screens/crestpad_dialog.h"

class QLabel;
class QPushButton;

namespace crestpad {

class Preview : public CrestpadDialog {
 public:
  // picture: PreviewPicturePath.
  explicit Preview(const std::filesystem::path& picture, QWidget* parent = nullptr);

  // PreviewAccepted, once the window has closed.
  bool accepted() const { return result() == QDialog::Accepted; }

  QLabel* picture() const { return picture1_; }
  QPushButton* okButton() const { return command1_; }
  QPushButton* cancelButton() const { return command2_; }

 private:
  QLabel* picture1_;
  QPushButton* command1_;
  QPushButton* command2_;
};

}  // namespace crestpad
