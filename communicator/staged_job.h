#pragma once
// The job object the command session creates for every job line. The library
// never touches the files a job line names: before the link opens, the files
// to send are copied to a temporary base; the library sends from or receives
// into the temporary files; after every job of the run has succeeded, the
// received files are handed over to the job line's paths; the temporary files
// go at the end of every run, the base file with the job.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "communicator/command_job.h"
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
  // 0, or 3, 4 or 12; hands the received files over.
  int StageAfterReceive(LinkMode mode);
  // Removes the temporary files but the base file itself.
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

  std::vector<std::filesystem::path> tempFolders_;
  std::optional<TempBase> tempBase_;
  bool parsed_ = false;
};

// ".dat" for part 1, ".002" to ".255" for the others.
std::string PartExtension(int part);

}  // namespace communicator
