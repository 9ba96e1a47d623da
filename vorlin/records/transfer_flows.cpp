/*
 * Carries out the four open flows and the two send flows over a session's tables and paths,
 * through one CommunicatorRun, one SdCardTransfer and one SavedSets built from the session. Every
 * open flow fetches into DataDir and then passes through FinishOpen. FinishOpen restores the
 * option files, deselects the items whose first data file did not arrive, and links the programs
 * to the items. The register and SD card fetches first empty DataDir, so that no stale file is
 * taken for new data.
 */
#include "vorlin/records/transfer_flows.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "tool_common/fixed_text.h"
#include "vorlin/records/job_command_files.h"
#include "vorlin/records/sd_batches.h"
#include "vorlin/records/selected_files.h"

namespace vorlin {
namespace fs = std::filesystem;

// The members are built in declaration order from the session, so the session must be fully
// constructed before this object and must outlive it.
TransferFlows::TransferFlows(VorlinSession& session, tool::ProcessWaiter& waiter,
                             tool::DriveChooser& chooser)
    : session_(session),
      communicator_(session.paths(), session.catalogue(), session.ui(), waiter),
      card_(session.catalogue(), session.ui(), chooser),
      savedSets_(session.paths(), session.tables, session.ui()) {}

bool TransferFlows::Open(DataSource source) {
  switch (source) {
    case DataSource::kRegister:
      return OpenFromRegister();
    case DataSource::kPcSet:
      return OpenFromPcSet();
    case DataSource::kSdCard:
      return OpenFromSdCard();
    case DataSource::kInitialSet:
      return OpenFromInitialSet();
  }
  // Reached only for a value outside the four enumerators.
  return false;
}

bool TransferFlows::OpenFromRegister() {
  platform::FileFailure failure;
  // The command file must be written before DataDir is emptied and the communicator runs; if it
  // cannot be written, nothing is fetched.
  if (!WriteReceiveCommandFile(session_.tables, session_.paths(), communicator_, failure)) {
    communicator_.ShowCommandFileFailure(failure);
    return false;
  }
  return FinishOpen(RunReceiveJob());
}

bool TransferFlows::OpenFromPcSet() {
  return FinishOpen(savedSets_.RestoreCurrentSet());
}

bool TransferFlows::OpenFromSdCard() {
  return FinishOpen(ReceiveFromSdCard());
}

bool TransferFlows::OpenFromInitialSet() {
  return FinishOpen(savedSets_.RestoreInitialSet());
}

bool TransferFlows::FinishOpen(bool fetched) {
  if (!fetched)
    return false;
  savedSets_.RestoreOptionFiles();
  DeselectMissingItems();
  session_.tables.LinkProgramsToItems();
  return true;
}

bool TransferFlows::SendToRegister() {
  platform::FileFailure failure;
  if (!WriteSendCommandFile(session_.tables, session_.paths(), communicator_, failure)) {
    communicator_.ShowCommandFileFailure(failure);
    return false;
  }
  const tool::TextCatalogue& catalogue = session_.catalogue();
  // The command file is written once. The loop reruns the communicator until a run succeeds or the
  // user answers anything other than Yes.
  while (!RunSendJob()) {
    const tool::Answer answer = session_.ui().Ask(
        catalogue.GetMesText("Send Retry Dialog", "msg"),
        catalogue.GetMesText("Send Retry Dialog", "title"), tool::MessageButtons::kYesNo);
    if (answer != tool::Answer::kYes)
      return false;
  }
  return true;
}

bool TransferFlows::SendToSdCard() {
  return WriteItemsToSdCard(session_.tables, session_.paths(), card_);
}

bool TransferFlows::RunReceiveJob() {
  if (!EmptyDataFolderForFetch())
    return false;
  return communicator_.RunCommunicator();
}

bool TransferFlows::ReceiveFromSdCard() {
  if (!EmptyDataFolderForFetch())
    return false;
  return ReadItemsFromSdCard(session_.tables, session_.paths(), card_);
}

bool TransferFlows::ClearDataFolder() {
  const fs::path& dataDir = session_.paths().dataDir;
  // Lists DataDir's entries with "*.*"; folders are skipped, so subfolders and their contents
  // survive.
  const fs::path pattern = dataDir / "*.*";
  for (const platform::FoundEntry& entry : platform::FindEntries(pattern)) {
    if (!entry.isFolder)
      platform::DeleteFileQuietly(dataDir / entry.name);
  }
  // A second listing checks the result, because DeleteFileQuietly returns nothing; any file still
  // present means failure.
  for (const platform::FoundEntry& entry : platform::FindEntries(pattern)) {
    if (!entry.isFolder)
      return false;
  }
  return true;
}

bool TransferFlows::EmptyDataFolderForFetch() {
  if (ClearDataFolder())
    return true;
  // Files left over would be taken for data of the new fetch.
  session_.ui().ShowMessage(
      {tool::FixedText("作業フォルダのファイルを削除できないため、データを取り込めません。\n") +
           tool::NarrowPath(session_.paths().dataDir),
       tool::FixedText(session_.profile().fixedTitle), tool::MessageButtons::kOk,
       tool::MessageIcon::kError});
  return false;
}

void TransferFlows::DeselectMissingItems() {
  DefinitionTables& tables = session_.tables;
  for (ItemEntry& item : tables.items) {
    // Only items whose selected value is exactly 1 are checked.
    if (item.selected != 1)
      continue;
    const FileEntry* first = FirstFile(tables, item);
    // An item with no first file, or with an unnamed one, is deselected. Otherwise the first
    // file's work base with ".dat" appended must exist as a file.
    if (!first || first->name.empty() ||
        !platform::IsFile(fs::path(WorkBase(session_.paths(), *first)) += ".dat")) {
      item.selected = 0;
    }
  }
}

}  // namespace vorlin
