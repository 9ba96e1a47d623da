// The communicator program end to end: the real binary, started as the tools
// start it ("/p" and the absolute command-file path), against the fake
// register on each link. Every run is checked for its result file, its log
// lines, the files handed over and an empty temporary folder afterwards.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <thread>

#include "communicator/tests/session_fixture.h"
#include "platform/process.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "portwire/tests/fake/fake_register.h"

namespace communicator_testing {
namespace {
namespace fs = std::filesystem;

using fake_register::FakeRegister;
using fake_register::Transport;
using testing_support::ScopedEnv;

constexpr char kHeader[] = "0100006400000001010A0E";  // fields of 10 and 14 bytes, one part

// A program folder in a temporary folder: the communicator in Communicator/
// with its files and the link library beside it, as the suite stages them.
class ProgramFolder {
 public:
  ProgramFolder() {
    const fs::path staged(STAGED_COMMUNICATOR_DIR);
    fs::create_directories(communicator() / "msgdat");
    fs::create_directories(communicator() / "Log");
    fs::create_directories(communicator() / "TMP");
    fs::create_directories(root() / "dev");
    fs::create_directories(root() / "DATA");
    fs::create_directories(root() / "TEMP");
    Place(COMMUNICATOR_PROGRAM, communicator() / "communicator");
    Place(PORTWIRE_LIBRARY, root() / fs::path(PORTWIRE_LIBRARY).filename());
    fs::copy_file(staged / "msgdat/message.dat", communicator() / "msgdat/message.dat");
    WriteSettings(49152);
  }

  fs::path root() const { return dir_.path(); }
  fs::path communicator() const { return dir_ / "Communicator"; }
  const testing_support::TempDir& dir() const { return dir_; }

  // Short link timings so that a failing test ends quickly.
  void WriteSettings(int port) {
    dir_.Write("Communicator/porvent.ini",
               "[Communication environment]\r\nRcvTimeoutNWK=3000\r\nRetryCountNWK=20\r\n"
               "ResendIntervalNWK=20\r\nResendInterval=300\r\nRetryCount=2\r\n"
               "IdEnqResendInterval=300\r\nIdEnqRetryCount=2\r\nFdsTimeout=3000\r\n"
               "DatTimeout=3000\r\nNwkPortNo=" +
                   std::to_string(port) + "\r\n");
  }

  // Runs the communicator to its end; during(pid) runs while it runs.
  std::optional<int> Run(const std::vector<std::string>& arguments,
                         const std::function<void(pid_t)>& during = {}) {
    auto process =
        platform::ChildProcess::Start(communicator() / "communicator", arguments, root());
    if (!process)
      return std::nullopt;
    if (during)
      during(process->id());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!process->HasEnded()) {
      if (std::chrono::steady_clock::now() > deadline) {
        ::kill(process->id(), SIGKILL);
        process->Wait();
        ADD_FAILURE() << "the communicator did not end";
        return std::nullopt;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return process->ExitCode();
  }

  std::string CommandFile(const std::string& content) const {
    return dir_.Write("TEMP/COMMAND1.CMD", content).string();
  }
  std::string Read(std::string_view relative) const { return dir_.Read(relative); }
  bool Exists(std::string_view relative) const { return dir_.Exists(relative); }

  std::vector<std::string> TempEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(communicator() / "TMP"))
      names.push_back(entry.path().filename().string());
    return names;
  }

 private:
  static void Place(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_hard_link(from, to, ec);
    if (ec)
      fs::copy_file(from, to);
  }

  testing_support::TempDir dir_;
};

struct LogLine {
  std::string result;
  std::string peer;
  std::string jobSpec;
  bool operator==(const LogLine&) const = default;
};

void PrintTo(const LogLine& line, std::ostream* out) {
  *out << line.result << "," << line.peer << "," << line.jobSpec;
}

// The lines of a log, each checked for its form "YYYY-MM-DD,hh:mm,rr,peer,jobSpec" CR LF.
std::vector<LogLine> LogLines(const std::string& text) {
  static const std::regex kLine(
      R"(^(\d{4})-(\d{2})-(\d{2}),(\d{2}):(\d{2}),(-?\d{2}),([^,]*),(.*)$)");
  std::vector<LogLine> lines;
  for (const std::string& line : CrLfLines(text)) {
    std::smatch match;
    if (!std::regex_match(line, match, kLine)) {
      ADD_FAILURE() << "log line of the wrong form: " << line;
      continue;
    }
    lines.push_back({match[6], match[7], match[8]});
  }
  return lines;
}

class Program : public testing::TestWithParam<Transport> {
 protected:
  bool usb() const { return GetParam() == Transport::kUsb; }
  bool serial() const { return GetParam() == Transport::kSerial; }
  std::string Peer() const { return usb() ? "" : serial() ? "000012" : "127.0.0.1"; }

