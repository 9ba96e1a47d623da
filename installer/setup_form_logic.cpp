#include "installer/setup_form_logic.h"

#include "installer/install_target.h"
#include "installer/installation.h"

namespace installer {

namespace fs = std::filesystem;

SetupFormLogic::SetupFormLogic(fs::path medium, fs::path proposedTarget,
                               fs::path applicationsFolder, FolderPicker& picker)
    : medium_(std::move(medium)),
      applicationsFolder_(std::move(applicationsFolder)),
      picker_(picker),
      target_(proposedTarget.string()) {}

void SetupFormLogic::Browse() {
  const std::optional<fs::path> picked = picker_.PickFolder(ExpandHome(target_));
  if (!picked)
    return;
  // A folder in use (the home folder, say) gets a folder of the suite's own.
  const bool inUse = CheckTarget(medium_, *picked) == TargetVerdict::kNotEmpty;
  target_ = (inUse ? *picked / "qrm910" : *picked).string();
  problem_.clear();
}

void SetupFormLogic::Install() {
  const InstallOutcome outcome =
      installer::Install(medium_, ExpandHome(target_), applicationsFolder_);
  if (!outcome.done) {
    problem_ = outcome.text;
    return;
  }
  problem_.clear();
  notes_ = outcome.text;
  finished_ = true;
}

}  // namespace installer
