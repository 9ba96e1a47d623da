// The link fault matrix: each link (TCP on loopback, USB on a Unix socket
// node, serial on a pseudo-terminal) against the fake register, run through
// the command session with the real link library, where received data sets
// are handed over and temporary files live. A row is one fault of the
// register, or a cancel at one of the PC's waits; it states the run's result,
// and every row checks that the job line's data set is either the old one,
// whole, or (only after a successful receive) the new one, whole, and that no
// temporary file is left.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "communicator/command_session.h"
#include "communicator/portwire_library.h"
#include "communicator/result_codes.h"
#include "communicator/tests/session_fixture.h"
#include "platform/named_mutex.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "platform/unique_fd.h"
#include "portwire/portwire.h"
#include "portwire/tests/fake/fake_register.h"
#include "portwire/tests/fake/hex.h"
#include "portwire/tests/fake/unanswered_listener.h"
#include "portwire/tests/fake/wire.h"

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

// Who is at the connection line's address.
enum class Peer {
  kFake,        // the fake register, playing the row's script
  kAbsent,      // nothing: TCP refuses the connection, no USB node, no serial device
  kUnanswered,  // TCP: a connection that gets no answer
};

// A cancel is pressed this long after the register reached its "signal"
// step: the PC is inside its wait by then.
constexpr std::chrono::milliseconds kIntoTheWait(100);
// Where no register answers, the PC is inside its connect by then.
constexpr std::chrono::milliseconds kIntoTheConnect(300);
// Every wait of a cancel row lasts a minute (USB: its fixed 45 s); a cancel
// that went unseen would run far past this bound.
constexpr std::chrono::seconds kCancelBound(5);

struct Row {
  const char* name;
  Transport link;
  Form form;
  std::string script;   // the register's side
  int result;           // the run's result, as the result file carries it
  bool cancel = false;  // pressed once the register has reached its "signal" step
  Peer peer = Peer::kFake;
};

void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}

// What the register's side of a job looks like on each link.
struct LinkSide {
  const char* name;
  const char* start;       // the link start of every job
  const char* command;     // the kind of the PC's command unit
  const char* answer;      // the register's answer to a unit the PC sends
  const char* invite;      // after the command of a job in which the PC receives
  const char* receiveEnd;  // what ends a job in which the PC receives
  const char* sendEnd;     // what ends a job in which the PC sends
};

const LinkSide& SideOf(Transport link) {
  static constexpr LinkSide kTcp{"Tcp", "", "00", "01", "", "expect 81\n", "expect 81\n"};
  static constexpr LinkSide kUsb{"Usb", "open\n", "00", "01", "", "expect 81\n", "expect 81\n"};
  static constexpr LinkSide kSerial{
      "Serial", "open\n", "02", "06", "answer 06\nexpect 04\nanswer 05\n", "", "expect 04\n"};
  return link == Transport::kTcp ? kTcp : link == Transport::kUsb ? kUsb : kSerial;
}

// The register's side up to where it sends the set of a receiving job.
std::string ReceiveHead(Transport link, const std::string& jobSpec = "/20-00/C1/") {
  const LinkSide& side = SideOf(link);
  return std::string(side.start) + "expect " + side.command + " '" + jobSpec + "'\n" + side.invite;
}

// The register's side up to where the PC of a sending job sends its set.
std::string SendHead(Transport link) {
  const LinkSide& side = SideOf(link);
  return std::string(side.start) + "expect " + side.command + " '/10-00/'\nanswer " + side.answer +
         "\n";
}

// The register sends the new set whole, or its header and only its first
// blocks.
std::string NewSet() {
  return std::string("send-set ") + kNewHeader + " " + kNewData + "\n";
}
std::string NewSetCut(int blocks) {
  return "send-cut " + std::to_string(blocks) + " " + kNewHeader + " " + kNewData + "\n";
}

