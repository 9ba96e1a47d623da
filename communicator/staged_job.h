#pragma once
// The job object the command session creates for every job line. The library
// never touches the files a job line names: before the link opens, the files
// to send are copied to a temporary base; the library sends from or receives
// into the temporary files; after every job of the run has succeeded, the
// received files are prepared beside the job line's paths for every job, and
// only when all are ready handed over; the temporary files (and files
// prepared but not handed over) go at the end of every run, the base file
// with the job.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "communicator/command_job.h"
#include "communicator/handover.h"
#include "communicator/register_link.h"
#include "communicator/temp_names.h"

namespace communicator {

// Results of staging.
inline constexpr int kHeaderLineUnreadable = 3;
inline constexpr int kReceivedCopyFailed = 4;  // job 50 on a serial link
inline constexpr int kSendCopyFailed = 5;      // job 40 on a serial link
inline constexpr int kStagingFailed = 12;

class StagedJob : public CommandJob {
 public:
  explicit StagedJob(std::vector<std::filesystem::path> tempFolders);
  ~StagedJob() override;

  // Reads the job line and reserves the temporary base of a job with a file
  // base. A second parse is refused. A base that no temporary folder takes
  // fails the job's staging, not the parse.
  int Parse(std::string_view line) override;

  // 0, or 3, 5 or 12 (see above); mode is the connection line's link.
  int StageBeforeSend(LinkMode mode);
  // 0, or 3, 4 or 12; prepares the received files beside the job line's
  // paths, changing none of them yet.
  int StageAfterReceive(LinkMode mode);
  // Puts the prepared files in place: 0, or the job's code (4 or 12).
  int HandOver();
  // Removes the temporary files but the base file itself, and the prepared
  // files not handed over.
  void DeleteTempFiles();

  const std::optional<TempBase>& tempBase() const { return tempBase_; }

 protected:
  std::string TransferBase() const override;

 private:
  std::filesystem::path TempFile(std::string_view extension) const;
  std::filesystem::path JobFile(std::string_view extension) const;
  int SendDataSet();
  int SendLoneData(LinkMode mode);
  int ReceiveDataSet();
  int ReceiveLoneData(LinkMode mode);
  // Keeps handover for HandOver, which fails with failure; 0.
  int Prepared(Handover handover, int failure);

  std::vector<std::filesystem::path> tempFolders_;
  std::optional<TempBase> tempBase_;
  bool parsed_ = false;
  std::optional<Handover> handover_;  // prepared by StageAfterReceive
  int handoverFailure_ = 0;           // HandOver's code when the renames fail
};

// ".dat" for part 1, ".002" to ".255" for the others.
std::string PartExtension(int part);

}  // namespace communicator
