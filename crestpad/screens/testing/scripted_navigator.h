#pragma once
// A Navigator for tests of the windows' logic: it records the hand-overs and
// the end of the program (doing what the end does to the program folder) and
// answers the modal windows from a script, so that no test shows a window.

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "crestpad/screens/navigator.h"

namespace crestpad::testing {

class ScriptedNavigator : public Navigator {
 public:
  using Navigator::Navigator;

  // Recorded.
  void HandOver(MainWindow next) override { handOvers_.push_back(next); }
  // The decoded settings files deleted; ended() from then on.
  void EndProgram() override;

  // The next saved-logo list's layout; empty goes back. A list without a
  // scripted answer throws std::logic_error.
  void QueueSavedLogo(std::filesystem::path layout) { layouts_.push_back(std::move(layout)); }
  std::filesystem::path ChooseSavedLogo() override;
  // The next picture dialog's file; nullopt cancels. A dialog without a
  // scripted answer throws std::logic_error.
  void QueuePictureFile(std::optional<std::filesystem::path> file) {
    pictures_.push_back(std::move(file));
  }
  std::optional<std::filesystem::path> ChoosePictureFile(
      const std::filesystem::path& startFolder) override;
  std::filesystem::path PicturesFolder() const override { return picturesFolder; }
  // The next preview's answer. A preview without a scripted answer throws
  // std::logic_error.
  void QueuePreviewAnswer(bool accept) { previewAnswers_.push_back(accept); }
  // Records the picture's bytes as the preview shows them.
  bool ConfirmThinnedLogo(const std::filesystem::path& picture) override;

  const std::vector<MainWindow>& handOvers() const { return handOvers_; }
  // The start folder of each picture dialog shown.
  const std::vector<std::filesystem::path>& pictureDialogs() const { return pictureDialogs_; }
  // The bytes of each picture previewed.
  const std::vector<std::string>& previews() const { return previews_; }
  bool ended() const { return ended_; }

  std::filesystem::path picturesFolder;

 private:
  std::deque<std::filesystem::path> layouts_;
  std::deque<std::optional<std::filesystem::path>> pictures_;
  std::deque<bool> previewAnswers_;
  std::vector<std::string> previews_;
  std::vector<MainWindow> handOvers_;
  std::vector<std::filesystem::path> pictureDialogs_;
  bool ended_ = false;
};

}  // namespace crestpad::testing
