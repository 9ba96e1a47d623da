#pragma once
// The engine of one run: the connection line and the jobs loaded from the
// command file, the link wrapper, and the worker thread that stages the jobs'
// files, opens the link, runs and logs the jobs, closes the link, hands the
// received files over, removes the temporary files and reports the result.

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "communicator/job_log.h"
#include "communicator/register_link.h"
#include "communicator/staged_job.h"

namespace communicator {

// Receives the worker's reports; each call carries its values, and both may
// come from the worker thread.
class SessionObserver {
 public:
  virtual ~SessionObserver() = default;
  // The link is about to open; peer is the register's identity (the terminal
  // number on a serial link, the register address on TCP/IP, empty on USB).
  virtual void ShowPeer(LinkMode mode, std::string peer) = 0;
  // The run has ended with this (mapped) result, which is stored already.
  virtual void SessionDone(int result) = 0;
};

// Results of loading a command file.
inline constexpr int kLoadOk = 0;
inline constexpr int kLoadBadContent = 1;  // a bad line, no connection line or no job
inline constexpr int kLoadUnreadable = 2;  // no path, cannot open, read error

class CommandSession {
 public:
  // communicatorDir ends with a separator; logLock may be null.
  CommandSession(std::filesystem::path communicatorDir, std::unique_ptr<PortwireLibrary> library,
                 platform::NamedMutex* logLock);
  virtual ~CommandSession();
  CommandSession(const CommandSession&) = delete;
  CommandSession& operator=(const CommandSession&) = delete;

  // The link timings from section "Communication environment"; a key that is
  // absent or negative leaves the built-in default.
  void ReadSettings(const std::filesystem::path& iniPath);

  int LoadCommandFile(const std::filesystem::path& path);
  // 0, or -1 for an empty line, a line without a comma, and text too long for
  // the line or its USB device name.
  int SetConnectionLine(std::string_view text);
  // 0 when the job line was parsed and appended, else -1.
  int AddJob(std::string_view text);
  // 0 when there is a connection line and at least one job.
  int CheckWork() const;
  // Empties the connection line and deletes every job with its base file.
  void Clear();

  // Starts the worker that reports to observer; 0, or -1 when it could not be
  // started, in which case the run has ended with 55 (stored and reported).
  int Start(SessionObserver* observer);
  // Asks the run to stop: a job in the library ends with 36 within a second;
  // a request made before the link is open ends the run without opening it,
  // or as soon as the open under way returns.
  void Cancel();
  // Waits for the worker to end.
  void Wait();
  int GetLastResult() const { return lastResult_; }

  // The worker's whole run; returns the mapped result.
  int WorkerMain();

  const std::string& connectionLine() const { return connectionLine_; }
  std::size_t jobCount() const { return jobs_.size(); }
  StagedJob& job(std::size_t index) { return *jobs_[index]; }
  RegisterLink& link() { return *link_; }

 protected:
  // Runs body on a new thread; false when the thread could not be started.
  virtual bool LaunchWorker(std::function<void()> body);

 private:
  int RunJobs();
  int Open(std::string_view line);
  int OpenRs(std::string_view text);
  int OpenNwk(std::string_view text);
  int OpenUsb(std::string_view text);
  int Close();
  int StageJobsBeforeSend();
  int StageJobsAfterReceive();
  void CleanupJobs();
  void ShowPeer(LinkMode mode);

  std::filesystem::path communicatorDir_;
  std::unique_ptr<RegisterLink> link_;
  std::vector<std::unique_ptr<StagedJob>> jobs_;
  std::string connectionLine_;
  std::string peerText_;
  JobLog log_;
  LinkMode lineMode_ = LinkMode::kNone;
  SessionObserver* observer_ = nullptr;
  std::atomic<int> lastResult_{0};
  std::atomic<bool> cancelRequested_{false};
  std::thread worker_;
};

}  // namespace communicator
