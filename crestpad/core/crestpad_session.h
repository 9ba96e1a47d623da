#pragma once
// One run of the logo maker: its start-up up to the start screen, the folder
// paths and the logo type that every window reads, and the end road that
// deletes the decoded settings files.
//
// The folders are spelled as this tool spells them ("Data/", "Temp/"); the
// platform finds them whatever the installation's letter case ("DATA/",
// "TEMP/"), so every tool works in the same folders.

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "crestpad/core/logo_type.h"
#include "tool_common/text_catalogue.h"
#include "tool_common/tool_paths.h"
#include "tool_common/tool_profile.h"
#include "tool_common/ui_services.h"

namespace crestpad {

class CrestpadSession {
  tool::ToolPaths paths_;
  tool::UiServices& ui_;
  tool::TextCatalogue catalogue_;

 public:
  // Main up to the start screen: the launch check, the folder paths, and the
  // INI store and conversion tables decoded. Null when the tool must end (the
  // reason has been shown; nothing was decoded).
  static std::unique_ptr<CrestpadSession> Start(std::span<const std::string> arguments,
                                                tool::UiServices& ui,
                                                const std::filesystem::path& appDir);

  CrestpadSession(tool::ToolPaths paths, tool::UiServices& ui);
  CrestpadSession(const CrestpadSession&) = delete;
  CrestpadSession& operator=(const CrestpadSession&) = delete;

  const tool::ToolProfile& profile() const { return tool::kCrestpadProfile; }
  // AppDir, DataDir ("Data/"), TempDir ("Temp/"), IniStoreDir, CommunicatorDir.
  const tool::ToolPaths& paths() const { return paths_; }
  // LogoStoreDir, DataDir + "crestpad/": the sample pictures, the logos'
  // scrambled headers, the saved-logo counter and the saved logos' folders.
  const std::filesystem::path& logoStoreDir() const { return logoStoreDir_; }
  // "logoconv.ini" in the program folder, where the start-up decodes it.
  std::filesystem::path SettingsFile() const;
  const tool::TextCatalogue& catalogue() const { return catalogue_; }
  tool::UiServices& ui() const { return ui_; }

  // SetLogoType: the kind of logo the windows work on from now on.
  void SetLogoType(LogoType type) { logo_ = &ValuesOf(type); }
  const LogoTypeValues& logo() const { return *logo_; }
  LogoType logoType() const { return logo_->type; }
  // SavedLogoFolder: LogoStoreDir + "logo" or "bill", without a trailing separator.
  std::filesystem::path SavedLogoFolder() const;
  // The logo type's sample picture in LogoStoreDir.
  std::filesystem::path SamplePicture() const;

  // ShowHelpFile: the manual, the viewer starting in the program folder.
  void ShowHelpFile() const;
  // RemoveDecodedIniFiles: the end road of the program.
  void RemoveDecodedIniFiles() const;

 private:
  std::filesystem::path logoStoreDir_;
  const LogoTypeValues* logo_ = &ValuesOf(LogoType::kStoreName);
};

}  // namespace crestpad
