// The link fault matrix: each link (TCP on loopback, USB on a Unix socket
// node, serial on a pseudo-terminal) against the fake register, run through
// the command session with the real link library, where received data sets
// are handed over and temporary files live. A row is one fault of the
// register, or a cancel at one of the PC's waits; it states the run's result,
// and every row checks that the job line's data set is either the old one,
// whole, or (only after a successful receive) the new one, whole, and that no
// temporary file is left.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "communicator/command_session.h"
#include "communicator/portwire_library.h"
#include "communicator/result_codes.h"
#include "communicator/tests/session_fixture.h"
#include "platform/named_mutex.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "portwire/tests/fake/fake_register.h"
#include "portwire/tests/fake/unanswered_listener.h"

namespace communicator_testing {
namespace {
namespace fs = std::filesystem;

using fake_register::FakeRegister;
using fake_register::Transport;
using testing_support::ScopedEnv;

// The job line's data set before the run: two parts.
constexpr char kOldHeader[] = "0100006400000001020A0E";
// What the register sends: one part, with other records.
constexpr char kNewHeader[] = "0100003200000001010A0E";
const std::string kOldData = HexRecords(3, 1);
const std::string kOldPart2 = HexRecords(2, 2);
const std::string kNewData = HexRecords(100, 3);  // several blocks on every link

// How a row's run is made up.
enum class Form {
  kReceive,     // job 20 into DATA/PLU
  kSend,        // job 10 from DATA/PLU
  kReceiveTwo,  // job 21 into DATA/PLU, then job 20 into DATA/DEPT
};

// A cancel is pressed this long after the register reached its "signal"
// step: the PC is inside its wait by then.
constexpr std::chrono::milliseconds kIntoTheWait(100);
// Every wait of a cancel row lasts a minute (USB: its fixed 45 s); a cancel
// that were not seen would run far past this bound.
constexpr std::chrono::seconds kCancelBound(5);

struct Row {
  const char* name;
  Transport link;
  Form form;
  std::string script;   // the register's side
  int result;           // the run's result, as the result file carries it
  bool cancel = false;  // pressed once the register has reached its "signal" step
};

void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}

std::string LinkName(Transport link) {
  switch (link) {
    case Transport::kTcp:
      return "Tcp";
    case Transport::kUsb:
      return "Usb";
    case Transport::kSerial:
      return "Serial";
  }
  return {};
}

// The register's side up to where it sends the set of a receiving job.
std::string ReceiveHead(Transport link, const std::string& jobSpec = "/20-00/C1/") {
  switch (link) {
    case Transport::kTcp:
      return "expect 00 '" + jobSpec + "'\n";
    case Transport::kUsb:
      return "open\nexpect 00 '" + jobSpec + "'\n";
    case Transport::kSerial:
      return "open\nexpect 02 '" + jobSpec + "'\nanswer 06\nexpect 04\nanswer 05\n";
  }
  return {};
}

// The register's side up to where the PC of a sending job sends its set.
std::string SendHead(Transport link) {
  switch (link) {
    case Transport::kTcp:
      return "expect 00 '/10-00/'\nanswer 01\n";
    case Transport::kUsb:
      return "open\nexpect 00 '/10-00/'\nanswer 01\n";
    case Transport::kSerial:
      return "open\nexpect 02 '/10-00/'\nanswer 06\n";
  }
  return {};
}

// The register sends the new set's header and only its first blocks.
std::string NewSetCut(int blocks) {
  return "send-cut " + std::to_string(blocks) + " " + kNewHeader + " " + kNewData + "\n";
}

// A cancel at each of the PC's waits.
std::vector<Row> CancelRows() {
  using enum Transport;
  using enum Form;
  constexpr int kCancelled = communicator::kResultCancelled;
  return {
      // TCP: no unit tells the register; the link is closed.
      {"TheHeader", kTcp, kReceive, ReceiveHead(kTcp) + "signal\n", kCancelled, true},
      {"ADataBlock", kTcp, kReceive, ReceiveHead(kTcp) + NewSetCut(1) + "signal\n", kCancelled,
       true},
      {"TheCommandsAnswer", kTcp, kSend, "expect 00 '/10-00/'\nsignal\n", kCancelled, true},
      {"TheFilesAnswer", kTcp, kSend, SendHead(kTcp) + "expect 03\nexpect 44\nsignal\n", kCancelled,
       true},
      // USB: the abort packet tells the register, once the job has begun.
      {"TheOpeningAnswer", kUsb, kReceive, "expect 0F\nsignal\n", kCancelled, true},
      {"TheHeader", kUsb, kReceive, ReceiveHead(kUsb) + "signal\nexpect 82\n", kCancelled, true},
      {"ADataBlock", kUsb, kReceive,
       ReceiveHead(kUsb) + NewSetCut(1) + "expect 01\nsignal\nexpect 82\n", kCancelled, true},
      {"TheCommandsAnswer", kUsb, kSend, "open\nexpect 00 '/10-00/'\nsignal\nexpect 82\n",
       kCancelled, true},
      {"ABlocksAnswer", kUsb, kSend,
       SendHead(kUsb) + "expect 03\nanswer 01\nexpect 44\nsignal\nexpect 82\n", kCancelled, true},
      // Serial: EOT tells the register.
      {"ThePollsAnswer", kSerial, kReceive, "open -\nsignal\nexpect 04\n", kCancelled, true},
      {"TheCommandsAnswer", kSerial, kSend, "open\nexpect 02 '/10-00/'\nsignal\nexpect 04\n",
       kCancelled, true},
      {"TheRegistersEnq", kSerial, kReceive,
       "open\nexpect 02 '/20-00/C1/'\nanswer 06\nexpect 04\nsignal\nexpect 04\n", kCancelled, true},
      {"TheHeader", kSerial, kReceive, ReceiveHead(kSerial) + "expect 06\nsignal\nexpect 04\n",
       kCancelled, true},
      {"ADataBlock", kSerial, kReceive,
       ReceiveHead(kSerial) + NewSetCut(1) + "expect 06\nsignal\nexpect 04\n", kCancelled, true},
      {"ABlocksAnswer", kSerial, kSend, SendHead(kSerial) + "expect 02\nsignal\nexpect 04\n",
       kCancelled, true},
  };
}

std::vector<Row> AllRows() {
  return CancelRows();
}

// The library's code in the job's log line for the run's result.
std::string LoggedCode(int result) {
  if (result == communicator::kResultSuccess)
    return "00";
  if (result == communicator::kResultCancelled)
    return "36";
  return std::to_string(result);
}

class LinkFaultMatrix : public testing::TestWithParam<Row> {
 protected:
  void SetUp() override {
    dir_.MakeFolder("Communicator/Log");
    dir_.MakeFolder("Communicator/TMP");
    dir_.MakeFolder("DATA");
    dir_.MakeFolder("dev");
    dir_.Write("DATA/PLU.fds", kOldHeader);
    dir_.Write("DATA/PLU.dat", kOldData);
    dir_.Write("DATA/PLU.002", kOldPart2);
  }