// The bytes of hexadecimal text.
std::string Bytes(std::string_view hex) {
  const auto bytes = fake_register::ParseHex(hex).value();
  return std::string(bytes.begin(), bytes.end());
}

// The HeaderMessage of the new set: on TCP the header's bytes, else its text.
std::string HeaderMessage(Transport link) {
  return "/HDR1/" + (link == Transport::kTcp ? Bytes(kNewHeader) : std::string(kNewHeader));
}

// The USB data packets of the new set, each asked for with kind 01: blocks of
// 41 records with their index (0: the first width is not 0) and count.
std::string UsbDataBlocks() {
  constexpr std::size_t kBlockChars = 2 * 41 * 24;
  std::string steps;
  for (std::size_t at = 0; at < kNewData.size(); at += kBlockChars) {
    const std::string data = kNewData.substr(at, kBlockChars);
    const bool last = at + kBlockChars >= kNewData.size();
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "0000%04X", static_cast<unsigned>(data.size() / 48));
    steps += std::string("expect 01\nanswer ") + (last ? "44 " : "04 ") + prefix + data + "\n";
  }
  return steps;
}

// Two sets, the second with a layout header too short to be handed over:
// the run fails after every job went well.
std::string SecondSetTooShort(Transport link) {
  return ReceiveHead(link, "/21-00/C1/") + NewSet() + ReceiveHead(link, "/20-00/C2/") +
         "send-set 0000 AABBCC\n" + SideOf(link).receiveEnd;
}

