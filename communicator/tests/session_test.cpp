// A whole run of the command session on the worker thread against the
// scripted library: opening from the connection line, the jobs and their log
// lines, failures, cancelling, and the result.
#include <gtest/gtest.h>

#include <regex>

#include "communicator/result_codes.h"
#include "communicator/tests/session_fixture.h"
#include "platform/files.h"

namespace communicator_testing {
namespace {

using communicator::LinkMode;

// Writes what a receive job gets from the register into the job's files.
int32_t WriteReceivedSet(const JobCall& call, const std::string& header, const std::string& data) {
  // This returns 0 like a successful job once the header and data files are written to the paths
  // the link gave the library.
  platform::WriteWholeFile(call.headerPath, header);
  platform::WriteWholeFile(call.dataPath, data);
  return 0;
}

// The fields of a log line after its date and time.
std::string WithoutTime(const std::string& line) {
  // The stamp is a date, a comma, hours and minutes, and a comma. Any line without it is reported,
  // and the line is then compared as it is.
  static const std::regex kStamp(R"(^\d{4}-\d{2}-\d{2},\d{2}:\d{2},)");
  EXPECT_TRUE(std::regex_search(line, kStamp)) << line;
  return std::regex_replace(line, kStamp, "");
}

std::vector<std::string> WithoutTimes(const std::vector<std::string>& lines) {
  std::vector<std::string> fields;
  for (const auto& line : lines)
    fields.push_back(WithoutTime(line));
  return fields;
}

TEST(Session, ReceivesDataSetsAndHandsThemOverAfterTheLastJob) {
  SessionFixture fixture;
  fixture.dir().MakeFolder("DATA");
  const std::string callerLog = (fixture.dir() / "PORVENT.LOG").string();
  fixture.library().job = [&fixture](const JobCall& call) {
    // Nothing reaches the job lines' paths while jobs still run.
    EXPECT_FALSE(fixture.dir().Exists("DATA/PLU.fds"));
    // In "/21-00/C1/", index 8 is '1', so each job's data ends in its own digit: AB1, AB2, AB3.
    const char part = call.command[8];
    return WriteReceivedSet(call, std::string("0100006400000001010A0E"), std::string("AB") + part);
  };
  // A job line is a command, a semicolon, then a folder and base name joined with a backslash.
  const std::string data = (fixture.dir() / "DATA").string();
  ASSERT_EQ(
      fixture.Load("USB,N920J001," + callerLog + "\r\n/21-00/C1/;" + data + "\\PLU\r\n/21-00/C2/;" +
                   data + "\\DEPT\r\n/20-00/C3/;" + data + "\\TAX\r\n"),
      0);
  EXPECT_EQ(fixture.Run(), communicator::kResultSuccess);

  EXPECT_EQ(fixture.library().Calls(),
            (std::vector<std::string>{"Initialize", "OpenUsb N920J001", "WriteRead /21-00/C1/",
                                      "WriteRead /21-00/C2/", "WriteRead /20-00/C3/", "Close"}));
  EXPECT_EQ(fixture.dir().Read("DATA/PLU.dat"), "AB1");
  EXPECT_EQ(fixture.dir().Read("DATA/DEPT.dat"), "AB2");
  EXPECT_EQ(fixture.dir().Read("DATA/TAX.dat"), "AB3");
  EXPECT_EQ(fixture.dir().Read("DATA/TAX.fds"), "0100006400000001010A0E");
  // Each log line holds the result, the peer (empty on USB) and the command. The caller's log
  // named on the connection line gets the same lines.
  const std::vector<std::string> logged = {"00,,/21-00/C1/", "00,,/21-00/C2/", "00,,/20-00/C3/"};
  EXPECT_EQ(WithoutTimes(fixture.OwnLogLines()), logged);
  EXPECT_EQ(WithoutTimes(CrLfLines(fixture.dir().Read("PORVENT.LOG"))), logged);
  // Only the reserved base files stay until the jobs go.
  EXPECT_EQ(fixture.TempEntries(), (std::vector<std::string>{"DEPT0", "PLU0", "TAX0"}));
  // Clear removes the base files that stayed behind after the run.
  fixture.session().Clear();
  EXPECT_TRUE(fixture.TempEntries().empty());
  // The worker reports the USB peer once and then the final result, 151.
  EXPECT_EQ(fixture.observer().Reports(), (std::vector<std::string>{"peer 2 ", "done 151"}));
}

TEST(Session, OpensEachLinkKindFromItsLine) {
  struct Case {
    const char* line;
    const char* open;
    const char* peer;
  };
  // These rows cover the accepted connection-line forms. Text after "RS" is ignored. Four bare
  // numbers mean serial, and two bare addresses mean network. A trailing comma is allowed. The
  // extra number in "RSxyz,12,3,4,0," is still accepted.
  const Case cases[] = {
      {"RS,12,3,0,1", "OpenRs", "000012"},
      {"RSxyz,12,3,4,0,", "OpenRs", "000012"},
      {"7,1,2,0", "OpenRs", "000007"},
      {"NWK,10.0.0.5,192.168.0.9", "OpenNwk", "192.168.0.9"},
      {"10.0.0.5,192.168.0.9,", "OpenNwk", "192.168.0.9"},
      {"USB,N920J001,", "OpenUsb N920J001", ""},
  };
  for (const Case& c : cases) {
    SessionFixture fixture;
    ASSERT_EQ(fixture.Load(std::string(c.line) + "\r\n/30-00/\r\n"), 0) << c.line;
    EXPECT_EQ(fixture.Run(), communicator::kResultSuccess) << c.line;
    // Index 1 is the open, since Initialize always comes first.
    EXPECT_EQ(fixture.library().Calls()[1], c.open) << c.line;
    EXPECT_EQ(WithoutTimes(fixture.OwnLogLines()),
              (std::vector<std::string>{std::string("00,") + c.peer + ",/30-00/"}))
        << c.line;
    // Without a log named on the line, no caller log is created.
    EXPECT_FALSE(fixture.dir().Exists("PORVENT.LOG"));
  }
  SessionFixture serial;
  ASSERT_EQ(serial.Load("RS,12,3,0,1\r\n/30-00/\r\n"), 0);
  serial.Run();
  EXPECT_EQ(serial.library().rs.baudIndex, 4);  // rate code 0 is 38400 baud
  SessionFixture slow;
  ASSERT_EQ(slow.Load("RS,12,3,4,0\r\n/30-00/\r\n"), 0);
  slow.Run();
  EXPECT_EQ(slow.library().rs.baudIndex, 0);
  EXPECT_EQ(slow.observer().Reports()[0], "peer 0 000012");
  SessionFixture tcp;
  ASSERT_EQ(tcp.Load("10.0.0.5,192.168.0.9\r\n/30-00/\r\n"), 0);
  tcp.Run();
  // In the bare two-address form, the first address is the PC and the second the register; with no
  // settings the port is 49152.
  EXPECT_EQ(tcp.library().nwkPc, "010.000.000.005");
  EXPECT_EQ(tcp.library().nwkRegister, "192.168.000.009");
  EXPECT_EQ(tcp.library().nwkPort, 49152);
}

TEST(Session, EndsBeforeAnyJobWhenTheLinkDoesNotOpen) {
  struct Case {
    const char* line;
    int32_t openResult;
    int expected;
    bool opened;
  };
  // Lines that fail to parse end with 180 before any open. Open failures are mapped:
  // PW_ERR_USB_OPEN gives 85 and PW_ERR_NO_LINK gives 35.
  const Case cases[] = {
      {"RS,12,3,0", 0, 180, false},   // three numbers
      {"RS,0,3,0,1", 0, 180, false},  // terminal 0
      {"NWK,10.0.0.5,1.2.3", 0, 180, false},
      {"USB,", 0, 180, false},  // no device
      {"USB,N920J001", PW_ERR_USB_OPEN, 85, true},
      {"NWK,1.2.3.4,5.6.7.8", PW_ERR_NO_LINK, 35, true},
  };
  for (const Case& c : cases) {
    SessionFixture fixture;
    fixture.library().openResult = c.openResult;
    ASSERT_EQ(fixture.Load(std::string(c.line) + "\r\n/30-00/\r\n"), 0) << c.line;
    EXPECT_EQ(fixture.Run(), c.expected) << c.line;
    const auto calls = fixture.library().Calls();
    // Only Initialize, plus the open when it was tried, reach the library, and no Close follows.
    EXPECT_EQ(calls.size(), c.opened ? 2u : 1u) << c.line;  // never closed, no job
    EXPECT_TRUE(fixture.OwnLogLines().empty()) << c.line;
  }
}

TEST(Session, StopsAtTheFirstFailingJob) {
  SessionFixture fixture;
  fixture.dir().MakeFolder("DATA");
  fixture.dir().Write("DATA/PLU.fds", "old");
  int jobs = 0;
  fixture.library().job = [&jobs](const JobCall& call) -> int32_t {
    // The second job fails with PW_ERR_USB_ABORT, which the session reports as 89. The third job
    // never runs.
    if (++jobs == 2)
      return PW_ERR_USB_ABORT;
    return WriteReceivedSet(call, "0100006400000001010A0E", "AB");
  };
  const std::string data = (fixture.dir() / "DATA").string();
  ASSERT_EQ(fixture.Load("USB,N920J001\r\n/21-00/C1/;" + data + "\\PLU\r\n/21-00/C2/;" + data +
                         "\\DEPT\r\n/20-00/C3/;" + data + "\\TAX\r\n"),
            0);
  EXPECT_EQ(fixture.Run(), 89);
  EXPECT_EQ(fixture.library().Calls(),
            (std::vector<std::string>{"Initialize", "OpenUsb N920J001", "WriteRead /21-00/C1/",
                                      "WriteRead /21-00/C2/", "Close"}));
  EXPECT_EQ(WithoutTimes(fixture.OwnLogLines()),
            (std::vector<std::string>{"00,,/21-00/C1/", "89,,/21-00/C2/"}));
  // Nothing received reaches the job lines' paths, and no temporary file stays.
  EXPECT_EQ(fixture.dir().Read("DATA/PLU.fds"), "old");
  EXPECT_FALSE(fixture.dir().Exists("DATA/PLU.dat"));
  EXPECT_EQ(fixture.TempEntries(), (std::vector<std::string>{"DEPT0", "PLU0", "TAX0"}));
}

TEST(Session, LogsTheJobsOwnResult) {
  struct Case {
    const char* job;
    int expected;
    const char* logged;
  };
  // "/0-00/" is logged as -1 and ends the run with 180. "/12-00/" has no form, so the link returns
  // 1, which is logged as "01" and becomes the run's result.
  const Case cases[] = {{"/0-00/", 180, "-1,,/0-00/"}, {"/12-00/", 1, "01,,/12-00/"}};
  for (const Case& c : cases) {
    SessionFixture fixture;
    ASSERT_EQ(fixture.Load(std::string("USB,N920J001\r\n") + c.job + "\r\n"), 0);
    EXPECT_EQ(fixture.Run(), c.expected);
    EXPECT_EQ(WithoutTimes(fixture.OwnLogLines()), (std::vector<std::string>{c.logged}));
  }
}

TEST(Session, EndsWith6WhenALogCannotBeWritten) {
  // The caller's log in a folder that does not exist: the first job is done
  // and logged in pw.log, then the run stops.
  SessionFixture fixture;
  fixture.library().job = [](const JobCall& call) {
    return WriteReceivedSet(call, "0100006400000001010A0E", "AB");
  };
  ASSERT_EQ(fixture.Load("USB,N920J001," + (fixture.dir() / "gone/PORVENT.LOG").string() +
                         "\r\n/21-00/C1/;" + (fixture.dir() / "PLU").string() + "\r\n/20-00/C2/;" +
                         (fixture.dir() / "DEPT").string() + "\r\n"),
            0);
  // The first job succeeded, but its received files are not moved to PLU because the run ended
  // with the log failure.
  EXPECT_EQ(fixture.Run(), communicator::kLogFailed);
  EXPECT_EQ(fixture.library().Calls().back(), "Close");
  EXPECT_EQ(fixture.library().Jobs().size(), 1u);
  EXPECT_EQ(fixture.OwnLogLines().size(), 1u);
  EXPECT_FALSE(fixture.dir().Exists("PLU.dat"));

  // Without the Log folder the job's own failure code wins over the log's.
  SessionFixture noLog;
  // With Log gone, pw.log cannot be written. The first job's PW_ERR_USB_READ still decides the
  // result, 87.
  std::filesystem::remove(noLog.dir() / "Communicator/Log");
  noLog.library().job = [](const JobCall&) -> int32_t { return PW_ERR_USB_READ; };
  ASSERT_EQ(noLog.Load("USB,N920J001\r\n/30-00/\r\n/31-00/\r\n"), 0);
  EXPECT_EQ(noLog.Run(), 87);
}

TEST(Session, CancelDuringAJobEndsWith113) {
  SessionFixture fixture;
  communicator::CommandSession* session = &fixture.session();
  // The job presses cancel from inside the library call and answers as a cancelled library would.
  fixture.library().job = [session](const JobCall&) -> int32_t {
    session->Cancel();  // pressed while the library waits
    return PW_ERR_CANCELLED;
  };
  ASSERT_EQ(fixture.Load("USB,N920J001\r\n/21-00/C1/;" + (fixture.dir() / "PLU").string() +
                         "\r\n/20-00/C2/;" + (fixture.dir() / "DEPT").string() + "\r\n"),
            0);
  EXPECT_EQ(fixture.Run(), communicator::kResultCancelled);
  // The cancelled job is logged with 36, the run ends with 113, and the link is still closed.
  EXPECT_EQ(WithoutTimes(fixture.OwnLogLines()), (std::vector<std::string>{"36,,/21-00/C1/"}));
  EXPECT_EQ(fixture.library().Calls().back(), "Close");
  EXPECT_FALSE(fixture.dir().Exists("PLU.fds"));
}

TEST(Session, CancelBeforeTheLinkIsOpenIsNotLost) {
  // The library's open clears its cancel request; the session still ends the
  // run as soon as the open returns, before any job.
  SessionFixture fixture;
  communicator::CommandSession* session = &fixture.session();
  // Cancel runs inside the open, so "Cancel 1" is recorded and then cleared by the open. Only the
  // session's own memory of the cancel stops the jobs.
  fixture.library().duringOpen = [session] { session->Cancel(); };
  ASSERT_EQ(fixture.Load("USB,N920J001\r\n/21-00/C1/;PLU\r\n/20-00/C2/;DEPT\r\n"), 0);
  EXPECT_EQ(fixture.Run(), communicator::kResultCancelled);
  EXPECT_EQ(fixture.library().Calls(),
            (std::vector<std::string>{"Initialize", "OpenUsb N920J001", "Cancel 1", "Close"}));
  EXPECT_TRUE(fixture.OwnLogLines().empty());
  // Base files are staged at load, so they exist even though no job ran.
  EXPECT_EQ(fixture.TempEntries(), (std::vector<std::string>{"DEPT0", "PLU0"}));

  // Pressed while the files were staged: the link is not even opened, since
  // an open may wait long for a register that is not there.
  SessionFixture early;
  ASSERT_EQ(early.Load("USB,N920J001\r\n/30-00/\r\n"), 0);
  // WorkerMain runs on this thread, without Start. The cancel made before it keeps the link from
  // being opened at all.
  early.session().Cancel();
  EXPECT_EQ(early.session().WorkerMain(), communicator::kResultCancelled);
  EXPECT_EQ(early.library().Calls(), (std::vector<std::string>{"Initialize", "Cancel 1"}));
}

class SessionWithoutThreads : public communicator::CommandSession {
 public:
  using CommandSession::CommandSession;

