#include "tallyview/core/archive_step.h"

#include <string>
#include <system_error>

#include "platform/files.h"
#include "platform/paths.h"
#include "tallyview/core/clock_record.h"
#include "tallyview/core/report_converters.h"

namespace tallyview {
namespace fs = std::filesystem;

namespace {

// The register files that travel with the reports.
constexpr const char* kCopiedFiles[] = {"mtimtbl.dat", "mopttbl.dat", "Dept.dat", "Dept.fds"};

// The folder below parent, made when nothing of that name exists; nullopt
// when it is no folder afterwards.
std::optional<fs::path> FolderBelow(const fs::path& parent, const std::string& name) {
  const fs::path folder = platform::ResolveCase(parent / name);
  std::error_code error;
  if (!fs::exists(fs::symlink_status(folder, error)))
    fs::create_directory(folder, error);
  if (!platform::IsFolder(folder))
    return std::nullopt;
  return folder;
}

bool AskOverwrite(TallyviewSession& session) {
  const tool::TextCatalogue& catalogue = session.catalogue();
  return session.ui().Ask(catalogue.GetMesText("SaveSales", "OWmsg"),
                          catalogue.GetMesText("SaveSales", "OWtitle"),
                          tool::MessageButtons::kYesNo) == tool::Answer::kYes;
}

bool CopyWhole(const fs::path& from, const fs::path& to) {
  const std::optional<std::string> content = platform::ReadWholeFile(from);
  return content && platform::ReplaceFileAtomically(to, *content);
}

}  // namespace

ArchiveOutcome ArchiveReading(TallyviewSession& session) {
  const fs::path& sources = session.paths().tempDir;
  // A clock that names no real moment would name a folder no window can show.
  const std::optional<ClockRecord> clock = ReadValidRegisterClock(sources);
  // A reading is never stored with options that are not its own.
  const std::optional<SalesNumbers> numbers = ReadMachineOptions(sources);
  if (!clock || !numbers)
    return ArchiveOutcome::kFailed;

  std::optional<fs::path> folder = session.salesArchiveDir();
  for (const std::string& name :
       {"20" + TwoDigits(clock->year), TwoDigits(clock->month), TwoDigits(clock->day)}) {
    folder = FolderBelow(*folder, name);
    if (!folder)
      return ArchiveOutcome::kFailed;
  }
  const fs::path reading =
      platform::ResolveCase(*folder / (TwoDigits(clock->hour) + "_" + TwoDigits(clock->minute)));
  if (platform::IsFolder(reading)) {
    if (!AskOverwrite(session))
      return ArchiveOutcome::kDeclined;
  } else if (!FolderBelow(*folder, reading.filename().string())) {
    return ArchiveOutcome::kFailed;
  }

  SalesState& state = session.state;
  state.readingPath = tool::NarrowPath(reading);
  state.readingDateText = ReadingDateText(*clock);
  state.readingTimeText = ReadingTimeText(*clock);
  return ConvertAllReports(session, sources, reading, *numbers) ? ArchiveOutcome::kStored
                                                                : ArchiveOutcome::kFailed;
}

bool ConvertAllReports(TallyviewSession& session, const fs::path& sources, const fs::path& reading,
                       const SalesNumbers& numbers) {
  SalesState& state = session.state;
  state.numbers = numbers;
  ReportConverters converters(sources, reading, session.catalogue(), numbers);
  converters.ConvertTransReport();
  converters.ConvertDeptReport();
  converters.ConvertPluReport(state.deptNames);
  converters.ConvertClerkReport();
  converters.ConvertHourlyReport();
  bool copied = true;
  for (const char* file : kCopiedFiles)
    copied = CopyWhole(sources / file, reading / file) && copied;
  return copied;
}

}  // namespace tallyview
