/*
 * Fetches the register's sales data sets into the temporary folder, either through the
 * communicator program or from an SD card. Both paths first delete the data files that an earlier
 * fetch left there. The register path writes a command file from SalesCommandLines before the
 * communicator runs. The card path copies kCardOrder's files from URIAGE one by one, and stops at
 * the first copy that fails or the first file that is not whole.
 */
#include "tallyview/core/acquisition.h"

#include <cctype>

#include "fieldkit/fieldkit.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tallyview/core/data_set_reader.h"
#include "tool_common/command_file.h"
#include "tool_common/work_files.h"

namespace tallyview {
namespace fs = std::filesystem;

namespace {

// The extensions of further data files: three digits, 001 to 255.
bool IsPartExtension(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  // The extension must be exactly three characters: "A.012" gives 12 and passes, while "A.12",
  // "A.000" and "A.256" fail.
  if (dot == std::string_view::npos || name.size() - dot != 4)
    return false;
  int number = 0;
  for (const char c : name.substr(dot + 1)) {
    if (!std::isdigit(static_cast<unsigned char>(c)))
      return false;
    number = number * 10 + (c - '0');
  }
  return number >= 1 && number <= 255;
}

}  // namespace

std::optional<std::vector<std::string>> SalesCommandLines(const tool::ToolPaths& paths) {
  std::optional<std::string> connection = tool::ConnectionLine(paths);
  if (!connection)
    return std::nullopt;
  std::vector<std::string> lines{std::move(*connection)};
  for (const SalesDataSet& set : kSalesDataSets) {
    const std::string base = tool::NarrowPath(paths.tempDir / std::string(set.base));
    // A single empty path fails the whole list.
    if (base.empty())
      return std::nullopt;
    // The connection line comes first. Every set's line then carries /21-00/, except the last set
    // in kSalesDataSets, whose line carries /20-00/.
    const bool last = &set == &kSalesDataSets[std::size(kSalesDataSets) - 1];
    lines.push_back((last ? "/20-00/" : "/21-00/") + std::string(set.code) + "/;" + base);
  }
  return lines;
}

Acquisition::Acquisition(TallyviewSession& session, tool::ProcessWaiter& waiter,
                         tool::DriveChooser& chooser)
    : session_(session),
      communicator_(session.paths(), session.catalogue(), session.ui(), waiter),
      card_(session.catalogue(), session.ui(), chooser) {}

bool Acquisition::ReadSalesFromRegister() {
  platform::FileFailure failure;
  // When the command file cannot be written, the failure is shown and the communicator is not run.
  if (!WriteSalesCommandFile(failure)) {
    communicator_.ShowCommandFileFailure(failure);
    return false;
  }
  return RunCommunicatorJob();
}

bool Acquisition::WriteSalesCommandFile(platform::FileFailure& failure) {
  const fs::path& temp = session_.paths().tempDir;
  // Old command files and PORVENT.LOG are deleted first, so none from an earlier run remains
  // beside the new ones.
  tool::DeleteMatchingFiles(temp, "*.cmd");
  platform::DeleteFileQuietly(temp / "PORVENT.LOG");
  const std::optional<std::vector<std::string>> lines = SalesCommandLines(session_.paths());
  return lines && tool::WriteCommandFile(communicator_.CommandFilePath(), *lines, failure);
}

bool Acquisition::RunCommunicatorJob() {
  ClearTempDataFiles();
  return communicator_.RunCommunicator();
}

void Acquisition::ClearTempDataFiles() {
  const fs::path temp = platform::ResolveCase(session_.paths().tempDir);
  for (const platform::FoundEntry& entry : platform::FindEntries(temp / "*.*")) {
    const bool dataSet = platform::WildcardMatch("*.dat", entry.name) ||
                         platform::WildcardMatch("*.fds", entry.name) ||
                         IsPartExtension(entry.name);
    // Folders are kept even when their names match.
    if (!entry.isFolder && dataSet)
      platform::DeleteFileQuietly(temp / entry.name);
  }
}

bool Acquisition::ReadSalesFromSdCard() {
  ClearTempDataFiles();
  card_.BeginBatch();
  const fs::path& temp = session_.paths().tempDir;
  for (const std::string_view base : kCardOrder) {
    if (!card_.GetSdFile("URIAGE/" + std::string(base), temp / std::string(base)))
      return false;
    if (const auto damaged = FirstFileNotWhole(base, temp)) {
      // Named as the card holds it.
      card_.ShowDamagedCardFile(fs::path("URIAGE") / platform::ResolveCase(*damaged).filename());
      return false;
    }
  }
  // Reached only when every file was copied and found whole.
  card_.ShowAllRead();
  return true;
}

}  // namespace tallyview
