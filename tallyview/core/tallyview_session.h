#pragma once
// One run of the sales report tool: its start-up up to the first window, the
// state its windows share, and the end road that deletes the work files and
// the decoded INI files.

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "tallyview/core/sales_state.h"
#include "tool_common/text_catalogue.h"
#include "tool_common/tool_paths.h"
#include "tool_common/tool_profile.h"
#include "tool_common/ui_services.h"

namespace tallyview {

class TallyviewSession {
  tool::ToolPaths paths_;
  tool::UiServices& ui_;
  tool::TextCatalogue catalogue_;

 public:
  // Main up to the first window: the launch check, the folder paths, the INI
  // store and conversion tables decoded, the export folder loaded, the old
  // work files deleted. Null when the tool must end; the reason has been shown
  // (a refusal decodes and deletes nothing).
  static std::unique_ptr<TallyviewSession> Start(std::span<const std::string> arguments,
                                                 tool::UiServices& ui,
                                                 const std::filesystem::path& appDir);

  TallyviewSession(tool::ToolPaths paths, tool::UiServices& ui);
  TallyviewSession(const TallyviewSession&) = delete;
  TallyviewSession& operator=(const TallyviewSession&) = delete;

  // DecodeSalesIniFiles: every file of the INI store and the two conversion
  // tables decoded, the export folder loaded, the work files deleted. False
  // when the export folder's default could not be written.
  bool DecodeSalesIniFiles();
  // CsvOutDir from CSVOutDirPath of "Sales Report" in INI-data/preset.ini; when
  // it is empty, the program folder's UserData, which is then written there.
  // False when that write failed (CsvOutDir is set all the same).
  bool LoadCsvOutDir();
  // The option dialog's OK: CsvOutDir := folder, written to preset.ini.
  // False when the file could not be written (CsvOutDir is set all the same).
  bool StoreCsvOutDir(const std::string& folder);
  // Tells the user that the export folder could not be written to preset.ini
  // (it holds for this run only).
  void ShowCsvOutDirNotStored() const;

  // DeleteWorkFiles: DATA/*.lnk, *.bck, TEMP/*.dat, *.fds, CsrSal.*.
  void DeleteWorkFiles() const;
  // RemoveSalesIniFiles: the work files, every *.ini of the program folder and
  // the two decoded conversion tables.
  void RemoveSalesIniFiles() const;

  // A window is about to hand over to the next one: its unload is no end.
  void BeginFormSwitch() { endOnUnload_ = false; }
  // The unload of a main window. True when it ends the program: the work
  // files and the decoded INI files have then been deleted.
  bool CleanUpOnUnload();

  void ShowHelpFile();

  const tool::ToolProfile& profile() const { return tool::kTallyviewProfile; }
  const tool::ToolPaths& paths() const { return paths_; }
  const tool::TextCatalogue& catalogue() const { return catalogue_; }
  tool::UiServices& ui() const { return ui_; }
  // SalesArchiveDir: DATA/Sales-Report/, the root of the stored readings.
  std::filesystem::path salesArchiveDir() const;
  // INI-data/preset.ini, the site settings.
  std::filesystem::path presetFile() const;

  SalesState state;

 private:
  bool endOnUnload_ = true;
};

}  // namespace tallyview
