#pragma once
// The journal tool started on a copy of the staged installation
// (build/suite/): its INI store, the site settings, the conversion tables
// and the help file in a temporary program folder, with scripted window
// services and a fixed today. Tests of the core and of the windows build on it.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/testing/scoped_env.h"
#include "rollkeep/core/rollkeep_session.h"
#include "tool_common/process_wait.h"
#include "tool_common/testing/program_folder.h"
#include "tool_common/testing/scripted_drive_chooser.h"
#include "tool_common/testing/scripted_ui.h"

namespace rollkeep::testing {

// The day the staged tool takes for today.
inline constexpr std::chrono::year_month_day kToday{std::chrono::year(2024), std::chrono::April,
                                                    std::chrono::day(2)};

class StagedRollkeep {
 public:
  // Copies the staged installation and starts the session with the launch
  // token; throws std::runtime_error when either fails.
  StagedRollkeep();
  ~StagedRollkeep();

  const std::filesystem::path& path() const { return app.path(); }
  // Whether the file below the program folder exists, in any letter case.
  bool Has(std::string_view relative) const;
  // The file's bytes, "<missing>" when it cannot be read.
  std::string Read(std::string_view relative) const;

  testing_support::ScopedEnv noKeyOverride{"QRM910_SCRAMBLE_KEY", std::nullopt};
  tool::testing::ProgramFolder app{tool::kRollkeepProfile};
  tool::testing::ScriptedUi ui;
  tool::testing::ScriptedDriveChooser chooser;
  tool::SleepingWaiter waiter;
  std::unique_ptr<RollkeepSession> session;
};

}  // namespace rollkeep::testing
