#pragma once
// The logic of the drive-choice window "ドライブ指定": the PC's drives,
// removable ones first, one of them current; OK takes the current drive,
// Cancel and the close box take none.

#include <string>
#include <vector>

#include "platform/drives.h"

namespace tool {

class DriveChoice {
 public:
  // The drives as the list shows them: removable drives first, each group in
  // the given order. Drives whose path code page 932 cannot carry are left
  // out (the card exports could not be given them).
  explicit DriveChoice(std::vector<platform::Drive> drives);
  // The drives of this machine.
  static DriveChoice OfThisMachine();

  // The list's entries (code page 932), one per drive.
  const std::vector<std::string>& entries() const { return entries_; }
  // The drive shown as current: the first entry; -1 for an empty list.
  int current() const { return current_; }
  void SetCurrent(int index);

  // OK: the current drive; Cancel or close: none.
  void Accept();
  void Cancel() { selectedDrive_.clear(); }
  // Empty until OK is pressed with a drive shown.
  const std::string& selectedDrive() const { return selectedDrive_; }

 private:
  std::vector<std::string> entries_;
  int current_ = -1;
  std::string selectedDrive_;
};

}  // namespace tool
