/*
 * Builds the two lines of the communicator's command file, the connection line and one job line
 * for the chosen job, and writes them once the old command file and this tool's log have been
 * deleted.
 */
#include "rollkeep/core/journal_commands.h"

#include "platform/files.h"
#include "tool_common/command_file.h"

namespace rollkeep {

std::optional<std::vector<std::string>> JournalCommandLines(const tool::ToolPaths& paths,
                                                            JournalJob job) {
  // Without a connection line nullopt passes up, so WriteJournalCommand writes nothing.
  auto connection = tool::ConnectionLine(paths);
  if (!connection)
    return std::nullopt;
  const std::string journal = tool::NarrowPath(paths.tempDir) + "EJFILE";
  std::string jobLine;
  switch (job) {
    case JournalJob::kRead:
      jobLine = "/20-00/A0/;" + journal;
      break;
    case JournalJob::kPrint:
      jobLine = "/10-13/;" + journal;
      break;
    case JournalJob::kClear:
      jobLine = "/32-01/0700/";
      break;
  }
  return std::vector<std::string>{std::move(*connection), std::move(jobLine)};
}

bool WriteJournalCommand(const tool::ToolPaths& paths, const tool::CommunicatorRun& communicator,
                         JournalJob job, platform::FileFailure& failure) {
  // Deleted before anything is built, so a failed build or write leaves no earlier command file
  // behind.
  communicator.DeleteCommandFile();
  platform::DeleteFileQuietly(paths.tempDir / "PORVENT.LOG");
  const auto lines = JournalCommandLines(paths, job);
  return lines && tool::WriteCommandFile(communicator.CommandFilePath(), *lines, failure);
}

}  // namespace rollkeep
