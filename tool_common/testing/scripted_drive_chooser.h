#pragma once
// A DriveChooser for tests: answers the drive-choice window from a script and
// counts how often it was shown.

#include <deque>
#include <string>

#include "tool_common/sd_card_transfer.h"

namespace tool::testing {

class ScriptedDriveChooser : public DriveChooser {
 public:
  // The drive the next showing picks; "" cancels it. A showing without a
  // scripted answer throws std::logic_error.
  void QueueDrive(std::string drive) { script_.push_back(std::move(drive)); }

  std::string ChooseDrive() override;

  int shown() const { return shown_; }

 private:
  std::deque<std::string> script_;
  int shown_ = 0;
};

}  // namespace tool::testing
