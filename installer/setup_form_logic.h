#pragma once
// The installer's window: the folder to install into (proposed, typed or
// picked), the installation, and at its end the notes on connecting the
// register. This is the window's logic; the widget (setup_form.h) only shows
// it. Texts are UTF-8.

#include <filesystem>
#include <optional>
#include <string>

namespace installer {

// The folder picker of the desktop; tests script it.
class FolderPicker {
 public:
  virtual ~FolderPicker() = default;
  // The folder chosen, or nullopt when the user cancelled.
  virtual std::optional<std::filesystem::path> PickFolder(const std::filesystem::path& start) = 0;
};

class SetupFormLogic {
 public:
  SetupFormLogic(std::filesystem::path medium, std::filesystem::path proposedTarget,
                 std::filesystem::path applicationsFolder, FolderPicker& picker);

  const std::string& target() const { return target_; }
  void SetTarget(std::string text) { target_ = std::move(text); }

  // Picks the folder: one that can take the installation as it is, else a
  // folder "qrm910" inside it.
  void Browse();
  // Installs into the folder of the field. A refusal or failure is kept in
  // problem(); success ends the window's work (finished(), notes()).
  void Install();

  const std::string& problem() const { return problem_; }
  bool finished() const { return finished_; }
  const std::string& notes() const { return notes_; }

 private:
  std::filesystem::path medium_;
  std::filesystem::path applicationsFolder_;
  FolderPicker& picker_;
  std::string target_;
  std::string problem_;
  std::string notes_;
  bool finished_ = false;
};

}  // namespace installer