// The register's faults at each step, and a run that goes well on each link.
std::vector<Row> FaultRows() {
  using enum Transport;
  using enum Form;
  constexpr int kSuccess = communicator::kResultSuccess;
  const std::string header = HeaderMessage(kTcp);
  const std::string textHeader = HeaderMessage(kSerial);
  const std::string badBlock = fake_register::SerialBlockHex(0, textHeader, 1);
  std::string cutBlock = fake_register::SerialBlockHex(0, textHeader);
  cutBlock.resize(cutBlock.size() - 2);  // no CR
  std::vector<Row> rows;
  for (const Transport link : {kTcp, kUsb, kSerial}) {
    const LinkSide& side = SideOf(link);
    rows.push_back({"ReceivesTheSet", link, kReceive,
                    ReceiveHead(link) + NewSet() + side.receiveEnd, kSuccess});
    rows.push_back(
        {"SendsTheSet", link, kSend, SendHead(link) + "receive-set\n" + side.sendEnd, kSuccess});
    rows.push_back(
        {"SilenceForTheHeader", link, kReceive, ReceiveHead(link) + "silence\n", PW_ERR_TIMEOUT});
    rows.push_back({"SilenceInTheMiddleOfAFile", link, kReceive,
                    ReceiveHead(link) + NewSetCut(1) + "silence\n", PW_ERR_TIMEOUT});
    rows.push_back({"ASecondSetWithAHeaderTooShort", link, kReceiveTwo, SecondSetTooShort(link),
                    communicator::kHeaderLineUnreadable});
    rows.push_back({"NoRegisterThere", link, kReceive, "",
                    link == kUsb ? PW_ERR_USB_OPEN : PW_ERR_NO_LINK, false, Peer::kAbsent});
  }
  const Row specific[] = {
      {"SilenceForTheCommandsAnswer", kTcp, kSend, "expect 00 '/10-00/'\nsilence\n",
       PW_ERR_TIMEOUT},
      {"SilenceForTheFilesAnswer", kTcp, kSend, SendHead(kTcp) + "expect 03\nexpect 44\nsilence\n",
       PW_ERR_TIMEOUT},
      {"ABadChecksum", kTcp, kReceive,
       ReceiveHead(kTcp) + "raw " + fake_register::TcpPacketHex(0x43, header, 1) + "\n",
       PW_ERR_TCP_RECEIVE},
      {"APacketCutShort", kTcp, kReceive,
       ReceiveHead(kTcp) + "raw " + fake_register::TcpPacketHex(0x43, header).substr(0, 20) +
           "\nclose\n",
       PW_ERR_TCP_RECEIVE},
      {"ALengthBeyondThePacketsFrame", kTcp, kReceive, ReceiveHead(kTcp) + "raw 05B2\n",
       PW_ERR_TCP_RECEIVE},
      {"ALengthShortOfThePacketHeader", kTcp, kReceive, ReceiveHead(kTcp) + "raw 0003\n",
       PW_ERR_TCP_RECEIVE},
      {"TheRegisterClosingForTheHeader", kTcp, kReceive, ReceiveHead(kTcp) + "close\n",
       PW_ERR_TCP_RECEIVE},
      {"TheRegisterClosingInTheMiddleOfAFile", kTcp, kReceive,
       ReceiveHead(kTcp) + NewSetCut(1) + "close\n", PW_ERR_TCP_RECEIVE},
      {"TheRegisterClosingForTheCommandsAnswer", kTcp, kSend, "expect 00 '/10-00/'\nclose\n",
       PW_ERR_TCP_RECEIVE},
      {"TheRegisterClosingForTheFilesAnswer", kTcp, kSend,
       SendHead(kTcp) + "expect 03\nexpect 44\nclose\n", PW_ERR_TCP_RECEIVE},
      {"AnAbortInTheMiddleOfAFile", kTcp, kReceive,
       ReceiveHead(kTcp) + NewSetCut(1) + "answer 82\n", PW_ERR_TCP_ABORT},
      {"AnAbortForTheFilesAnswer", kTcp, kSend,
       SendHead(kTcp) + "expect 03\nexpect 44\nanswer 82\n", PW_ERR_TCP_ABORT},
      {"ADataBlockForTheHeader", kTcp, kReceive, ReceiveHead(kTcp) + "answer 44 00000001AABB\n",
       PW_ERR_NOT_HEADER},
      {"TheSecondSetFailing", kTcp, kReceiveTwo,
       ReceiveHead(kTcp, "/21-00/C1/") + NewSet() + "expect 00 '/20-00/C2/'\nanswer 82\n",
       PW_ERR_TCP_ABORT},
      {"SilenceForTheOpeningAnswer", kUsb, kReceive, "silence\n", PW_ERR_TIMEOUT},
      {"SilenceForTheCommandsAnswer", kUsb, kSend, "open\nexpect 00 '/10-00/'\nsilence\n",
       PW_ERR_TIMEOUT},
      {"SilenceForABlocksAnswer", kUsb, kSend,
       SendHead(kUsb) + "expect 03\nanswer 01\nexpect 44\nsilence\n", PW_ERR_TIMEOUT},
      {"AnOpeningAnswerOfAnotherKind", kUsb, kReceive, "expect 0F\nanswer 02\nexpect 02\n",
       PW_ERR_USB_OPENING},
      {"AFrameCutShort", kUsb, kReceive,
       ReceiveHead(kUsb) + "raw " + fake_register::UsbFrameHex(100, 52) + "\n", PW_ERR_USB_READ},
      {"APacketShortOfItsHeader", kUsb, kReceive,
       ReceiveHead(kUsb) + "raw " + fake_register::UsbFrameHex(2, 1024) + "\n", PW_ERR_USB_READ},
      {"APacketShortOfItsHeaderInTheMiddleOfAFile", kUsb, kReceive,
       ReceiveHead(kUsb) + NewSetCut(1) + "expect 01\nraw " + fake_register::UsbFrameHex(21, 1024) +
           "\n",
       PW_ERR_USB_READ},
      {"ALengthBeyondTheFrame", kUsb, kReceive,
       ReceiveHead(kUsb) + "raw " + fake_register::UsbFrameHex(0x3FF, 1024) + "\n",
       PW_ERR_USB_READ},
      {"AnEmptyFrameAndAPacketWithoutDataAreSkipped", kUsb, kReceive,
       ReceiveHead(kUsb) + "raw " + fake_register::UsbFrameHex(0, 1024) + "\n" + NewSetCut(0) +
           "expect 01\nanswer 04\n" + UsbDataBlocks() + "expect 81\n",
       kSuccess},
      {"TheRegisterClosingForTheOpeningAnswer", kUsb, kReceive, "expect 0F\nclose\n",
       PW_ERR_USB_READ},
      {"TheDeviceVanishingForTheOpeningAnswer", kUsb, kReceive, "expect 0F\nunlink\n",
       PW_ERR_USB_READ},
      {"TheRegisterClosingForTheHeader", kUsb, kReceive, ReceiveHead(kUsb) + "close\n",
       PW_ERR_USB_READ},
      {"TheRegisterClosingInTheMiddleOfAFile", kUsb, kReceive,
       ReceiveHead(kUsb) + NewSetCut(1) + "expect 01\nclose\n", PW_ERR_USB_READ},
      {"TheRegisterClosingForABlocksAnswer", kUsb, kSend, SendHead(kUsb) + "expect 03\nclose\n",
       PW_ERR_USB_READ},
      {"TheDeviceVanishingForTheHeader", kUsb, kReceive, ReceiveHead(kUsb) + "unlink\n",
       PW_ERR_USB_READ},
      {"TheDeviceVanishingInTheMiddleOfAFile", kUsb, kReceive,
       ReceiveHead(kUsb) + NewSetCut(1) + "expect 01\nunlink\n", PW_ERR_USB_READ},
      {"AnAbortForTheCommandsAnswer", kUsb, kSend, "open\nexpect 00 '/10-00/'\nanswer 82\n",
       PW_ERR_USB_ABORT},
      {"AnAbortInTheMiddleOfAFile", kUsb, kReceive,
       ReceiveHead(kUsb) + NewSetCut(1) + "expect 01\nanswer 82\n", PW_ERR_USB_ABORT},
      {"ADataBlockForTheHeader", kUsb, kReceive, ReceiveHead(kUsb) + "answer 44 00000001AABB\n",
       PW_ERR_NOT_HEADER},
      {"TheSecondSetFailing", kUsb, kReceiveTwo,
       ReceiveHead(kUsb, "/21-00/C1/") + NewSet() + "open\nexpect 00 '/20-00/C2/'\nanswer 82\n",
       PW_ERR_USB_ABORT},
      {"SilenceForThePollsAnswer", kSerial, kReceive, "silence\n", PW_ERR_TIMEOUT},
      {"SilenceForTheRegistersEnq", kSerial, kReceive,
       "open\nexpect 02 '/20-00/C1/'\nanswer 06\nsilence\n", PW_ERR_TIMEOUT},
      {"SilenceForTheCommandsAnswer", kSerial, kSend, "open\nexpect 02 '/10-00/'\nsilence\n",
       PW_ERR_TIMEOUT},
      {"SilenceForABlocksAnswer", kSerial, kSend, SendHead(kSerial) + "expect 02\nsilence\n",
       PW_ERR_TIMEOUT},
      {"NaksForEveryResend", kSerial, kSend,
       "open\nexpect 02 '/10-00/'\nanswer 15\nexpect 02 '/10-00/'\nanswer 15\nexpect 04\n",
       PW_ERR_TIMEOUT},
      {"BadChecksumsUntilTheTimeOut", kSerial, kReceive,
       ReceiveHead(kSerial) + "expect 06\nraw " + badBlock + "\nexpect 15\nraw " + badBlock +
           "\nexpect 15\nsilence\n",
       PW_ERR_TIMEOUT},
      {"ABlockCutShort", kSerial, kReceive,
       ReceiveHead(kSerial) + "expect 06\nraw " + cutBlock + "\nsilence\n", PW_ERR_TIMEOUT},
      {"ABlockBeyondTheLongestUnit", kSerial, kReceive,
       ReceiveHead(kSerial) + "expect 06\nraw " +
           fake_register::SerialBlockHex(0, std::string(1100, 'A')) + "\nexpect 15\nsilence\n",
       PW_ERR_TIMEOUT},
      {"ABlockShortOfTwoCharacters", kSerial, kReceive,
       ReceiveHead(kSerial) + "expect 06\nraw " + fake_register::SerialBlockHex(0, "A") +
           "\nexpect 15\nsilence\n",
       PW_ERR_TIMEOUT},
      {"AnEotInTheMiddleOfAFile", kSerial, kReceive,
       ReceiveHead(kSerial) + NewSetCut(1) + "expect 06\nanswer 04\n", PW_ERR_UNEXPECTED_EOT},
      {"AnEotInPlaceOfTheFirstHeader", kSerial, kReceive,
       ReceiveHead(kSerial) + "expect 06\nanswer 04\n", communicator::kStagingFailed},
      {"AnEotForTheCommandsAnswer", kSerial, kSend, "open\nexpect 02 '/10-00/'\nanswer 04\n",
       PW_ERR_UNEXPECTED_EOT},
      {"ThePortVanishingForThePollsAnswer", kSerial, kReceive, "open -\nclose\n", PW_ERR_DSR_LOST},
      {"ThePortVanishingForTheCommandsAnswer", kSerial, kSend, "open\nexpect 02 '/10-00/'\nclose\n",
       PW_ERR_DSR_LOST},
      {"ThePortVanishingInTheMiddleOfAFile", kSerial, kReceive,
       ReceiveHead(kSerial) + NewSetCut(1) + "expect 06\nclose\n", PW_ERR_DSR_LOST},
      {"ADataBlockForTheHeader", kSerial, kReceive,
       ReceiveHead(kSerial) + "expect 06\nanswer 02 'NOTAHEADER'\n", PW_ERR_NOT_HEADER},
      {"TheSecondSetFailing", kSerial, kReceiveTwo,
       ReceiveHead(kSerial, "/21-00/C1/") + NewSet() + "open\nexpect 02 '/20-00/C2/'\nanswer 04\n",
       PW_ERR_UNEXPECTED_EOT},
  };
  rows.insert(rows.end(), std::begin(specific), std::end(specific));
  return rows;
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
      {"TheConnect", kTcp, kReceive, "", kCancelled, true, Peer::kUnanswered},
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
  std::vector<Row> rows = FaultRows();
  for (Row& row : CancelRows())
    rows.push_back(std::move(row));
  return rows;
}

