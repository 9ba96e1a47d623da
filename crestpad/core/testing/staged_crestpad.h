#pragma once
// The logo maker started on a copy of the staged installation (build/suite/):
// its INI store, the site settings, its store folder with the sample
// pictures and the logos' scrambled headers, the conversion tables and the
// help file, in a temporary program folder whose folders keep the
// installation's spelling ("DATA/", "TEMP/"), with scripted window services.
// Tests of the sending and of the windows build on it as the program does.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "crestpad/core/crestpad_session.h"
#include "crestpad/core/logo_sender.h"
#include "platform/testing/scoped_env.h"
#include "rasterly/tests/test_pictures.h"
#include "tool_common/process_wait.h"
#include "tool_common/testing/program_folder.h"
#include "tool_common/testing/scripted_drive_chooser.h"
#include "tool_common/testing/scripted_ui.h"

namespace crestpad::testing {

// A one-bit logo picture of the logo type's size: rows fromRow to toRow - 1
// black, the rest white.
std::string StripedLogo(LogoType type, int fromRow, int toRow);
// The raster text the register receives for a picture: its rows, top first,
// as upper-case hexadecimal text.
std::string RasterText(const rasterly_test::DotPicture& picture);

class StagedCrestpad {
 public:
  // Copies the staged installation and starts the session with the launch
  // token; throws std::runtime_error when either fails.
  StagedCrestpad();
  ~StagedCrestpad();

  // A saved logo of the type: its layout (a placeholder text) and, unless
  // picture is empty, its logo picture; returns the layout's path.
  std::filesystem::path SaveLogo(LogoType type, std::string_view baseName,
                                 std::string_view picture) const;
  // The names of the files in the session's saved-logo folder, in name order.
  std::vector<std::string> SavedLogoFiles() const;
  // Whether TEMP/ holds the file, in any letter case (the tool writes
  // "Temp/mlgitbl.dat").
  bool InTemp(std::string_view name) const;

  // The program folder, with a trailing separator.
  const std::filesystem::path& path() const { return app.path(); }

  testing_support::ScopedEnv noKeyOverride{"QRM910_SCRAMBLE_KEY", std::nullopt};
  tool::testing::ProgramFolder app{tool::kCrestpadProfile};
  tool::testing::ScriptedUi ui;
  tool::testing::ScriptedDriveChooser chooser;
  tool::SleepingWaiter waiter;
  std::unique_ptr<CrestpadSession> session;
  std::unique_ptr<LogoSender> sender;
};

}  // namespace crestpad::testing
