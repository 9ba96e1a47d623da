/*
 * Builds the communicator's command file for moving the selected items' files between the register
 * and the data directory. CommandLines gives a connection line followed by one job line per file.
 * The write helpers delete the previous command file and then write these lines to the
 * communicator's command file path.
 */
#include "vorlin/records/job_command_files.h"

#include "tool_common/command_file.h"
#include "vorlin/records/selected_files.h"

namespace vorlin {

namespace {

bool WriteJobCommandFile(const DefinitionTables& tables, const tool::ToolPaths& paths,
                         const tool::CommunicatorRun& communicator, JobDirection direction,
                         platform::FileFailure& failure) {
  // The old file is deleted before anything else, even when the lines then cannot be built or
  // written.
  communicator.DeleteCommandFile();
  const auto lines = CommandLines(tables, paths, direction);
  return lines && tool::WriteCommandFile(communicator.CommandFilePath(), *lines, failure);
}

}  // namespace

std::optional<std::vector<std::string>> CommandLines(const DefinitionTables& tables,
                                                     const tool::ToolPaths& paths,
                                                     JobDirection direction) {
  auto connection = tool::ConnectionLine(paths);
  const std::string dataDir = tool::NarrowPath(paths.dataDir);
  if (!connection || dataDir.empty())
    return std::nullopt;
  const bool receiving = direction == JobDirection::kReceive;
  std::vector<std::string> lines{std::move(*connection)};
  // Each job waits for the next to know whether it is the last.
  std::string previousJob;
  for (const FileEntry* file : SelectedFiles(tables, CatalogueFiles::kLeftOut)) {
    if (!previousJob.empty())
      lines.push_back((receiving ? "/21-00/" : "/11-00/") + previousJob);
    previousJob = (receiving ? file->fileCode + "/" : std::string()) + ";" + dataDir + file->name;
  }
  if (!previousJob.empty())
    lines.push_back((receiving ? "/20-00/" : "/10-00/") + previousJob);
  return lines;
}

bool WriteReceiveCommandFile(const DefinitionTables& tables, const tool::ToolPaths& paths,
                             const tool::CommunicatorRun& communicator,
                             platform::FileFailure& failure) {
  return WriteJobCommandFile(tables, paths, communicator, JobDirection::kReceive, failure);
}

bool WriteSendCommandFile(const DefinitionTables& tables, const tool::ToolPaths& paths,
                          const tool::CommunicatorRun& communicator,
                          platform::FileFailure& failure) {
  return WriteJobCommandFile(tables, paths, communicator, JobDirection::kSend, failure);
}

}  // namespace vorlin
