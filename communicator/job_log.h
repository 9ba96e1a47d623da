#pragma once
// One line per executed job in the communicator's own log "<Log folder>pw.log"
// and, when the connection line names one, in the caller's log:
//   "YYYY-MM-DD,hh:mm,<result>,<peer>,<job jobSpec text>" CR LF
// with the job's own result ("00" for success). pw.log holds at most 1000
// lines: the append that finds 1000 moves them to old_pw.log first. Every
// append happens under the log lock, which other communicator processes share,
// and never waits: what is no file at a log's name (a named pipe) fails the
// line at once (platform::OpenFile).

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/named_mutex.h"

namespace communicator {

// The base of the lock's name (platform::InstanceMutexName makes it one for
// every user of the machine).
inline constexpr char kLogLockBase[] = "PCTOOL_QRM910J";
inline constexpr int kLogFailed = 6;
inline constexpr int kOwnLogMaxLines = 1000;

std::string FormatLogLine(int result, std::string_view peer, std::string_view jobSpec,
                          const std::tm& localTime);

class JobLog {
 public:
  // lock may be null (it could not be made): every log step then fails.
  JobLog(std::filesystem::path logFolder, platform::NamedMutex* lock);

  // The caller's log named by the connection line (code page 932, relative to
  // the current folder); empty for none.
  void SetCallerLog(std::string path) { callerLog_ = std::move(path); }
  const std::string& callerLog() const { return callerLog_; }

  // 0, or 6 when the line could not be written to every log it is meant for.
  int LogJob(int result, std::string_view peer, std::string_view jobSpec);

  // 0 or -1; the lock must be held.
  int AppendOwnLog(std::string_view line);
  int AppendCallerLog(std::string_view line);

 private:
  std::filesystem::path logFolder_;
  platform::NamedMutex* lock_;
  std::string callerLog_;
};

}  // namespace communicator
