/*
 * Declares the window's widgets as raw pointers, created in the constructor with parents that own
 * them, and holds the logic object by value; the accessors expose the widgets and the logic to
 * callers.
 */
#pragma once
// SelectFileForm, the data-source selection window. Its logic is
// SelectFileFormLogic; the window only shows it.

#include <array>

#include "vorlin/screens/navigator_qt.h"
#include "vorlin/screens/select_file_form_logic.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace vorlin {

class SelectFileForm : public MainForm {
 public:
  explicit SelectFileForm(QtNavigator& navigator);

  SelectFileFormLogic& logic() { return logic_; }
  QListWidget* fileList() const { return fileList_; }
  QLabel* sourceLabel(int source) const { return labelOk_.at(source); }
  QLabel* instruction() const { return label1_; }
  QLabel* helpPicture() const { return image1_; }
  QPushButton* allItemButton() const { return comAllItem_; }
  QPushButton* noItemButton() const { return comReset_; }
  QPushButton* cancelButton() const { return comCancel_; }

 private:
  void ShowTicks();
  void Fetch(int source);

  // Declared first, so it is constructed before the body of the constructor, which calls it.
  SelectFileFormLogic logic_;
  QLabel* image3_;
  QLabel* lblAppName_;
  QLabel* lblMachineName_;
  QLabel* label2_;
  QFrame* frame1_;
  QLabel* label1_;
  QPushButton* comAllItem_;
  QPushButton* comReset_;
  QListWidget* fileList_;
  // Indexed by source 0 to 3; sourceLabel uses at(), which throws std::out_of_range for any other
  // index.
  std::array<QLabel*, kSourceCount> labelOk_{};
  QLabel* image2_;
  QLabel* image1_;
  QPushButton* comCancel_;
};

}  // namespace vorlin
