#pragma once
// The programming tool's command files: one job line per register file of the
// selected items, receiving into or sending from the work data sets in
// DataDir. Catalogue files ("INIFILE") have no data set and are left out.

#include <optional>
#include <string>
#include <vector>

#include "platform/file_failure.h"
#include "tool_common/communicator_run.h"
#include "tool_common/tool_paths.h"
#include "vorlin/records/definition_tables.h"

namespace vorlin {

enum class JobDirection { kReceive, kSend };

// The lines of the command file: the connection line, then "/21-00/<code>/;"
// (or "/11-00/;") and the base path for every file but the last, "/20-00/"
// (or "/10-00/") for the last. Nullopt when a path cannot be written in code
// page 932.
std::optional<std::vector<std::string>> CommandLines(const DefinitionTables& tables,
                                                     const tool::ToolPaths& paths,
                                                     JobDirection direction);

// WriteReceiveCommandFile and WriteSendCommandFile: the old command file
// deleted and the new one written; false, with no message, on any failure,
// failure then saying why where known (tool::WriteCommandFile).
bool WriteReceiveCommandFile(const DefinitionTables& tables, const tool::ToolPaths& paths,
                             const tool::CommunicatorRun& communicator,
                             platform::FileFailure& failure);
bool WriteSendCommandFile(const DefinitionTables& tables, const tool::ToolPaths& paths,
                          const tool::CommunicatorRun& communicator,
                          platform::FileFailure& failure);

}  // namespace vorlin
