/*
 * Answers each drive choice with the next drive in the script and counts every showing, including
 * one that throws because no answer is queued.
 */
#include "tool_common/testing/scripted_drive_chooser.h"

#include <stdexcept>

namespace tool::testing {

std::string ScriptedDriveChooser::ChooseDrive() {
  ++shown_;
  if (script_.empty())
    throw std::logic_error("ScriptedDriveChooser: the drive choice was not expected");
  std::string drive = std::move(script_.front());
  script_.pop_front();
  return drive;
}

}  // namespace tool::testing
