/*
 * Holds the saved-logo list's state: the entries read from the session's folder, the chosen row,
 * the preview path and the path chosen for editing. The dialog calls SelectEntry, Edit, Delete and
 * Cancel and then reads these values.
 */
#include "crestpad/screens/load_select_logic.h"

#include <algorithm>

#include "crestpad/core/saved_logos.h"
#include "crestpad/screens/no_file_chosen.h"

namespace crestpad {
namespace fs = std::filesystem;

LoadSelectLogic::LoadSelectLogic(const CrestpadSession& session)
    : session_(session),
      entries_(ListSavedLayouts(session.SavedLogoFolder())),
      preview_(session.SamplePicture()) {}

fs::path LoadSelectLogic::EntryPath(int row) const {
  // at() throws for a row out of range; callers pass only checked rows.
  return session_.SavedLogoFolder() / entries_.at(static_cast<std::size_t>(row));
}

void LoadSelectLogic::SelectEntry(int row) {
  // Rows out of range, -1 included, leave the choice unchanged.
  if (row < 0 || row >= static_cast<int>(entries_.size()))
    return;
  selectedEntry_ = row;
  preview_ = PictureOf(EntryPath(row));
}

bool LoadSelectLogic::Edit() {
  if (selectedEntry_ < 0) {
    ShowNoFileChosen(session_.ui());
    return false;
  }
  selectedLayoutPath_ = EntryPath(selectedEntry_);
  return true;
}

void LoadSelectLogic::Delete() {
  if (selectedEntry_ < 0) {
    ShowNoFileChosen(session_.ui());
    return;
  }
  const int position = selectedEntry_;
  DeleteSavedLogo(EntryPath(position));
  entries_ = ListSavedLayouts(session_.SavedLogoFolder());
  // Reset first, so that it stays -1 when the list comes back empty.
  selectedEntry_ = -1;
  if (entries_.empty()) {
    preview_ = session_.SamplePicture();
    return;
  }
  // With five entries and row 4 deleted, four are left and min(4, 3) chooses row 3.
  SelectEntry(std::min(position, static_cast<int>(entries_.size()) - 1));
}

}  // namespace crestpad