  const Row& row() const { return GetParam(); }

  // The link's timings: long for a cancel row (the cancel, not a time-out,
  // must end it), short otherwise so that silence ends quickly.
  void WriteSettings(int port) {
    const std::string times =
        row().cancel ? "ResendInterval=60000\r\nRetryCount=3\r\nIdEnqResendInterval=60000\r\n"
                       "IdEnqRetryCount=3\r\nFdsTimeout=60000\r\nDatTimeout=60000\r\n"
                       "RcvTimeoutNWK=60000\r\nRetryCountNWK=160\r\nResendIntervalNWK=250\r\n"
                     : "ResendInterval=150\r\nRetryCount=1\r\nIdEnqResendInterval=150\r\n"
                       "IdEnqRetryCount=1\r\nFdsTimeout=300\r\nDatTimeout=300\r\n"
                       "RcvTimeoutNWK=300\r\nRetryCountNWK=20\r\nResendIntervalNWK=20\r\n";
    dir_.Write("Communicator/porvent.ini", "[Communication environment]\r\n" + times +
                                               "NwkPortNo=" + std::to_string(port) + "\r\n");
  }

  // Starts the fake register; the connection line that names it.
  std::string Serve() {
    auto script = fake_register::ParseScript(row().script);
    switch (row().link) {
      case Transport::kTcp:
        fake_ = FakeRegister::ServeTcp(std::move(script));
        WriteSettings(fake_->port());
        return "NWK,127.0.0.1,127.0.0.1";
      case Transport::kUsb:
        fake_ = FakeRegister::ServeUsb(std::move(script), dir_ / "dev/N920J001");
        WriteSettings(49152);
        return "USB,N920J001";
      case Transport::kSerial:
        fake_ = FakeRegister::ServeSerial(std::move(script));
        comPort_.emplace("QRM910_COM1", fake_->device());
        WriteSettings(49152);
        return "RS,12,1,0,1";
    }
    return {};
  }