  // The register's side of a job in which it sends a data set. A job that
  // follows a 21 starts the link again (USB: opening request 1; serial: ENQ).
  std::string ReceiveJob(const std::string& jobSpec, const std::string& records) const {
    const std::string set = std::string("send-set ") + kHeader + " " + records + "\n";
    if (serial())
      return "open\nexpect 02 '" + jobSpec + "'\nanswer 06\nexpect 04\nanswer 05\n" + set;
    return std::string(usb() ? "open\n" : "") + "expect 00 '" + jobSpec + "'\n" + set;
  }
  // The register's side of a job in which the PC sends a data set: 11 then 10.
  std::string SendJob(int code) const {
    const std::string jobSpec = "/" + std::to_string(code) + "-00/";
    if (serial()) {
      // 11 ends with an answered EOT; the 10 after it needs no link start and
      // ends with a plain EOT.
      return std::string(code == 11 ? "open\n" : "") + "expect 02 '" + jobSpec +
             "'\nanswer 06\nreceive-set\n" +
             (code == 11 ? "expect 04\nanswer 06\n" : "expect 04\n");
    }
    return std::string(usb() ? "open\n" : "") + "expect 00 '" + jobSpec +
           "'\nanswer 01\nreceive-set\n";
  }
  // The end of a job that does not keep the link: the END packet (serial: none
  // after the register has sent).
  std::string End() const { return serial() ? "" : "expect 81\n"; }

  // Starts the fake register and returns the connection line that names it.
  std::string Serve(const std::string& script) {
    auto parsed = fake_register::ParseScript(script);
    switch (GetParam()) {
      case Transport::kUsb:
        fake_ = FakeRegister::ServeUsb(std::move(parsed), folder_.root() / "dev/N920J001");
        return "USB,N920J001," + CallerLog();
      case Transport::kTcp:
        fake_ = FakeRegister::ServeTcp(std::move(parsed));
        folder_.WriteSettings(fake_->port());
        return "NWK,127.0.0.1,127.0.0.1," + CallerLog();
      case Transport::kSerial:
        fake_ = FakeRegister::ServeSerial(std::move(parsed));
        comPort_.emplace("QRM910_COM1", fake_->device());
        return "RS,12,1,0,1," + CallerLog();  // a pseudo-terminal serves full duplex only
    }
    return {};
  }
  std::string CallerLog() const { return (folder_.root() / "TEMP/PORVENT.LOG").string(); }
  std::string Data(std::string_view name) const {
    return (folder_.root() / "DATA" / name).string();
  }

  std::optional<int> RunQuietly(const std::string& commandFile,
                                const std::function<void(pid_t)>& during = {}) {
    return folder_.Run({"/p", commandFile}, during);
  }
  std::string Finish() { return fake_ ? fake_->Finish() : ""; }

