/*
 * Moves a job's files between the job line's paths and a reserved temporary base. Parse reserves
 * the base, and StageBeforeSend copies or converts the files to send into it. The library works on
 * the temporary files through TransferBase. StageAfterReceive reads what arrived and only records
 * a Handover, which HandOver later commits; DeleteTempFiles clears the staged files by name. The
 * staging methods need Parse to have run first, since they use the job code and temporary base it
 * sets. HandOver only has something to commit after StageAfterReceive has prepared it.
 */
#include "communicator/staged_job.h"

#include <cstdio>
#include <system_error>

#include "communicator/job_codes.h"
#include "communicator/line_forms.h"
#include "fieldkit/probes.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace communicator {
namespace fs = std::filesystem;
namespace {

constexpr int kMaxPart = 255;

fs::path WithExtension(const fs::path& base, std::string_view extension) {
  // The extension is appended to the native path string, so a base with a dot in its name keeps
  // that dot rather than having it replaced.
  return fs::path(base.native() + std::string(extension));
}

}  // namespace

std::string PartExtension(int part) {
  // Part 1 is the ".dat" file; part 2 gives ".002" and part 255 gives ".255".
  if (part == 1)
    return ".dat";
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, ".%03d", part);
  return buffer;
}

StagedJob::StagedJob(std::vector<fs::path> tempFolders) : tempFolders_(std::move(tempFolders)) {}

StagedJob::~StagedJob() {
  // The destructor removes only the reserved base file; the files with extensions are left to
  // DeleteTempFiles.
  if (tempBase_) {
    std::error_code ec;
    fs::remove(tempBase_->path, ec);
  }
}

int StagedJob::Parse(std::string_view line) {
  // A second Parse returns -1 without touching the reserved base.
  if (parsed_)
    return -1;
  if (CommandJob::Parse(line) != 0)
    return -1;
  parsed_ = true;
  if (hasFileBase())
    tempBase_ = ReserveTempBase(fileBaseText(), tempFolders_);
  return 0;
}

std::string StagedJob::TransferBase() const {
  // Without a temporary base, the library gets an empty base.
  return tempBase_ ? tempBase_->cp932 : std::string();
}

fs::path StagedJob::TempFile(std::string_view extension) const {
  return WithExtension(tempBase_->path, extension);
}

fs::path StagedJob::JobFile(std::string_view extension) const {
  return WithExtension(fileBase(), extension);
}

int StagedJob::StageBeforeSend(LinkMode mode) {
  // A job that names files but got no temporary base cannot stage.
  if (hasFileBase() && !tempBase_)
    return kStagingFailed;
  switch (code()) {
    case 10:
    case 11:
      return SendDataSet();
    case 40:
      return SendLoneData(mode);
    default:
      return 0;
  }
}

int StagedJob::SendDataSet() {
  // The header is copied first and read from the copy, so the line that is read is the one that
  // will be sent.
  if (!platform::CopyWholeFile(JobFile(".fds"), TempFile(".fds")))
    return kStagingFailed;
  const auto headerText = platform::ReadWholeFile(TempFile(".fds"));
  const auto header = headerText ? ReadHeaderLine(*headerText) : std::nullopt;
  if (!header)
    return kHeaderLineUnreadable;
  // A widths flag of 0 means a single data file, copied as ".dat"; otherwise each part up to the
  // header's part count is copied.
  if (header->widthsFlag == 0)
    return platform::CopyWholeFile(JobFile(".dat"), TempFile(".dat")) ? 0 : kStagingFailed;
  for (int part = 1; part <= header->partCount; ++part) {
    const std::string extension = PartExtension(part);
    // A part whose probe returns anything but 0 is skipped without failing the job.
    if (fieldkit::ProbeFile(JobFile(extension)) != 0)
      continue;
    if (!platform::CopyWholeFile(JobFile(extension), TempFile(extension)))
      return kStagingFailed;
  }
  return 0;
}

int StagedJob::SendLoneData(LinkMode mode) {
  switch (mode) {
    case LinkMode::kSerial:
      // On a serial link the data file is copied as it is; on TCP its lines are merged into send
      // blocks first.
      return platform::CopyWholeFile(JobFile(".dat"), TempFile(".dat")) ? 0 : kSendCopyFailed;
    case LinkMode::kTcp: {
      const auto lines = platform::ReadWholeFile(JobFile(".dat"));
      const auto blocks = lines ? MergeTextForSend(*lines) : std::nullopt;
      if (!blocks || !platform::WriteWholeFile(TempFile(".dat"), *blocks))
        return kStagingFailed;
      return 0;
    }
    default:
      // Job 40 needs a serial or TCP link; USB or no link fails staging.
      return kStagingFailed;
  }
}

