#pragma once
// The journal tool's command files for the communicator: the connection line
// of the USB link, then one job line that reads the register's journal into
// TEMP/EJFILE, sends TEMP/EJFILE to be printed, or clears the register's
// journal. Each writer deletes the old command file and the communicator's
// log of this tool first.

#include <optional>
#include <string>
#include <vector>

#include "platform/file_failure.h"
#include "tool_common/communicator_run.h"
#include "tool_common/tool_paths.h"

namespace rollkeep {

enum class JournalJob {
  kRead,   // "/20-00/A0/;" and the data set: the register sends its journal
  kPrint,  // "/10-13/;" and the data set: the register prints it
  kClear,  // "/32-01/0700/": the register clears its journal
};

// The command file's lines; nullopt when the temp folder's path cannot be
// written in code page 932.
std::optional<std::vector<std::string>> JournalCommandLines(const tool::ToolPaths& paths,
                                                            JournalJob job);

// WriteReadJournalCommand, WritePrintJournalCommand and
// WriteClearJournalCommand: TEMP/COMMAND1.CMD written anew; false on any
// failure, without a message, failure then saying why where known
// (tool::WriteCommandFile).
bool WriteJournalCommand(const tool::ToolPaths& paths, const tool::CommunicatorRun& communicator,
                         JournalJob job, platform::FileFailure& failure);

}  // namespace rollkeep
