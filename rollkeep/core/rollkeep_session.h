#pragma once
// One run of the journal tool: its start-up up to the first window (launch
// check, folder paths, the INI store decoded), the records and archive, the
// communicator runs and SD-card copies of the journal, and the clean-up that
// the windows ask for when they close.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "rollkeep/core/file_control.h"
#include "rollkeep/core/journal_commands.h"
#include "tool_common/communicator_run.h"
#include "tool_common/process_wait.h"
#include "tool_common/sd_card_transfer.h"
#include "tool_common/text_catalogue.h"
#include "tool_common/tool_paths.h"
#include "tool_common/tool_profile.h"
#include "tool_common/ui_services.h"

namespace rollkeep {

class RollkeepSession {
  // Declared first: the members below read through them.
  tool::ToolPaths paths_;
  tool::UiServices& ui_;
  tool::TextCatalogue catalogue_;

 public:
  // Main up to the first window: the launch check, the folder paths and the
  // INI store decoded. Null when the tool must end; the reason has been shown
  // and nothing was decoded. waiter and chooser are the window services of
  // the communicator's wait and the drive choice; they outlive the session.
  static std::unique_ptr<RollkeepSession> Start(std::span<const std::string> arguments,
                                                tool::UiServices& ui, tool::ProcessWaiter& waiter,
                                                tool::DriveChooser& chooser,
                                                const std::filesystem::path& appDir);

  RollkeepSession(tool::ToolPaths paths, tool::UiServices& ui, tool::ProcessWaiter& waiter,
                  tool::DriveChooser& chooser);
  RollkeepSession(const RollkeepSession&) = delete;
  RollkeepSession& operator=(const RollkeepSession&) = delete;

  // The command file of a job written anew; false, with no message, on
  // failure, failure then saying why where known (the caller tells it:
  // communicator.ShowCommandFileFailure, so that no run starts on an old one).
  bool WriteCommand(JournalJob job, platform::FileFailure& failure);
  // ReadJournalFromSdCard: the card's JOURNAL/EJFILE copied to TEMP/EJFILE,
  // with the drive choice when the card is not found and the site allows it;
  // the card's messages shown. True when copied.
  bool ReadJournalFromSdCard();
  // WriteJournalToSdCard: TEMP/EJFILE copied to the card's JOURNAL/EJFILE.
  bool WriteJournalToSdCard();

  // The received and sorted journal, deleted once it is in the archive.
  void DeleteImportFiles() const;
  // The viewer's work files: the sorted import, the extracted range and its header.
  void DeleteViewerWorkFiles() const;
  void RemoveDecodedIniFiles() const;
  void ShowHelpFile();

  const tool::ToolProfile& profile() const { return tool::kRollkeepProfile; }
  const tool::ToolPaths& paths() const { return paths_; }
  const tool::TextCatalogue& catalogue() const { return catalogue_; }
  tool::UiServices& ui() { return ui_; }

  FileControl files;
  tool::CommunicatorRun communicator;
  tool::SdCardTransfer card;
  // Today's date; tests set a day of their own.
  std::function<std::chrono::year_month_day()> today;

 private:
  bool CopyJournal(bool toCard);
};

}  // namespace rollkeep
