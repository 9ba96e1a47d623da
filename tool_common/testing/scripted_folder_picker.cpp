/*
 * Records each showing's title and starting folder before taking the next scripted answer, so a
 * test can check the showing even when an empty script throws.
 */
#include "tool_common/testing/scripted_folder_picker.h"

#include <stdexcept>

namespace tool::testing {

std::string ScriptedFolderPicker::PickFolder(const std::string& title,
                                             const std::string& initialFolder) {
  showings_.push_back({title, initialFolder});
  if (script_.empty())
    throw std::logic_error("ScriptedFolderPicker: no folder scripted");
  std::string folder = std::move(script_.front());
  script_.pop_front();
  return folder;
}

}  // namespace tool::testing
