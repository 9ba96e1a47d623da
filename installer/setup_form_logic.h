#pragma once
// The installer's window: the folder to install into (proposed, typed or
// picked), the installation, and at its end the notes on connecting the
// register. This is the window's logic; the widget (setup_form.h) only shows
// it. Texts are UTF-8.

#include <filesystem>
#include <optional>
#include <string>

#include "installer/install_target.h"

namespace installer {

// The folder picker of the desktop; tests script it.
class FolderPicker {
 public:
  virtual ~FolderPicker() = default;
  // The folder chosen, or nullopt when the user cancelled.
  virtual std::optional<std::filesystem::path> PickFolder(const std::filesystem::path& start) = 0;
};

// A question with Yes, No and Cancel, over the window; tests script it.
class Question {
 public:
  enum class Answer { kYes, kNo, kCancel };
  virtual ~Question() = default;
  virtual Answer Ask(const std::string& text) = 0;
};

class SetupFormLogic {
 public:
  SetupFormLogic(std::filesystem::path medium, Proposal proposal,
                 std::filesystem::path applicationsFolder, FolderPicker& picker,
                 Question& question);

  // Why the default folder is not the one proposed; empty when it is.
  const std::string& notice() const { return notice_; }
  const std::string& target() const { return target_; }
  void SetTarget(std::string text) { target_ = std::move(text); }

  // Picks the folder: one that can take the installation as it is, else a
  // folder "qrm910" inside it.
  void Browse();
  // Installs into the folder of the field. When the menu entry starts an
  // installation in another folder, asks first whether it is taken over (No
  // keeps it there, Cancel installs nothing). A refusal or failure is kept in
  // problem(); success ends the window's work (finished(), notes()).
  void Install();

  const std::string& problem() const { return problem_; }
  bool finished() const { return finished_; }
  const std::string& notes() const { return notes_; }

 private:
  std::filesystem::path medium_;
  std::filesystem::path applicationsFolder_;
  FolderPicker& picker_;
  Question& question_;
  std::string notice_;
  std::string target_;
  std::string problem_;
  std::string notes_;
  bool finished_ = false;
};

}  // namespace installer