int StagedJob::StageAfterReceive(LinkMode mode) {
  if (hasFileBase() && !tempBase_)
    return kStagingFailed;
  switch (code()) {
    case 20:
    case 21:
      return ReceiveDataSet();
    case 50:
    case 90:
    case 99:
      return ReceiveLoneData(mode);
    default:
      return 0;
  }
}

int StagedJob::ReceiveDataSet() {
  const auto headerText = platform::ReadWholeFile(TempFile(".fds"));
  if (!headerText)
    return kStagingFailed;
  const auto header = ReadHeaderLine(*headerText);
  if (!header)
    return kHeaderLineUnreadable;

  // The new set replaces the old one whole: its data files go into place
  // first and its header last; then the old parts it does not have go.
  Handover handover;
  // For example, a widths flag of 0 takes one part, while a flag with a part count of 3 reads
  // .dat, .002 and .003 when they are present.
  const int parts = header->widthsFlag == 0 ? 1 : header->partCount;
  // All 255 part names are walked so that any old part beyond the new set, such as ".004" after a
  // three-part set, is scheduled for removal.
  for (int part = 1; part <= kMaxPart; ++part) {
    const std::string extension = PartExtension(part);
    const auto content = part <= parts && platform::IsFile(TempFile(extension))
                             ? platform::ReadWholeFile(TempFile(extension))
                             : std::nullopt;
    // A single-file set must have received its ".dat".
    if (header->widthsFlag == 0 && part == 1 && !content)
      return kStagingFailed;
    if (content) {
      if (!handover.Add(JobFile(extension), *content))
        return kStagingFailed;
    } else {
      // A part the new set lacks is removed on commit. This includes a part within the part count
      // whose temporary file is missing.
      handover.Remove(JobFile(extension));
    }
  }
  // The header is added last so that it goes into place after its data files.
  if (!handover.Add(JobFile(".fds"), *headerText))
    return kStagingFailed;
  return Prepared(std::move(handover), kStagingFailed);
}

int StagedJob::ReceiveLoneData(LinkMode mode) {
  const auto received = platform::ReadWholeFile(TempFile(".dat"));
  Handover handover;
  // Job 50 depends on the link: serial takes the received file as it is, while TCP first splits
  // the received text into lines.
  if (code() == 50) {
    switch (mode) {
      case LinkMode::kSerial:
        if (!received || !handover.Add(JobFile(".dat"), *received))
          return kReceivedCopyFailed;
        return Prepared(std::move(handover), kReceivedCopyFailed);
      case LinkMode::kTcp: {
        const auto lines = received ? SplitReceivedText(*received) : std::nullopt;
        if (!lines || !handover.Add(JobFile(".dat"), *lines))
          return kStagingFailed;
        return Prepared(std::move(handover), kStagingFailed);
      }
      default:
        return kStagingFailed;
    }
  }
  // Jobs 90 and 99 join the received lines beside the temporary files (the
  // joined copy is not used further) and hand the file over as received.
  if (!received || !platform::WriteWholeFile(TempFile(".tmp"), JoinLines(*received)))
    return kStagingFailed;
  if (!handover.Add(JobFile(".dat"), *received))
    return kStagingFailed;
  return Prepared(std::move(handover), kStagingFailed);
}

int StagedJob::Prepared(Handover handover, int failure) {
  handover_ = std::move(handover);
  // The failure code is kept so that HandOver can report the job's own code if the commit fails
  // later.
  handoverFailure_ = failure;
  return 0;
}

int StagedJob::HandOver() {
  // A job that prepared nothing hands over successfully.
  if (!handover_)
    return 0;
  const bool committed = handover_->Commit();
  // The handover is dropped after one attempt, so a second HandOver returns 0.
  handover_.reset();
  return committed ? 0 : handoverFailure_;
}

void StagedJob::DeleteTempFiles() {
  handover_.reset();  // what was prepared but not handed over
  if (!tempBase_)
    return;
  const fs::path folder = tempBase_->path.parent_path();
  const std::string base = tempBase_->path.filename().string();
  std::error_code ec;
  std::vector<fs::path> doomed;
  // Names are collected first and removed afterwards, so the folder is not changed while it is
  // being iterated.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // A match is the base name itself or "<base>.<anything>", ignoring ASCII case. For example,
    // base "N920J0010" matches "n920j0010.DAT" but not "N920J00100.dat".
    const bool matches =
        platform::EqualsIgnoringAsciiCase(name, base) ||
        (name.size() > base.size() && name[base.size()] == '.' &&
         platform::EqualsIgnoringAsciiCase(std::string_view(name).substr(0, base.size()), base));
    std::error_code statusError;
    // The reserved base file itself and any directories are kept; the destructor removes the base
    // file.
    if (matches && !it->is_directory(statusError) && it->path() != tempBase_->path)
      doomed.push_back(it->path());
  }
  // Each removal reuses ec and ignores it, so one failure does not stop the rest.
  for (const fs::path& path : doomed)
    fs::remove(path, ec);
}

}  // namespace communicator
