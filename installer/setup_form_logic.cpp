/*
 * Holds the installer window's state and carries out its two actions. The constructor takes the
 * proposal's folder as the field's text and its note as the notice. Browse replaces the text with
 * a picked folder. Install expands the text and checks the folder. It may then ask about the menu
 * entry, and finally installs, keeping either the problem or the notes with finished set.
 */
#include "installer/setup_form_logic.h"

#include "installer/install_target.h"
#include "installer/installation.h"

namespace installer {

namespace fs = std::filesystem;

SetupFormLogic::SetupFormLogic(fs::path medium, Proposal proposal, fs::path applicationsFolder,
                               FolderPicker& picker, Question& question)
    : medium_(std::move(medium)),
      applicationsFolder_(std::move(applicationsFolder)),
      picker_(picker),
      question_(question),
      notice_(std::move(proposal.note)),
      target_(proposal.folder.string()) {}

void SetupFormLogic::Browse() {
  const std::optional<fs::path> picked = picker_.PickFolder(ExpandHome(target_));
  if (!picked)
    return;
  // A folder in use (the home folder, say) gets a folder of the suite's own.
  const bool inUse = CheckTarget(medium_, *picked) == TargetVerdict::kNotEmpty;
  // Example: picking a home folder that holds files yields "<home>/qrm910". Any other verdict,
  // refusals included, keeps the picked folder, and Install reports refusals later.
  target_ = (inUse ? *picked / "qrm910" : *picked).string();
  problem_.clear();
}

void SetupFormLogic::Install() {
  const fs::path target = ExpandHome(target_);
  MenuEntry entry = MenuEntry::kTakeOver;
  const TargetVerdict verdict = CheckTarget(medium_, target);
  // Only an accepted folder can lead to the question; a refused one goes straight to
  // installer::Install, which returns the refusal.
  const bool accepted = verdict == TargetVerdict::kFresh || verdict == TargetVerdict::kUpdate;
  if (const auto other =
          accepted ? EntryOfAnotherInstallation(target, applicationsFolder_) : std::nullopt) {
    switch (question_.Ask(TakeOverQuestion(*other, target))) {
      case Question::Answer::kYes:
        break;
      case Question::Answer::kNo:
        entry = MenuEntry::kKeep;
        break;
      case Question::Answer::kCancel:
        return;
    }
  }
  // Qualified so that it calls the free installation function rather than this member.
  const InstallOutcome outcome = installer::Install(medium_, target, applicationsFolder_, entry);
  if (!outcome.done) {
    problem_ = outcome.text;
    return;
  }
  problem_.clear();
  notes_ = outcome.text;
  finished_ = true;
}

}  // namespace installer
