/*
 * Records title, initial file and filter before taking the next scripted answer, so even a showing
 * that throws for an empty script is recorded.
 */
#include "tool_common/testing/scripted_save_file_picker.h"

#include <stdexcept>

namespace tool::testing {

std::optional<std::filesystem::path> ScriptedSaveFilePicker::PickSaveFile(
    const std::string& title, const std::filesystem::path& initialFile, const std::string& filter) {
  showings_.push_back({title, initialFile, filter});
  if (script_.empty())
    throw std::logic_error("the save file question was shown without a scripted answer");
  auto file = std::move(script_.front());
  script_.pop_front();
  return file;
}

}  // namespace tool::testing
