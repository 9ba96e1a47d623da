/*
 * Builds the drive list of the choice window. The constructor orders and filters the entries,
 * SetCurrent moves the current entry, and Accept copies it into the selection that Cancel clears.
 */
#include "tool_common/drive_choice.h"

#include <algorithm>

#include "tool_common/tool_paths.h"

namespace tool {

DriveChoice::DriveChoice(std::vector<platform::Drive> drives) {
  // stable_partition moves removable drives ahead and keeps each group's given order.
  std::stable_partition(drives.begin(), drives.end(),
                        [](const platform::Drive& drive) { return drive.removable; });
  for (const platform::Drive& drive : drives) {
    std::string path = NarrowPath(WithoutTrailingSeparator(drive.mountPath));
    // NarrowPath gives an empty text for a path that code page 932 cannot carry, so such drives
    // are dropped.
    if (!path.empty())
      entries_.push_back(std::move(path));
  }
  current_ = entries_.empty() ? -1 : 0;
}

DriveChoice DriveChoice::OfThisMachine() {
  return DriveChoice(platform::ListDrives());
}

void DriveChoice::SetCurrent(int index) {
  if (index >= 0 && index < static_cast<int>(entries_.size()))
    current_ = index;
}

void DriveChoice::Accept() {
  if (current_ < 0) {
    selectedDrive_.clear();
    return;
  }
  selectedDrive_ = entries_[current_];
}

}  // namespace tool
