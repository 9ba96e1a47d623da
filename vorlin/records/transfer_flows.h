#pragma once
// The programming tool's transfer flows: filling DataDir with the selected
// items' data sets from one of four sources, and sending the edited data sets
// back to the register or to the SD card. The data-source window opens, the
// home card sends and saves; every flow shows its own messages and reports
// success as true or false.

#include "tool_common/communicator_run.h"
#include "tool_common/process_wait.h"
#include "tool_common/sd_card_transfer.h"
#include "vorlin/records/saved_sets.h"
#include "vorlin/records/vorlin_session.h"

namespace vorlin {

// The sources in the order of the data-source window's labels.
enum class DataSource { kRegister = 0, kPcSet = 1, kSdCard = 2, kInitialSet = 3 };

class TransferFlows {
 public:
  // The session outlives the flows; waiter and chooser are the window
  // services of the communicator's wait and of the drive choice.
  TransferFlows(VorlinSession& session, tool::ProcessWaiter& waiter, tool::DriveChooser& chooser);
  TransferFlows(const TransferFlows&) = delete;
  TransferFlows& operator=(const TransferFlows&) = delete;

  // The open flow of a source. After a successful fetch: the option headers
  // restored, the items whose first data file did not arrive deselected and
  // the screens linked to the selected items.
  bool Open(DataSource source);
  // From the register: the receive command file written (one that cannot
  // be is told, and nothing is fetched), DataDir emptied and the
  // communicator run.
  bool OpenFromRegister();
  // From the set saved on the PC, decoded over what DataDir holds.
  bool OpenFromPcSet();
  // From the SD card: DataDir emptied, then every file read from the card.
  bool OpenFromSdCard();
  // From the shipped initial values, decoded over what DataDir holds.
  bool OpenFromInitialSet();

  // SendToRegister: the send command file written (one that cannot be is
  // told, and nothing is sent) and the communicator run;
  // after a failed run the user is asked whether to send again, and each Yes
  // runs the communicator once more on the same command file.
  bool SendToRegister();
  // SendToSdCard: every file written to the card.
  bool SendToSdCard();
  // SaveCurrentSet: the home card's "To PC"; false after a message when not
  // every file was saved.
  bool SaveCurrentSet() { return savedSets_.SaveCurrentSet(); }

  bool RunReceiveJob();
  bool RunSendJob() { return communicator_.RunCommunicator(); }
  bool ReceiveFromSdCard();
  // ClearDataFolder: deletes every file of DataDir (its folders stay). True
  // when no file is left.
  bool ClearDataFolder();
  // DeselectMissingItems: an item counts as fetched when the ".dat" of its
  // first file is in DataDir.
  void DeselectMissingItems();

  tool::CommunicatorRun& communicator() { return communicator_; }
  tool::SdCardTransfer& card() { return card_; }
  SavedSets& savedSets() { return savedSets_; }

 private:
  bool FinishOpen(bool fetched);
  // ClearDataFolder before a fetch; false after a message when files of an
  // earlier fetch could not be deleted.
  bool EmptyDataFolderForFetch();

  VorlinSession& session_;
  tool::CommunicatorRun communicator_;
  tool::SdCardTransfer card_;
  SavedSets savedSets_;
};

}  // namespace vorlin
