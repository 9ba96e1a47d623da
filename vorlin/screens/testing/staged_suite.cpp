#include "vorlin/screens/testing/staged_suite.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "data/testing/staged_installation.h"
#include "platform/profile.h"
#include "tool_common/launch_token.h"
#include "vorlin/records/current_item.h"

namespace vorlin::testing {

// Sets up a session over a copied installation: the listed files are copied into the temporary
// program folder, and the session starts with the launch token as its only argument. The flows are
// built over that session. A failed start throws before the flows exist.
StagedSuite::StagedSuite() {
  register_data::CopyFromSuite({"INI-data", "DATA/Vorlin", "Communicator/_CNVFILTB.INI",
                                "Communicator/_CNVRAMTB.INI", "QR_M910Manual1.html"},
                               app.path());
  const std::vector<std::string> arguments{std::string(tool::kLaunchToken)};
  session = VorlinSession::Start(arguments, ui, app.path());
  if (!session)
    throw std::runtime_error("the programming tool did not start on the staged installation");
  flows = std::make_unique<TransferFlows>(*session, waiter, chooser);
}

StagedSuite::~StagedSuite() = default;

void StagedSuite::OpenInitialValues(std::initializer_list<std::string_view> items) {
  // Each item is ticked only when its name is in the list, and every other item is cleared. A name
  // given twice just ticks the same item again.
  for (ItemEntry& item : session->tables.items) {
    item.selected = 0;
    for (std::string_view name : items)
      item.selected = item.name == name ? 1 : item.selected;
  }
  if (!flows->OpenFromInitialSet())
    throw std::runtime_error("the initial values did not open");
}

void StagedSuite::PrepareScreen(std::string_view listScreen, std::string_view screen) {
  DefinitionTables& tables = session->tables;
  session->records.currentProgram = -1;
  // The last program whose screen matches listScreen wins. With no match, currentProgram stays -1,
  // and the method throws.
  for (int p = 0; p < static_cast<int>(tables.programs.size()); ++p) {
    if (tables.programs[p].screen == listScreen)
      session->records.currentProgram = p;
  }
  if (session->records.currentProgram < 0)
    throw std::runtime_error("no home-card entry " + std::string(listScreen));
  // The screen stack is reset to the home card alone before going to the screen. After that the
  // file headers are read and record 1 is selected.
  ScreenStack& screens = session->screens;
  screens.currentScreen = std::string(kHomeCard);
  screens.ClearScreenStack();
  screens.PushScreen(kHomeCard);
  screens.GoToScreen(screen);
  session->store.ReadFileHeaders();
  session->records.currentRecord = 1;
}

bool StagedSuite::LoadScreen(std::string_view listScreen, std::string_view screen) {
  PrepareScreen(listScreen, screen);
  DefinitionTables& tables = session->tables;
  const bool loaded =
      tables.LoadFieldDefs(screen, SlotCount(tables, session->records.currentProgram));
  tables.LoadFieldTexts(screen);
  const int key = FirstKeyField(tables);
  if (key >= 0)
    session->store.CountRecords(tables.fieldDefs[key].fileSlot);
  return loaded;
}

bool StagedSuite::SetDefinition(std::string_view section, std::optional<std::string_view> key,
                                std::optional<std::string_view> value) const {
  return platform::WritePrivateProfileString(section, key, value, path() / "DispPgm.INI");
}

}  // namespace vorlin::testing
