#include "tallyview/core/archive_step.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/replacing_folder.h"
#include "tallyview/core/clock_record.h"
#include "tallyview/core/report_converters.h"

namespace tallyview {
namespace fs = std::filesystem;

namespace {

// The register files that travel with the reports.
constexpr const char* kCopiedFiles[] = {"mtimtbl.dat", "mopttbl.dat", "Dept.dat", "Dept.fds"};

// The folder below parent, made when nothing of that name exists (and then
// noted in made); nullopt when it is no folder afterwards, failure then
// saying why. Its entry is flushed into parent (also when an earlier run
// made it), so that the reading stored below it outlives a power cut.
std::optional<fs::path> FolderBelow(const fs::path& parent, const std::string& name,
                                    std::vector<fs::path>& made, platform::FileFailure& failure) {
  const fs::path folder = platform::ResolveCase(parent / name);
  std::error_code error;
  if (!fs::exists(fs::symlink_status(folder, error)) && fs::create_directory(folder, error))
    made.push_back(folder);
  if (error) {
    failure = {folder, error};
    return std::nullopt;
  }
  if (!platform::IsFolder(folder)) {
    failure = {folder, std::make_error_code(std::errc::not_a_directory)};
    return std::nullopt;
  }
  if (!platform::FlushFolder(parent)) {
    failure = platform::FailureAt(parent);
    return std::nullopt;
  }
  return folder;
}

// Why a fetched file that the step needs is of no use: it cannot be read,
// or does not hold what it should.
platform::FileFailure UnusableFetchedFile(const fs::path& file) {
  errno = 0;
  if (!platform::ReadWholeFile(file))
    return platform::FailureAt(file);
  return {file, platform::EntryError::kBadContent};
}

// A reading that could not be stored leaves none of the folders made for it.
void RemoveMadeFolders(const std::vector<fs::path>& made) {
  for (auto folder = made.rbegin(); folder != made.rend(); ++folder) {
    std::error_code error;
    fs::remove(*folder, error);  // only while it is empty
  }
}

bool AskOverwrite(TallyviewSession& session) {
  const tool::TextCatalogue& catalogue = session.catalogue();
  return session.ui().Ask(catalogue.GetMesText("SaveSales", "OWmsg"),
                          catalogue.GetMesText("SaveSales", "OWtitle"),
                          tool::MessageButtons::kYesNo) == tool::Answer::kYes;
}

// Converts into the work folder of the reading's replacement and puts it in
// place: the stored reading is the new one whole, or stays as it was.
bool StoreReading(TallyviewSession& session, const fs::path& sources, const fs::path& reading,
                  const SalesNumbers& numbers, platform::FileFailure& failure) {
  // An overwrite keeps the files of the stored reading that no step replaces.
  platform::ReplacingFolder folder(reading);
  if (!folder.IsOpen()) {
    failure = folder.failure();
    return false;
  }
  platform::FileFailure converted;
  if (!ConvertAllReports(session, sources, folder.work(), numbers, converted)) {
    failure = {folder.TargetPathOf(converted.path), converted.error};
    return false;
  }
  // The new reading whole in its place, though what failed after could not
  // take it out again, is stored.
  if (folder.Commit() || folder.left() == platform::ReplacingFolder::Left::kNewInPlace)
    return true;
  failure = folder.failure();
  return false;
}

}  // namespace

ArchiveOutcome ArchiveReading(TallyviewSession& session) {
  platform::FileFailure ignored;
  return ArchiveReading(session, ignored);
}

ArchiveOutcome ArchiveReading(TallyviewSession& session, platform::FileFailure& failure) {
  const fs::path& sources = session.paths().tempDir;
  // A clock that names no real moment would name a folder no window can show.
  const std::optional<ClockRecord> clock = ReadValidRegisterClock(sources);
  if (!clock) {
    failure = UnusableFetchedFile(sources / "mtimtbl.dat");
    return ArchiveOutcome::kFailed;
  }
  // A reading is never stored with options that are not its own.
  const std::optional<SalesNumbers> numbers = ReadMachineOptions(sources);
  if (!numbers) {
    failure = UnusableFetchedFile(sources / "mopttbl.dat");
    return ArchiveOutcome::kFailed;
  }

  std::vector<fs::path> made;
  std::optional<fs::path> folder = session.salesArchiveDir();
  for (const std::string& name :
       {"20" + TwoDigits(clock->year), TwoDigits(clock->month), TwoDigits(clock->day)}) {
    folder = FolderBelow(*folder, name, made, failure);
    if (!folder) {
      RemoveMadeFolders(made);
      return ArchiveOutcome::kFailed;
    }
  }
  // The question sees the stored reading whole, also after a stopped run.
  platform::RecoverInterruptedReplacements(*folder);
  const fs::path reading =
      platform::ResolveCase(*folder / (TwoDigits(clock->hour) + "_" + TwoDigits(clock->minute)));
  if (platform::IsFolder(reading) && !AskOverwrite(session))
    return ArchiveOutcome::kDeclined;

  SalesState& state = session.state;
  state.readingPath = tool::NarrowPath(reading);
  state.readingDateText = ReadingDateText(*clock);
  state.readingTimeText = ReadingTimeText(*clock);
  if (!StoreReading(session, sources, reading, *numbers, failure)) {
    RemoveMadeFolders(made);
    return ArchiveOutcome::kFailed;
  }
  return ArchiveOutcome::kStored;
}

bool ConvertAllReports(TallyviewSession& session, const fs::path& sources, const fs::path& reading,
                       const SalesNumbers& numbers, platform::FileFailure& failure) {
  SalesState& state = session.state;
  state.numbers = numbers;
  ReportConverters converters(sources, reading, session.catalogue(), numbers);
  converters.ConvertTransReport();
  converters.ConvertDeptReport();
  converters.ConvertPluReport(state.deptNames);
  converters.ConvertClerkReport();
  converters.ConvertHourlyReport();
  failure = converters.writeFailure();
  for (const char* file : kCopiedFiles) {
    platform::FileFailure copyFailure;
    if (!platform::CopyWholeFile(sources / file, reading / file, copyFailure) && !failure)
      failure = copyFailure;
  }
  return !failure;
}

}  // namespace tallyview
