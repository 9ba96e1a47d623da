/*
 * Answers the navigator's modal requests from queues that tests fill, taking answers front first
 * so they come back in the order queued. A request that finds its queue empty throws
 * std::logic_error. Picture dialogs and previews are recorded before that check, so even a request
 * that throws still shows up in the getters.
 */
#include "crestpad/screens/testing/scripted_navigator.h"

#include <stdexcept>

#include "platform/files.h"

namespace crestpad::testing {
namespace fs = std::filesystem;

void ScriptedNavigator::EndProgram() {
  session().RemoveDecodedIniFiles();
  ended_ = true;
}

fs::path ScriptedNavigator::ChooseSavedLogo() {
  if (layouts_.empty())
    throw std::logic_error("ScriptedNavigator: a saved-logo list without a scripted answer");
  fs::path layout = std::move(layouts_.front());
  layouts_.pop_front();
  return layout;
}

std::optional<fs::path> ScriptedNavigator::ChoosePictureFile(const fs::path& startFolder) {
  pictureDialogs_.push_back(startFolder);
  if (pictures_.empty())
    throw std::logic_error("ScriptedNavigator: a picture dialog without a scripted answer");
  std::optional<fs::path> file = std::move(pictures_.front());
  pictures_.pop_front();
  return file;
}

bool ScriptedNavigator::ConfirmThinnedLogo(const fs::path& picture) {
  // An unreadable picture is recorded as "<missing>", so tests compare strings instead of failing
  // on the read.
  previews_.push_back(platform::ReadWholeFile(picture).value_or("<missing>"));
  if (previewAnswers_.empty())
    throw std::logic_error("ScriptedNavigator: a preview without a scripted answer");
  const bool accept = previewAnswers_.front();
  previewAnswers_.pop_front();
  return accept;
}

}  // namespace crestpad::testing