// The library's code in the last job's log line for the run's result.
std::string LoggedCode(int result) {
  // A set that cannot be handed over fails the run after its jobs went well.
  if (result == communicator::kResultSuccess || result == communicator::kHeaderLineUnreadable ||
      result == communicator::kStagingFailed)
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
                     : "ResendInterval=300\r\nRetryCount=1\r\nIdEnqResendInterval=300\r\n"
                       "IdEnqRetryCount=1\r\nFdsTimeout=500\r\nDatTimeout=500\r\n"
                       "RcvTimeoutNWK=500\r\nRetryCountNWK=20\r\nResendIntervalNWK=20\r\n";
    dir_.Write("Communicator/porvent.ini", "[Communication environment]\r\n" + times +
                                               "NwkPortNo=" + std::to_string(port) + "\r\n");
  }

  // Starts the fake register, or what stands in its place; the connection
  // line that names it.
  std::string Serve() {
    if (row().peer == Peer::kUnanswered) {
      unanswered_.emplace();
      EXPECT_TRUE(unanswered_->full()) << "the system answered every connection";
      WriteSettings(unanswered_->port());
      return "NWK,127.0.0.1,127.0.0.1";
    }
    if (row().peer == Peer::kAbsent)
      return ServeNothing();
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

  std::string ServeNothing() {
    switch (row().link) {
      case Transport::kTcp: {
        // A port that was free a moment ago: nothing listens there.
        platform::UniqueFd socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(socket.get(), reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &length);
        WriteSettings(ntohs(address.sin_port));
        return "NWK,127.0.0.1,127.0.0.1";
      }
      case Transport::kUsb:
        WriteSettings(49152);
        return "USB,N920J001";
      case Transport::kSerial:
        comPort_.emplace("QRM910_COM1", (dir_ / "no-such-port").string());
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
      if (fake_) {
        EXPECT_TRUE(fake_->WaitForSignal(std::chrono::seconds(20))) << "the register's signal";
      } else {
        std::this_thread::sleep_for(kIntoTheConnect);
      }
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

  // Whether a file holds what it should; the contents are long, so only
  // their sizes are shown when not.
  testing::AssertionResult Holds(std::string_view file, const std::string& expected) const {
    const std::string actual = dir_.Read(file);
    if (actual == expected)
      return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << file << " holds " << actual.size() << " other characters than the " << expected.size()
           << " expected: " << actual.substr(0, 40);
  }

  // Nothing of the data set changed, and nothing else came.
  void ExpectOldSet() const {
    EXPECT_EQ(Entries("DATA"), (std::vector<std::string>{"PLU.002", "PLU.dat", "PLU.fds"}));
    EXPECT_TRUE(Holds("DATA/PLU.fds", kOldHeader));
    EXPECT_TRUE(Holds("DATA/PLU.dat", kOldData));
    EXPECT_TRUE(Holds("DATA/PLU.002", kOldPart2));
  }

  // The new set whole, and nothing of the old one left.
  void ExpectNewSet() const {
    EXPECT_EQ(Entries("DATA"), (std::vector<std::string>{"PLU.dat", "PLU.fds"}));
    EXPECT_TRUE(Holds("DATA/PLU.fds", kNewHeader));
    EXPECT_TRUE(Holds("DATA/PLU.dat", kNewData));
  }

  // The names in a folder, in order.
  std::vector<std::string> Entries(std::string_view folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_ / folder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  testing_support::TempDir dir_;
  ScopedEnv tmp_{"TMP", std::nullopt};
  ScopedEnv usbDir_{"QRM910_USB_DIR", (dir_ / "dev").string()};
  std::optional<ScopedEnv> comPort_;
  std::unique_ptr<FakeRegister> fake_;
  std::optional<fake_register::UnansweredListener> unanswered_;
};

TEST_P(LinkFaultMatrix, EndsWithItsResultAndHandsOverNothingHalf) {
  const std::string line = Serve();
  EXPECT_EQ(Run(line), row().result);
  if (fake_) {
    EXPECT_EQ(fake_->Finish(), "") << "the register's side went otherwise than scripted";
  }

  if (row().form != Form::kSend && row().result == communicator::kResultSuccess)
    ExpectNewSet();
  else
    ExpectOldSet();
  EXPECT_EQ(Entries("Communicator/TMP"), std::vector<std::string>{}) << "temporary files left";
  // The job's line carries the library's own code; a link that did not
  // open ran no job.
  if (row().peer != Peer::kFake) {
    EXPECT_FALSE(dir_.Exists("Communicator/Log/pw.log"));
    return;
  }
  const auto logged = CrLfLines(dir_.Read("Communicator/Log/pw.log"));
  ASSERT_FALSE(logged.empty());
  EXPECT_EQ(logged.back().substr(17, 3), LoggedCode(row().result) + ",") << logged.back();
}

INSTANTIATE_TEST_SUITE_P(Rows, LinkFaultMatrix, testing::ValuesIn(AllRows()),
                         [](const testing::TestParamInfo<Row>& info) {
                           return std::string(SideOf(info.param.link).name) +
                                  (info.param.cancel ? "CancelAt" : "") + info.param.name;
                         });

}  // namespace
}  // namespace communicator_testing
