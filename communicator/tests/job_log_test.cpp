// The job logs: line format, the caller's log, rotation at 1000 lines and the
// failures that end a run with 6.
#include <gtest/gtest.h>

#include "communicator/job_log.h"
#include "platform/named_mutex.h"
#include "platform/testing/entries_in_the_way.h"
#include "platform/testing/scoped_deadline.h"
#include "platform/testing/temp_dir.h"

namespace communicator_testing {
namespace {

using communicator::FormatLogLine;
using communicator::JobLog;
using testing_support::TempDir;

class LogTest : public testing::Test {
 protected:
  LogTest() { dir_.MakeFolder("Log"); }
  TempDir dir_;
  std::unique_ptr<platform::NamedMutex> lock_ = platform::NamedMutex::Open("communicator_log_test");
  JobLog log_{dir_ / "Log/", lock_.get()};
};

TEST(LogLine, HasTheDateMinuteResultPeerAndJob) {
  std::tm time{};
  time.tm_year = 2024 - 1900;
  time.tm_mon = 2;
  time.tm_mday = 5;
  time.tm_hour = 9;
  time.tm_min = 7;
  time.tm_sec = 59;
  EXPECT_EQ(FormatLogLine(0, "", "/20-00/C1/", time), "2024-03-05,09:07,00,,/20-00/C1/\r\n");
  EXPECT_EQ(FormatLogLine(36, "000012", "/10-00/", time), "2024-03-05,09:07,36,000012,/10-00/\r\n");
  EXPECT_EQ(FormatLogLine(-1, "192.168.0.9", "/0-00/", time),
            "2024-03-05,09:07,-1,192.168.0.9,/0-00/\r\n");
}

TEST_F(LogTest, WritesBothLogsWhenTheLineNamesACallerLog) {
  const std::string caller = (dir_ / "TEMP-PORVENT.LOG").string();
  log_.SetCallerLog(caller);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(log_.LogJob(0, "", "/30-00/"), 0);
  const std::string own = dir_.Read("Log/pw.log");
  EXPECT_EQ(own, dir_.Read("TEMP-PORVENT.LOG"));
  EXPECT_EQ(std::count(own.begin(), own.end(), '\n'), 3);

  log_.SetCallerLog("");
  EXPECT_EQ(log_.LogJob(0, "", "/31-00/"), 0);
  EXPECT_EQ(dir_.Read("TEMP-PORVENT.LOG"), own);
}

TEST_F(LogTest, MovesAFullLogAsideBeforeTheNextLine) {
  std::string lines;
  for (int i = 0; i < 999; ++i)
    lines += "2024-01-01,00:00,00,,/30-00/\r\n";
  dir_.Write("Log/pw.log", lines);
  dir_.Write("Log/old_pw.log", "previous generation\r\n");
  EXPECT_EQ(log_.LogJob(0, "", "/first/"), 0);
  const std::string full = dir_.Read("Log/pw.log");
  EXPECT_EQ(std::count(full.begin(), full.end(), '\n'), 1000);
  EXPECT_EQ(log_.LogJob(0, "", "/second/"), 0);
  EXPECT_EQ(dir_.Read("Log/old_pw.log"), full);
  const std::string fresh = dir_.Read("Log/pw.log");
  EXPECT_EQ(std::count(fresh.begin(), fresh.end(), '\n'), 1);
  EXPECT_NE(fresh.find(",00,,/second/\r\n"), std::string::npos);
}

TEST_F(LogTest, FailsWith6WhenALineCannotBeWritten) {
  log_.SetCallerLog((dir_ / "missing/PORVENT.LOG").string());
  EXPECT_EQ(log_.LogJob(0, "", "/30-00/"), communicator::kLogFailed);
  EXPECT_TRUE(dir_.Exists("Log/pw.log"));  // the own log came first

  JobLog noFolder(dir_ / "NoLog/", lock_.get());
  noFolder.SetCallerLog((dir_ / "caller.log").string());
  EXPECT_EQ(noFolder.LogJob(0, "", "/30-00/"), communicator::kLogFailed);
  EXPECT_FALSE(dir_.Exists("caller.log"));  // not tried after the own log failed

  JobLog noLock(dir_ / "Log/", nullptr);
  EXPECT_EQ(noLock.LogJob(0, "", "/30-00/"), communicator::kLogFailed);
}

// What stands at pw.log's name and is no file (a named pipe, which a plain
// open for counting its lines would wait on for ever) fails the line at once
// with 6, under the lock every communicator shares, and stays.
TEST_F(LogTest, AnEntryThatIsNoFileAtTheOwnLogsNameFailsWith6AtOnce) {
  for (const testing_support::EntryInTheWay& kind : testing_support::EntriesInTheWay()) {
    SCOPED_TRACE(kind.name);
    const std::filesystem::path own = dir_ / "Log/pw.log";
    std::filesystem::remove_all(own);
    if (!kind.make(own))
      continue;
    {
      const testing_support::ScopedDeadline deadline("a job logged at " + std::string(kind.name));
      EXPECT_EQ(log_.LogJob(0, "", "/30-00/"), communicator::kLogFailed);
    }
    EXPECT_TRUE(testing_support::IsStillInTheWay(own, kind));
    EXPECT_FALSE(dir_.Exists("Log/old_pw.log"));
  }
}

// Lines are counted as they always were: a piece of at most 511 bytes, or
// up to a line end, is one; so is a last line without its end.
TEST_F(LogTest, CountsLinesLongerThanAPieceAsSeveral) {
  std::string lines;
  for (int i = 0; i < 997; ++i)
    lines += "2024-01-01,00:00,00,,/30-00/\r\n";
  lines += std::string(600, 'x') + "\r\n";  // two pieces
  dir_.Write("Log/pw.log", lines + "no line end");
  EXPECT_EQ(log_.LogJob(0, "", "/next/"), 0);
  EXPECT_EQ(dir_.Read("Log/old_pw.log"), lines + "no line end");
  dir_.Write("Log/pw.log", lines);
  std::filesystem::remove(dir_ / "Log/old_pw.log");
  EXPECT_EQ(log_.LogJob(0, "", "/next/"), 0);
  EXPECT_FALSE(dir_.Exists("Log/old_pw.log"));
}

TEST_F(LogTest, FindsTheCallersLogRelativeToTheCurrentFolder) {
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir_.path());
  log_.SetCallerLog("TEMP\\PORVENT.LOG");
  dir_.MakeFolder("TEMP");
  EXPECT_EQ(log_.LogJob(0, "", "/30-00/"), 0);
  std::filesystem::current_path(previous);
  EXPECT_TRUE(dir_.Exists("TEMP/PORVENT.LOG"));
}

}  // namespace
}  // namespace communicator_testing