  ScopedEnv platform_{"QT_QPA_PLATFORM", "offscreen"};
  ScopedEnv scale_{"QRM910_PW_TIMEOUT_SCALE", "0.1"};
  ScopedEnv tmp_{"TMP", std::nullopt};
  ProgramFolder folder_;
  ScopedEnv usbDir_{"QRM910_USB_DIR", (folder_.root() / "dev").string()};
  std::optional<ScopedEnv> comPort_;
  std::unique_ptr<FakeRegister> fake_;
};

TEST_P(Program, ReceivesSeveralDataSets) {
  const std::string plu = HexRecords(3, 1);
  const std::string dept = HexRecords(50, 2);  // several blocks
  const std::string tax = HexRecords(1, 3);
  const std::string line = Serve(ReceiveJob("/21-00/C1/", plu) + ReceiveJob("/21-00/C2/", dept) +
                                 ReceiveJob("/20-00/C3/", tax) + End());
  const std::string command =
      folder_.CommandFile(line + "\r\n/21-00/C1/;" + Data("PLU") + "\r\n/21-00/C2/;" +
                          Data("DEPT") + "\r\n/20-00/C3/;" + Data("TAX") + "\r\n");

  EXPECT_EQ(RunQuietly(command), 0);
  EXPECT_EQ(Finish(), "");
  EXPECT_EQ(folder_.Read("Communicator/error.txt"), "151\r\n");
  EXPECT_EQ(folder_.Read("DATA/PLU.fds"), kHeader);
  EXPECT_EQ(folder_.Read("DATA/PLU.dat"), plu);
  EXPECT_EQ(folder_.Read("DATA/DEPT.dat"), dept);
  EXPECT_EQ(folder_.Read("DATA/TAX.dat"), tax);
  const std::vector<LogLine> logged = {
      {"00", Peer(), "/21-00/C1/"}, {"00", Peer(), "/21-00/C2/"}, {"00", Peer(), "/20-00/C3/"}};
  EXPECT_EQ(LogLines(folder_.Read("Communicator/Log/pw.log")), logged);
  EXPECT_EQ(LogLines(folder_.Read("TEMP/PORVENT.LOG")), logged);
  EXPECT_TRUE(folder_.TempEntries().empty());
}

TEST_P(Program, SendsDataSets) {
  const std::string plu = HexRecords(4, 4);
  const std::string dept = HexRecords(2, 5);
  folder_.dir().Write("DATA/PLU.fds", kHeader);
  folder_.dir().Write("DATA/PLU.dat", plu);
  folder_.dir().Write("DATA/DEPT.FDS", kHeader);
  folder_.dir().Write("DATA/DEPT.DAT", dept);
  const std::string line = Serve(SendJob(11) + SendJob(10) + (serial() ? "" : "expect 81\n"));
  const std::string command = folder_.CommandFile(line + "\r\n/11-00/;" + Data("PLU") +
                                                  "\r\n/10-00/;" + Data("DEPT") + "\r\n");

  EXPECT_EQ(RunQuietly(command), 0);
  ASSERT_EQ(Finish(), "");
  EXPECT_EQ(folder_.Read("Communicator/error.txt"), "151\r\n");
  const auto files = fake_->files();
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].header, kHeader);
  EXPECT_EQ(files[1].header, kHeader);
  std::string sent[2];
  for (int i = 0; i < 2; ++i) {
    for (const auto byte : files[i].data) {
      static constexpr char kDigits[] = "0123456789ABCDEF";
      sent[i] += kDigits[byte >> 4];
      sent[i] += kDigits[byte & 15];
    }
  }
  EXPECT_EQ(sent[0], plu);
  EXPECT_EQ(sent[1], dept);
  EXPECT_EQ(folder_.Read("DATA/PLU.dat"), plu);  // the job lines' files stay as they were
  EXPECT_EQ(LogLines(folder_.Read("Communicator/Log/pw.log")),
            (std::vector<LogLine>{{"00", Peer(), "/11-00/"}, {"00", Peer(), "/10-00/"}}));
  EXPECT_TRUE(folder_.TempEntries().empty());
}

TEST_P(Program, RunsACommandOnlyJob) {
  // On TCP/IP job 32 leaves the link without its end packet; on the serial
  // link it ends with a plain EOT.
  std::string script;
  if (serial())
    script = "open\nexpect 02 '/32-01/0700/'\nanswer 06\nexpect 04\n";
  else
    script = (usb() ? "open\n" : "") + std::string("expect 00 '/32-01/0700/'\nanswer 01\n") +
             (usb() ? "expect 81\n" : "");
  const std::string line = Serve(script);
  EXPECT_EQ(RunQuietly(folder_.CommandFile(line + "\r\n/32-01/0700/\r\n")), 0);
  EXPECT_EQ(Finish(), "");
  EXPECT_EQ(folder_.Read("Communicator/error.txt"), "151\r\n");
  EXPECT_EQ(LogLines(folder_.Read("TEMP/PORVENT.LOG")),
            (std::vector<LogLine>{{"00", Peer(), "/32-01/0700/"}}));
  EXPECT_TRUE(folder_.TempEntries().empty());
}

