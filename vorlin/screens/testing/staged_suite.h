#pragma once
// The programming tool started on a copy of the staged installation
// (build/suite/): the INI store, the saved sets with the initial values and
// option headers, the conversion tables and the help file, in a temporary
// program folder, with scripted window services. Tests of the windows build on
// it as the program does: a navigator over the session and the flows.

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/testing/scoped_env.h"
#include "tool_common/process_wait.h"
#include "tool_common/testing/program_folder.h"
#include "tool_common/testing/scripted_drive_chooser.h"
#include "tool_common/testing/scripted_ui.h"
#include "vorlin/records/transfer_flows.h"
#include "vorlin/records/vorlin_session.h"

namespace vorlin::testing {

class StagedSuite {
 public:
  // Copies the staged installation and starts the session with the launch
  // token; throws std::runtime_error when either fails.
  StagedSuite();
  ~StagedSuite();

  // Ticks the items (by name) and restores their initial values into the
  // work folder, as the data-source window's fourth source does.
  void OpenInitialValues(std::initializer_list<std::string_view> items);
  // Opens the screen of the home card's entry for the screen string as the
  // home card does, with listScreen naming the entry (for "PLU Item" the
  // entry "PLU List"); the record editor's load comes next.
  void PrepareScreen(std::string_view listScreen, std::string_view screen);
  // PrepareScreen, and the screen's field definitions and texts and the
  // record count of its key field's file loaded, as the record list loads
  // them; false when the definitions do not load.
  bool LoadScreen(std::string_view listScreen, std::string_view screen);

  // Sets a key of the screen definitions as the tool decoded them
  // (DispPgm.INI); no key removes the whole section, no value the key. False
  // when the file could not be written.
  bool SetDefinition(std::string_view section, std::optional<std::string_view> key,
                     std::optional<std::string_view> value) const;

  // The decoded program folder path.
  const std::filesystem::path& path() const { return app.path(); }

  testing_support::ScopedEnv noKeyOverride{"QRM910_SCRAMBLE_KEY", std::nullopt};
  tool::testing::ProgramFolder app;
  tool::testing::ScriptedUi ui;
  tool::testing::ScriptedDriveChooser chooser;
  tool::SleepingWaiter waiter;
  std::unique_ptr<VorlinSession> session;
  std::unique_ptr<TransferFlows> flows;
};

}  // namespace vorlin::testing
