/*
 * Builds the logo maker's session. Start runs the shared launch steps and, only when they yield
 * folder paths, creates the session and then decodes the INI files; otherwise it returns null. The
 * path helpers join the current logo type's names onto the logo store, and help and clean-up pass
 * the same paths and profile to the shared tool functions.
 */
#include "crestpad/core/crestpad_session.h"

#include "tool_common/help_file.h"
#include "tool_common/ini_store.h"
#include "tool_common/launch.h"

namespace crestpad {
namespace fs = std::filesystem;

// paths_ is declared before catalogue_ and logoStoreDir_, so it is already filled when their
// initialisers read paths_.iniDir and paths_.dataDir. Appending "" leaves logoStoreDir_ with a
// trailing separator.
CrestpadSession::CrestpadSession(tool::ToolPaths paths, tool::UiServices& ui)
    : paths_(std::move(paths)),
      ui_(ui),
      catalogue_(tool::IniText(paths_.iniDir, tool::kCrestpadProfile.iniBufferSize),
                 tool::kCrestpadProfile),
      logoStoreDir_(paths_.dataDir / "crestpad" / "") {}

std::unique_ptr<CrestpadSession> CrestpadSession::Start(std::span<const std::string> arguments,
                                                        tool::UiServices& ui,
                                                        const fs::path& appDir) {
  auto paths = tool::BeginToolStart(arguments, tool::kCrestpadProfile, ui, appDir);
  if (!paths)
    return nullptr;
  auto session = std::make_unique<CrestpadSession>(std::move(*paths), ui);
  tool::DecodeIniFiles(session->paths_, session->profile());
  return session;
}

fs::path CrestpadSession::SettingsFile() const {
  return paths_.appDir / "logoconv.ini";
}

fs::path CrestpadSession::SavedLogoFolder() const {
  return logoStoreDir_ / std::string(logo_->savedLogoPrefix);
}

fs::path CrestpadSession::SamplePicture() const {
  return logoStoreDir_ / std::string(logo_->samplePicture);
}

void CrestpadSession::ShowHelpFile() const {
  tool::ShowHelpFile(ui_, paths_, profile());
}

void CrestpadSession::RemoveDecodedIniFiles() const {
  tool::RemoveDecodedIniFiles(paths_, profile());
}

}  // namespace crestpad