TEST_P(Program, CancelWhileTheLinkIsOpenEndsWith113) {
  folder_.dir().Write("DATA/PLU.fds", kHeader);
  folder_.dir().Write("DATA/PLU.dat", HexRecords(2, 6));
  // The register stays silent; the cancel ends the PC's wait for the answer
  // (USB: the register gets the abort packet).
  std::string script;
  if (usb())
    script = "open\nexpect 00 '/10-00/'\nexpect 82\n";
  else if (serial())
    script = "open\nexpect 02 '/10-00/'\nsilence\n";
  else
    script = "expect 00 '/10-00/'\nsilence\n";
  const std::string line = Serve(script);
  const std::string command = folder_.CommandFile(line + "\r\n/10-00/;" + Data("PLU") + "\r\n");
  const auto pressCancel = [this](pid_t communicator) {
    const std::size_t command = usb() || serial() ? 2u : 1u;  // after the link start
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (fake_->packets().size() < command && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ::kill(communicator, SIGTERM);  // a termination request works as the Cancel button
  };
  EXPECT_EQ(RunQuietly(command, pressCancel), 0);
  EXPECT_EQ(Finish(), "");
  EXPECT_EQ(folder_.Read("Communicator/error.txt"), "113\r\n");
  EXPECT_EQ(LogLines(folder_.Read("Communicator/Log/pw.log")),
            (std::vector<LogLine>{{"36", Peer(), "/10-00/"}}));
  EXPECT_TRUE(folder_.TempEntries().empty());
}

TEST_P(Program, AFailingJobHandsNothingOver) {
  folder_.dir().Write("DATA/PLU.fds", "old header");
  // The register gives up on the second job: an abort packet, or on the
  // serial link an EOT where the PC waits for the command's ACK.
  std::string failing;
  if (serial())
    failing = "open\nexpect 02 '/21-00/C2/'\nanswer 04\nsilence\n";
  else
    failing = (usb() ? "open\n" : "") + std::string("expect 00 '/21-00/C2/'\nanswer 82\n");
  const std::string line = Serve(ReceiveJob("/21-00/C1/", HexRecords(2, 7)) + failing);
  const std::string command =
      folder_.CommandFile(line + "\r\n/21-00/C1/;" + Data("PLU") + "\r\n/21-00/C2/;" +
                          Data("DEPT") + "\r\n/20-00/C3/;" + Data("TAX") + "\r\n");
  EXPECT_EQ(RunQuietly(command), 0);
  EXPECT_EQ(Finish(), "");
  const std::string failure = usb() ? "89" : serial() ? "37" : "84";
  EXPECT_EQ(folder_.Read("Communicator/error.txt"), failure + "\r\n");
  EXPECT_EQ(LogLines(folder_.Read("Communicator/Log/pw.log")),
            (std::vector<LogLine>{{"00", Peer(), "/21-00/C1/"}, {failure, Peer(), "/21-00/C2/"}}));
  EXPECT_EQ(folder_.Read("DATA/PLU.fds"), "old header");
  EXPECT_FALSE(folder_.Exists("DATA/PLU.dat"));
  EXPECT_FALSE(folder_.Exists("DATA/DEPT.fds"));
  EXPECT_TRUE(folder_.TempEntries().empty());
}

TEST_P(Program, ACallersLogThatCannotBeAppendedEndsWith6) {
  std::string line = Serve(ReceiveJob("/21-00/C1/", HexRecords(1, 8)));
  line.replace(line.find(CallerLog()), std::string::npos,
               (folder_.root() / "gone/PORVENT.LOG").string());
  const std::string command = folder_.CommandFile(line + "\r\n/21-00/C1/;" + Data("PLU") +
                                                  "\r\n/20-00/C2/;" + Data("DEPT") + "\r\n");
  EXPECT_EQ(RunQuietly(command), 0);
  EXPECT_EQ(Finish(), "");
  EXPECT_EQ(folder_.Read("Communicator/error.txt"), "6\r\n");
  EXPECT_EQ(LogLines(folder_.Read("Communicator/Log/pw.log")),
            (std::vector<LogLine>{{"00", Peer(), "/21-00/C1/"}}));
  EXPECT_FALSE(folder_.Exists("DATA/PLU.fds"));
  EXPECT_TRUE(folder_.TempEntries().empty());
}

TEST_P(Program, RotatesItsLogAt1000Lines) {
  std::string lines;
  for (int i = 0; i < 999; ++i)
    lines += "2024-01-01,00:00,00,,/30-00/\r\n";
  folder_.dir().Write("Communicator/Log/pw.log", lines);
  const std::string line = Serve(ReceiveJob("/21-00/C1/", HexRecords(1, 9)) +
                                 ReceiveJob("/20-00/C2/", HexRecords(1, 10)) + End());
  const std::string command = folder_.CommandFile(line + "\r\n/21-00/C1/;" + Data("PLU") +
                                                  "\r\n/20-00/C2/;" + Data("DEPT") + "\r\n");
  EXPECT_EQ(RunQuietly(command), 0);
  EXPECT_EQ(Finish(), "");
  EXPECT_EQ(folder_.Read("Communicator/error.txt"), "151\r\n");
  const auto old = LogLines(folder_.Read("Communicator/Log/old_pw.log"));
  ASSERT_EQ(old.size(), 1000u);
  EXPECT_EQ(old.back(), (LogLine{"00", Peer(), "/21-00/C1/"}));
  EXPECT_EQ(LogLines(folder_.Read("Communicator/Log/pw.log")),
            (std::vector<LogLine>{{"00", Peer(), "/20-00/C2/"}}));
  EXPECT_TRUE(folder_.TempEntries().empty());
}

INSTANTIATE_TEST_SUITE_P(Links, Program,
                         testing::Values(Transport::kTcp, Transport::kUsb, Transport::kSerial),
                         [](const testing::TestParamInfo<Transport>& info) {
                           switch (info.param) {
                             case Transport::kTcp:
                               return "Tcp";
                             case Transport::kUsb:
                               return "Usb";
                             default:
                               return "Serial";
                           }
                         });

// A register that presents itself as a USB serial terminal: its node is a
// pseudo-terminal in the terminal's default mode (echo, line editing, CR/LF
// translation, XON/XOFF), and the frames travel as a byte stream.
class ProgramOnUsbTerminal : public testing::Test {
 protected:
  ScopedEnv platform_{"QT_QPA_PLATFORM", "offscreen"};
  ScopedEnv scale_{"QRM910_PW_TIMEOUT_SCALE", "0.1"};
  ScopedEnv tmp_{"TMP", std::nullopt};
  ProgramFolder folder_;
  ScopedEnv usbDir_{"QRM910_USB_DIR", (folder_.root() / "dev").string()};
};

TEST_F(ProgramOnUsbTerminal, FramesOfEveryByteValueGoBothWaysUnchanged) {
  // 100 records of 24 bytes run through every byte value (CR, LF, ^C, XON,
  // XOFF and DEL among them) several times; three frames of data each way.
  const std::string fetched = HexRecords(100, 1);
  const std::string sent = HexRecords(100, 2);
  folder_.dir().Write("DATA/OUT.fds", kHeader);
  folder_.dir().Write("DATA/OUT.dat", sent);
  // The opening's answer behind two empty frames, the three in one write.
  const std::string empty(2 * 1024, '0');
  const std::string opened = "0016" + std::string("000001") + std::string(2 * 1019, '0');
  const std::string script = "open -\nraw " + empty + empty + opened +
                             "\nexpect 00 '/21-00/C1/'\nsend-set " + kHeader + " " + fetched +
                             "\nopen\nexpect 00 '/10-00/'\nanswer 01\nexpect-set " + kHeader + " " +
                             sent + "\nexpect 81\n";
  // The register writes each of its other frames in pieces of a few bytes.
  const auto fake = FakeRegister::ServeUsbOnTerminal(fake_register::ParseScript(script),
                                                     folder_.root() / "dev/N920J001",
                                                     fake_register::Options{.pieceBytes = 7});
  const std::string command =
      folder_.CommandFile("USB,N920J001," + (folder_.root() / "TEMP/PORVENT.LOG").string() +
                          "\r\n/21-00/C1/;" + (folder_.root() / "DATA/IN").string() +
                          "\r\n/10-00/;" + (folder_.root() / "DATA/OUT").string() + "\r\n");

  EXPECT_EQ(folder_.Run({"/p", command}), 0);
  EXPECT_EQ(fake->Finish(), "");
  EXPECT_EQ(folder_.Read("Communicator/error.txt"), "151\r\n");
  EXPECT_EQ(folder_.Read("DATA/IN.fds"), kHeader);
  EXPECT_TRUE(folder_.Read("DATA/IN.dat") == fetched) << "the fetched records, unchanged";
  EXPECT_TRUE(folder_.TempEntries().empty());
}

class ProgramWithoutRegister : public testing::Test {
 protected:
  ScopedEnv platform_{"QT_QPA_PLATFORM", "offscreen"};
  ScopedEnv tmp_{"TMP", std::nullopt};
  ProgramFolder folder_;
  ScopedEnv usbDir_{"QRM910_USB_DIR", (folder_.root() / "dev").string()};
};

TEST_F(ProgramWithoutRegister, AMissingUsbNodeEndsWith85) {
  const std::string command =
      folder_.CommandFile("USB,N920J001," + (folder_.root() / "TEMP/PORVENT.LOG").string() +
                          "\r\n/20-00/C1/;" + (folder_.root() / "DATA/PLU").string() + "\r\n");
  EXPECT_EQ(folder_.Run({"/p", command}), 0);
  EXPECT_EQ(folder_.Read("Communicator/error.txt"), "85\r\n");
  EXPECT_FALSE(folder_.Exists("Communicator/Log/pw.log"));
  EXPECT_FALSE(folder_.Exists("TEMP/PORVENT.LOG"));
  EXPECT_TRUE(folder_.TempEntries().empty());
}

TEST_F(ProgramWithoutRegister, BadCommandFilesWriteNoResult) {
  const std::string base = (folder_.root() / "DATA/PLU").string();
  const std::string files[] = {
      "",                                                        // no lines at all
      "USB,N920J001\r\n",                                        // no job
      "USB,N920J001\r\n/20-00/C1/;" + base + "\r\n/2x-00/\r\n",  // a bad code after a good job
      "USB,N920J001WXYZ\r\n/30-00/\r\n",                         // a device name of 12
      "USB,N920J001\r\n/10-00/\r\n",                             // a send job without its base
  };
  for (const std::string& content : files) {
    EXPECT_EQ(folder_.Run({"/p", folder_.CommandFile(content)}), 0);
    EXPECT_FALSE(folder_.Exists("Communicator/error.txt")) << content;
    EXPECT_TRUE(folder_.TempEntries().empty()) << content;
  }
  EXPECT_EQ(folder_.Run({"/p", (folder_.root() / "TEMP/MISSING.CMD").string()}), 0);
  EXPECT_FALSE(folder_.Exists("Communicator/error.txt"));
  EXPECT_FALSE(folder_.Exists("Communicator/Log/pw.log"));
}

TEST_F(ProgramWithoutRegister, BadArgumentsWrite180) {
  EXPECT_EQ(folder_.Run({"/p"}), 0);
  EXPECT_EQ(folder_.Read("Communicator/error.txt"), "180\r\n");
  const std::string result = (folder_.root() / "TEMP/result.txt").string();
  EXPECT_EQ(
      folder_.Run({"/p", folder_.CommandFile("USB,N920J001\r\n/30-00/\r\n"), result, "extra"}), 0);
  EXPECT_EQ(folder_.Read("TEMP/result.txt"), "180\r\n");
  EXPECT_FALSE(folder_.Exists("Communicator/Log/pw.log"));  // nothing ran

  fs::remove(folder_.communicator() / "error.txt");
  EXPECT_EQ(folder_.Run({}), 0);  // no arguments: nothing at all
  EXPECT_FALSE(folder_.Exists("Communicator/error.txt"));
}

}  // namespace
}  // namespace communicator_testing