 protected:
  // Returning false acts like a thread that could not be created.
  bool LaunchWorker(std::function<void()>) override { return false; }
};

TEST(Session, AWorkerThatCannotStartEndsTheRunWith55) {
  testing_support::TempDir dir;
  auto state = std::make_shared<LibraryState>();
  SessionWithoutThreads session(dir / "", std::make_unique<ScriptedLibrary>(state), nullptr);
  ASSERT_EQ(session.LoadCommandFile(dir.Write("c.cmd", "USB,N920J001\r\n/30-00/\r\n")), 0);
  RecordingObserver observer;
  // Start fails with -1, yet the observer still receives the done report with 55.
  EXPECT_EQ(session.Start(&observer), -1);
  EXPECT_EQ(session.GetLastResult(), communicator::kResultWorkerNotStarted);
  EXPECT_EQ(observer.Reports(), (std::vector<std::string>{"done 55"}));
}

TEST(Session, ReadsTheLinkTimingsFromItsSettings) {
  SessionFixture fixture;
  // Only the [Communication environment] section is read: the [Other] DatTimeout is ignored and
  // 10000 stays. The -4 retry count is not kept; it reads back as 160. A port of 0 is kept.
  const auto ini =
      fixture.dir().Write("Communicator/porvent.ini",
                          "[Communication environment]\r\nRcvTimeoutNWK=500\r\nRetryCountNWK=-4\r\n"
                          "NwkPortNo=0\r\nfdstimeout=77\r\n[Other]\r\nDatTimeout=1\r\n");
  fixture.session().ReadSettings(ini);
  auto& link = fixture.session().link();
  EXPECT_EQ(link.parameter(communicator::LinkParameter::kRcvTimeoutNwk), 500);
  EXPECT_EQ(link.parameter(communicator::LinkParameter::kRetryCountNwk), 160);
  EXPECT_EQ(link.parameter(communicator::LinkParameter::kNwkPortNo), 0);
  EXPECT_EQ(link.parameter(communicator::LinkParameter::kFdsTimeout), 77);
  EXPECT_EQ(link.parameter(communicator::LinkParameter::kDatTimeout), 10000);
  // A missing settings file leaves the values read before unchanged.
  fixture.session().ReadSettings(fixture.dir() / "missing.ini");
  EXPECT_EQ(link.parameter(communicator::LinkParameter::kRcvTimeoutNwk), 500);
}

}  // namespace
}  // namespace communicator_testing