  std::string JobLines() const {
    const std::string plu = (dir_ / "DATA/PLU").string();
    switch (row().form) {
      case Form::kReceive:
        return "/20-00/C1/;" + plu + "\r\n";
      case Form::kSend:
        return "/10-00/;" + plu + "\r\n";
      case Form::kReceiveTwo:
        return "/21-00/C1/;" + plu + "\r\n/20-00/C2/;" + (dir_ / "DATA/DEPT").string() + "\r\n";
    }
    return {};
  }

  // Runs the command file through a session on the real library, pressing
  // Cancel where the row says; the run's result.
  int Run(const std::string& connectionLine) {
    // The library reads its time scale when the session starts it.
    const ScopedEnv scale("QRM910_PW_TIMEOUT_SCALE", row().cancel ? "1" : "0.02");
    const auto lock = platform::NamedMutex::Open("link_fault_matrix");
    communicator::CommandSession session(dir_ / "Communicator/",
                                         communicator::MakePortwireLibrary(), lock.get());
    session.ReadSettings(dir_ / "Communicator/porvent.ini");
    const fs::path command = dir_.Write("TEMP/COMMAND1.CMD", connectionLine + "\r\n" + JobLines());
    EXPECT_EQ(session.LoadCommandFile(command), communicator::kLoadOk);
    RecordingObserver observer;
    EXPECT_EQ(session.Start(&observer), 0);
    if (row().cancel) {
      EXPECT_TRUE(fake_->WaitForSignal(std::chrono::seconds(20))) << "the register's signal";
      std::this_thread::sleep_for(kIntoTheWait);
      const auto pressed = std::chrono::steady_clock::now();
      session.Cancel();
      session.Wait();
      EXPECT_LT(std::chrono::steady_clock::now() - pressed, kCancelBound)
          << "the cancel waited for a time-out";
    }
    session.Wait();
    return session.GetLastResult();
  }

  // Nothing of the data set changed.
  void ExpectOldSet() const {
    EXPECT_EQ(dir_.Read("DATA/PLU.fds"), kOldHeader);
    EXPECT_EQ(dir_.Read("DATA/PLU.dat"), kOldData);
    EXPECT_EQ(dir_.Read("DATA/PLU.002"), kOldPart2);
    EXPECT_FALSE(dir_.Exists("DATA/DEPT.fds"));
    EXPECT_FALSE(dir_.Exists("DATA/DEPT.dat"));
  }

  // The new set whole, and nothing of the old one left.
  void ExpectNewSet() const {
    EXPECT_EQ(dir_.Read("DATA/PLU.fds"), kNewHeader);
    EXPECT_EQ(dir_.Read("DATA/PLU.dat"), kNewData);
    EXPECT_FALSE(dir_.Exists("DATA/PLU.002"));
  }

  std::vector<std::string> TempEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_ / "Communicator/TMP"))
      names.push_back(entry.path().filename().string());
    return names;
  }

  testing_support::TempDir dir_;
  ScopedEnv tmp_{"TMP", std::nullopt};
  ScopedEnv usbDir_{"QRM910_USB_DIR", (dir_ / "dev").string()};
  std::optional<ScopedEnv> comPort_;
  std::unique_ptr<FakeRegister> fake_;
};

TEST_P(LinkFaultMatrix, EndsWithItsResultAndHandsOverNothingHalf) {
  const std::string line = Serve();
  EXPECT_EQ(Run(line), row().result);
  EXPECT_EQ(fake_->Finish(), "") << "the register's side went otherwise than scripted";

  if (row().form != Form::kSend && row().result == communicator::kResultSuccess)
    ExpectNewSet();
  else
    ExpectOldSet();
  EXPECT_EQ(TempEntries(), std::vector<std::string>{}) << "temporary files left";
  const auto logged = CrLfLines(dir_.Read("Communicator/Log/pw.log"));
  ASSERT_FALSE(logged.empty());
  EXPECT_EQ(logged.back().substr(17, 3), LoggedCode(row().result) + ",") << logged.back();
}

INSTANTIATE_TEST_SUITE_P(Rows, LinkFaultMatrix, testing::ValuesIn(AllRows()),
                         [](const testing::TestParamInfo<Row>& info) {
                           return LinkName(info.param.link) +
                                  (info.param.cancel ? "CancelAt" : "") + info.param.name;
                         });

}  // namespace
}  // namespace communicator_testing
