/*
 * Builds the journal tool's session once the launch check passes, then runs the jobs its windows
 * ask for: a job's command file, journal copies between the temporary folder and the SD card, and
 * deletion of work files and decoded INI files. paths_, ui_ and catalogue_ are built first, and
 * the other members are built from them.
 */
#include "rollkeep/core/rollkeep_session.h"

#include "platform/files.h"
#include "rollkeep/core/journal_dates.h"
#include "tool_common/fixed_text.h"
#include "tool_common/help_file.h"
#include "tool_common/ini_store.h"
#include "tool_common/launch.h"

namespace rollkeep {

namespace {

// The journal's place on the card, from the card's root; the temporary folder's copy has the same
// name, EJFILE.
constexpr std::string_view kCardJournal = "JOURNAL/EJFILE";

}  // namespace

// catalogue_ and communicator read paths_, not paths: by then the parameter has been moved from,
// while paths_ is already set because it is declared before them.
RollkeepSession::RollkeepSession(tool::ToolPaths paths, tool::UiServices& ui,
                                 tool::ProcessWaiter& waiter, tool::DriveChooser& chooser)
    : paths_(std::move(paths)),
      ui_(ui),
      catalogue_(tool::IniText(paths_.iniDir, tool::kRollkeepProfile.iniBufferSize),
                 tool::kRollkeepProfile),
      files(paths_.tempDir, paths_.dataDir),
      communicator(paths_, catalogue_, ui_, waiter),
      card(catalogue_, ui_, chooser),
      today(LocalToday) {}

std::unique_ptr<RollkeepSession> RollkeepSession::Start(std::span<const std::string> arguments,
                                                        tool::UiServices& ui,
                                                        tool::ProcessWaiter& waiter,
                                                        tool::DriveChooser& chooser,
                                                        const std::filesystem::path& appDir) {
  auto paths = tool::BeginToolStart(arguments, tool::kRollkeepProfile, ui, appDir);
  if (!paths)
    return nullptr;
  // The INI files are decoded only after the session exists; when BeginToolStart refuses, Start
  // returns before this point, so nothing is decoded.
  auto session = std::make_unique<RollkeepSession>(std::move(*paths), ui, waiter, chooser);
  tool::DecodeIniFiles(session->paths_, session->profile());
  return session;
}

bool RollkeepSession::WriteCommand(JournalJob job, platform::FileFailure& failure) {
  return WriteJournalCommand(paths_, communicator, job, failure);
}

bool RollkeepSession::ReadJournalFromSdCard() {
  return CopyJournal(false);
}

bool RollkeepSession::WriteJournalToSdCard() {
  return CopyJournal(true);
}

bool RollkeepSession::CopyJournal(bool toCard) {
  // The batch is begun before a copy in either direction; a failed copy returns before any
  // all-read or all-written message is shown.
  card.BeginBatch();
  const std::filesystem::path journal = paths_.tempDir / "EJFILE";
  const bool copied =
      toCard ? card.PutSdFile(journal, kCardJournal) : card.GetSdFile(kCardJournal, journal);
  if (!copied)
    return false;
  if (toCard)
    card.ShowAllWritten();
  else
    card.ShowAllRead();
  return true;
}

void RollkeepSession::DeleteImportFiles() const {
  platform::DeleteFileQuietly(files.SortedPath());
  platform::DeleteFileQuietly(files.JournalPath());
}

void RollkeepSession::DeleteViewerWorkFiles() const {
  DeleteImportFiles();
  platform::DeleteFileQuietly(files.DescriptorPath());
}

void RollkeepSession::RemoveDecodedIniFiles() const {
  tool::RemoveDecodedIniFiles(paths_, profile());
}

void RollkeepSession::ShowHelpFile() {
  tool::ShowHelpFile(ui_, paths_, profile());
}

}  // namespace rollkeep
