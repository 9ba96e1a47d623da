#pragma once
// Fetching the register's nine sales data sets into TEMP/: from the register
// through the communicator, or from the SD card. Each fetch starts from a TEMP/
// without data sets, so that no part of an earlier fetch joins the reading.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_failure.h"
#include "tallyview/core/tallyview_session.h"
#include "tool_common/communicator_run.h"
#include "tool_common/process_wait.h"
#include "tool_common/sd_card_transfer.h"

namespace tallyview {

// The sales data sets in the order of the command file, with their register
// file codes.
struct SalesDataSet {
  std::string_view base;
  std::string_view code;
};
inline constexpr SalesDataSet kSalesDataSets[] = {
    {"mtimtbl", "D0"}, {"mopttbl", "D1"}, {"FuncText", "A4"}, {"Trans", "21"},  {"Dept", "01"},
    {"Plu", "11"},     {"Clerk", "51"},   {"CsrSal", "52"},   {"Hourly", "61"},
};
// The order in which the SD card is read.
inline constexpr std::string_view kCardOrder[] = {
    "mtimtbl", "mopttbl", "Dept", "FuncText", "Trans", "Plu", "Clerk", "CsrSal", "Hourly"};

// The ten lines of the command file: the connection line, then a receive job
// for each data set ("/21-00/<code>/;" and the base path, "/20-00/" for the
// last). Nullopt when a path cannot be written in code page 932.
std::optional<std::vector<std::string>> SalesCommandLines(const tool::ToolPaths& paths);

class Acquisition {
 public:
  // The session, the waiter and the chooser outlive the acquisition.
  Acquisition(TallyviewSession& session, tool::ProcessWaiter& waiter, tool::DriveChooser& chooser);
  Acquisition(const Acquisition&) = delete;
  Acquisition& operator=(const Acquisition&) = delete;

  // ReadSalesFromRegister: the command file written and the communicator run;
  // a command file that cannot be written is told, and no run starts.
  bool ReadSalesFromRegister();
  // WriteSalesCommandFile: every TEMP/*.cmd and the communicator's log of the
  // last run deleted, then COMMAND1.cmd written; false, with no message, when
  // it could not be written, failure then saying why where known.
  bool WriteSalesCommandFile(platform::FileFailure& failure);
  // RunCommunicatorJob: ClearTempDataFiles, then the communicator run.
  bool RunCommunicatorJob();
  // ClearTempDataFiles: every data set of TEMP/ (*.dat, *.001 to *.255, *.fds).
  void ClearTempDataFiles();
  // ReadSalesFromSdCard: ClearTempDataFiles, then the nine sets copied from the
  // card's URIAGE/ in card order, stopping at the first that fails (after its
  // message); a set copied damaged (DataSetIsWhole) fails as one the card
  // could not give, its message naming the card's file that is not whole.
  // When all were copied, the message that the card was read.
  bool ReadSalesFromSdCard();

  tool::CommunicatorRun& communicator() { return communicator_; }
  tool::SdCardTransfer& card() { return card_; }

 private:
  TallyviewSession& session_;
  tool::CommunicatorRun communicator_;
  tool::SdCardTransfer card_;
};

}  // namespace tallyview
