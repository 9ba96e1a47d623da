#pragma once
// The sales tool started on a copy of the staged installation (build/suite/):
// its INI store, the site settings, the conversion tables, the help file and
// the folders, in a temporary program folder, with scripted window services.
// Tests of the windows build on it as the program does.

#include <filesystem>
#include <memory>

#include "platform/testing/scoped_env.h"
#include "tallyview/core/acquisition.h"
#include "tallyview/core/tallyview_session.h"
#include "tool_common/process_wait.h"
#include "tool_common/testing/program_folder.h"
#include "tool_common/testing/scripted_drive_chooser.h"
#include "tool_common/testing/scripted_folder_picker.h"
#include "tool_common/testing/scripted_ui.h"

namespace tallyview::testing {

class StagedSuite {
 public:
  // Copies the staged installation and starts the session with the launch
  // token; throws std::runtime_error when either fails.
  StagedSuite();
  ~StagedSuite();

  // The program folder, with a trailing separator.
  const std::filesystem::path& path() const { return app.path(); }

  testing_support::ScopedEnv noKeyOverride{"QRM910_SCRAMBLE_KEY", std::nullopt};
  tool::testing::ProgramFolder app{tool::kTallyviewProfile};
  tool::testing::ScriptedUi ui;
  tool::testing::ScriptedDriveChooser chooser;
  tool::testing::ScriptedFolderPicker folders;
  tool::SleepingWaiter waiter;
  std::unique_ptr<TallyviewSession> session;
  std::unique_ptr<Acquisition> acquisition;
};

}  // namespace tallyview::testing
