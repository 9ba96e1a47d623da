#pragma once
// One run of the programming tool: its start-up up to the first window, the
// state its windows share, and the end road that deletes the work files and
// the decoded INI files.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "tool_common/currency_format.h"
#include "tool_common/text_catalogue.h"
#include "tool_common/tool_paths.h"
#include "tool_common/tool_profile.h"
#include "tool_common/ui_services.h"
#include "vorlin/records/code_tables.h"
#include "vorlin/records/definition_tables.h"
#include "vorlin/records/field_checks.h"
#include "vorlin/records/field_codec.h"
#include "vorlin/records/key_search.h"
#include "vorlin/records/record_store.h"
#include "vorlin/records/screen_stack.h"

namespace vorlin {

enum class SaveChoice { kYes = 0, kNo = 1, kCancel = 2 };

class VorlinSession {
  // Declared first: the tables read through the catalogue.
  tool::ToolPaths paths_;
  tool::UiServices& ui_;
  tool::TextCatalogue catalogue_;

 public:
  // Main up to the first window: the launch check, the folder paths, the INI
  // store and conversion tables decoded, the currency scale, the old work files
  // deleted, the program, item and file tables loaded. Null when the tool must
  // end; the reason has been shown (a refusal decodes and deletes nothing).
  static std::unique_ptr<VorlinSession> Start(std::span<const std::string> arguments,
                                              tool::UiServices& ui,
                                              const std::filesystem::path& appDir);

  VorlinSession(tool::ToolPaths paths, tool::UiServices& ui);
  VorlinSession(const VorlinSession&) = delete;
  VorlinSession& operator=(const VorlinSession&) = delete;

  // A window is about to hand over to the next one: its unload is no end.
  void BeginFormSwitch() { endOnUnload_ = false; }
  // The unload of a main window. True when it ends the program: the work files
  // and the decoded INI files have then been deleted.
  bool CleanUpOnUnload();

  void DeleteWorkFiles() const;
  void RemoveDecodedIniFiles() const;

  // Whether a window can show the screen (a screen string without outer
  // blanks) for an item of fileSlotCount files: false after a message naming
  // the damaged definition. Field definitions that are left out are told
  // first, as at start-up, and the screen shows the others.
  bool CheckScreenDefinitions(std::string_view screen, int fileSlotCount);

  // Whether to save the changes: Yes, No or Cancel (also for a closed box).
  SaveChoice AskSaveChanges();
  void ShowHelpFile();

  const tool::ToolProfile& profile() const { return tool::kVorlinProfile; }
  const tool::ToolPaths& paths() const { return paths_; }
  const tool::TextCatalogue& catalogue() const { return catalogue_; }
  tool::UiServices& ui() { return ui_; }
  int32_t currencyScale() const { return currencyScale_; }
  bool endOnUnload() const { return endOnUnload_; }

  DefinitionTables tables;
  RecordState records;
  ScreenStack screens;
  // The "Currency" display: the regional conventions with the currency digits.
  tool::CurrencyFormat currency;
  FieldCodec codec;
  FieldChecks checks;
  RecordStore store;
  KeySearch keys;
  // The character pad's tables, loaded once at start-up.
  CodeTables padCodes;

 private:
  bool LoadTables();

  int32_t currencyScale_ = 1;
  bool endOnUnload_ = true;
};

}  // namespace vorlin
