// Transfer jobs on both register links against the fake register: every job
// form, keepOpen, cancel and the register's faults.

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "portwire/tests/link_test_support.h"

namespace portwire_testing {
namespace {

using fake_register::Bytes;

}  // namespace
}  // namespace portwire_testing

namespace fake_register {
// gtest finds PrintTo through the argument's namespace, so it must sit in fake_register next to
// Transport.
void PrintTo(Transport transport, std::ostream* out) {
  *out << (transport == Transport::kTcp ? "TCP" : "USB");
}
}  // namespace fake_register

namespace portwire_testing {
namespace {

// Each test runs once per transport. session_ serves the fake register's script and holds the
// temporary directory.
class LinkJobs : public testing::TestWithParam<Transport> {
 protected:
  bool usb() const { return GetParam() == Transport::kUsb; }
  // Joins a name to the session's temporary directory, for the paths given to the job.
  std::string Path(std::string_view name) const { return (session_.dir() / name).string(); }
  // The TCP answer after a file or a command, the USB answer to every packet:
  // the script's "answer 01" lines.
  LinkSession session_{GetParam()};
};

TEST_P(LinkJobs, SendsADataSetOfTwoParts) {
  // The header's last two bytes give the field widths 0x0A and 0x0E, which makes 24-byte records.
  const std::string header = "0100006400000001020A0E";  // two fields of 10 and 14 bytes, two parts
  const std::string first = Records(3, 24, 1);
  const std::string second = Records(70, 24, 2);
  session_.dir().Write("set.fds", header);
  session_.dir().Write("set.dat", Hex(first));
  session_.dir().Write("set.002", Hex(second));
  // The fake expects the command, answers it, takes the whole set and then expects the end packet
  // 0x81.
  session_.Serve(session_.Opening() + "expect 00 '/10/'\nanswer 01\nreceive-set\nexpect 81\n");
  ASSERT_EQ(session_.Open(), PW_OK);

  // The second part is found as set.002 next to set.dat, without being named in the job.
  EXPECT_EQ(Job(1, "/10/\r").WithHeader(Path("set.fds")).WithData(Path("set.dat")).Run(), PW_OK);
  ASSERT_EQ(session_.Finish(), "");

  const auto files = session_.fake().files();
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].headerKind, 0x03);
  EXPECT_EQ(files[0].header, "0100006400000001020A0E");
  EXPECT_EQ(Hex(files[0].data), Hex(first));
  EXPECT_EQ(files[1].headerKind, 0x43);
  EXPECT_EQ(files[1].header, "0100006400000002020A0E");  // byte 7 numbers the part
  EXPECT_EQ(Hex(files[1].data), Hex(second));
  // 60 records a TCP block (1449 / 24), 41 a USB block (996 / 24); a non-zero
  // first width keeps the record index 0.
  const std::vector<int> counts = usb() ? std::vector{41, 29} : std::vector{60, 10};
  ASSERT_EQ(files[1].blocks.size(), counts.size());
  for (std::size_t i = 0; i < counts.size(); ++i) {
    EXPECT_EQ(files[1].blocks[i].count, counts[i]);
    EXPECT_EQ(files[1].blocks[i].index, 0);
    // Only a part's last block carries kind 0x44; every earlier block carries 0x04.
    EXPECT_EQ(files[1].blocks[i].kind, i + 1 == counts.size() ? 0x44 : 0x04);
  }
}

TEST_P(LinkJobs, RecordsOfAFirstWidthZeroAreIndexedFromOne) {
  const std::string header = "A000FFFF000000010100180000000000000000000000000000";  // the journal
  const std::string records = Records(50, 24, 7);
  session_.dir().Write("ej.fds", header);
  session_.dir().Write("ej.dat", Hex(records));
  session_.Serve(session_.Opening() + "expect 00 '/10/'\nanswer 01\nreceive-set\nexpect 81\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(Job(1, "/10/").WithHeader(Path("ej.fds")).WithData(Path("ej.dat")).Run(), PW_OK);
  ASSERT_EQ(session_.Finish(), "");
  const auto files = session_.fake().files();
  ASSERT_EQ(files.size(), 1u);
  std::vector<int> indexes;
  for (const auto& block : files[0].blocks)
    indexes.push_back(block.index);
  // Indexes count records from 1. USB takes 41 records a block, so its second block starts at 1 +
  // 41 = 42. TCP's 60 a block take all 50 records in one block.
  EXPECT_EQ(indexes, usb() ? std::vector({1, 42}) : std::vector({1}));
  EXPECT_EQ(Hex(files[0].data), Hex(records));
}

TEST_P(LinkJobs, AHeaderOnlyReceiveEndsAfterTheFirstHeader) {
  // USB ends the job with END; TCP sends nothing further.
  const std::string header = "0100006400000001010A0E";
  // On USB the message is quoted text. On TCP it is "/HDR1/" in hex followed by the header's hex.
  const std::string message =
      usb() ? "'/HDR1/" + header + "'" : Hex(std::string_view("/HDR1/")) + header;
  session_.Serve(session_.Opening() + "expect 00 '/21/'\nanswer 43 " + message + "\n" +
                 (usb() ? "expect 81\n" : ""));
  ASSERT_EQ(session_.Open(), PW_OK);
  // CSV form 1 makes the header file come out comma-separated.
  EXPECT_EQ(Job(0, "/21/").WithHeader(Path("only.fds"), 1).Run(), PW_OK);
  EXPECT_EQ(session_.Finish(), "");
  EXPECT_EQ(session_.dir().Read("only.fds"), "01,00,0064,00,0000,01,01,0A,0E");
}

TEST_P(LinkJobs, ReceivesADataSet) {
  const std::string records = Records(5, 24, 3);
  session_.Serve(session_.Opening() + "expect 00 '/20/'\nsend-set 0100006400000001010A0E " +
                 Hex(records) + "\nexpect 81\n");
  ASSERT_EQ(session_.Open(), PW_OK);

  Job job(0, "/20/");
  job.WithHeader(Path("in.fds")).WithData(Path("in.dat"));
  EXPECT_EQ(job.Run(), PW_OK);
  // 240 is the hex text of 5 records of 24 bytes: 5 × 24 × 2 characters.
  EXPECT_EQ(job.byteTotal(), 240);
  EXPECT_EQ(session_.Finish(), "");
  EXPECT_EQ(session_.dir().Read("in.fds"), "0100006400000001010A0E");
  EXPECT_EQ(session_.dir().Read("in.dat"), Hex(records));
}

TEST_P(LinkJobs, MovesAMemoryAreaBothWays) {
  const std::string header = "0005000000000001010000";  // a memory area: one block of bytes
  const std::string area = Records(2100, 1, 4);
  session_.dir().Write("area.fds", header);
  // The line end after the area must not be sent as area bytes.
  session_.dir().Write("area.dat", Hex(area) + "\r\n");
  session_.Serve(session_.Opening() + "expect 00 '/10/'\nanswer 01\nreceive-set\nexpect 81\n" +
                 session_.Opening() + "expect 00 '/20/'\nsend-set " + header + " " + Hex(area) +
                 "\nexpect 81\n");
  ASSERT_EQ(session_.Open(), PW_OK);

  EXPECT_EQ(Job(1, "/10/").WithHeader(Path("area.fds")).WithData(Path("area.dat")).Run(), PW_OK);
  Job receive(0, "/20/");
  // CSV is asked for, but a raw area is written as the hex that arrived.
  receive.WithHeader(Path("back.fds"), 1).WithData(Path("back.dat"), 1);  // CSV, but a raw area
  EXPECT_EQ(receive.Run(), PW_OK);
  ASSERT_EQ(session_.Finish(), "");

  const auto files = session_.fake().files();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(Hex(files[0].data), Hex(area));  // the line end after the area is no data
  // For an area the index is a byte offset. TCP blocks hold 1449 bytes, leaving 651 for the second
  // block. USB blocks hold 996, so they start at 0, 996 and 1992, with 108 left for the last.
  const std::vector<int> offsets = usb() ? std::vector{0, 996, 1992} : std::vector{0, 1449};
  ASSERT_EQ(files[0].blocks.size(), offsets.size());
  for (std::size_t i = 0; i < offsets.size(); ++i)
    EXPECT_EQ(files[0].blocks[i].index, offsets[i]);
  EXPECT_EQ(session_.dir().Read("back.dat"), Hex(area));
  EXPECT_EQ(session_.dir().Read("back.fds"), "00,05,0000,00,0000,01,01,00,00");
}

TEST_P(LinkJobs, RunsACommandOnlyJob) {
  session_.Serve(session_.Opening() + "expect 00 '/30/0/'\nanswer 01\nexpect 81\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(Job(1, "/30/0/").Run(), PW_OK);
  EXPECT_EQ(session_.Finish(), "");
}

TEST_P(LinkJobs, SendsATextFile) {  // job 40
  session_.dir().Write("text.dat", "0010000003AABBCC\r\n0010030002DDEE\r\n");
  session_.Serve(session_.Opening() + "expect 00 '/40/'\nanswer 01\nreceive-text\nexpect 81\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(Job(1, "/40/").WithData(Path("text.dat")).Run(), PW_OK);
  ASSERT_EQ(session_.Finish(), "");

  const auto lines = session_.fake().textLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(Hex(lines[0]), "0010000003AABBCC");
  EXPECT_EQ(Hex(lines[1]), "0010030002DDEE");
  std::vector<int> kinds;
  for (const auto& packet : session_.fake().packets())
    kinds.push_back(packet.kind);
  const std::vector<int> expected =
      usb() ? std::vector{0x0F, 0x00, 0x05, 0x45, 0x81} : std::vector{0x00, 0x05, 0x45, 0x81};
  EXPECT_EQ(kinds, expected);
}

TEST_P(LinkJobs, ReceivesATextFile) {  // job 50
  session_.Serve(session_.Opening() +
                 "expect 00 '/50/'\nsend-text 04 00100000 0010030102\nexpect 81\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  Job job(0, "/50/");
  job.WithData(Path("lines.dat"));
  EXPECT_EQ(job.Run(), PW_OK);
  // 18 counts the characters of both lines without their line ends: 8 + 10.
  EXPECT_EQ(job.byteTotal(), 18);
  EXPECT_EQ(session_.Finish(), "");
  EXPECT_EQ(session_.dir().Read("lines.dat"), "00100000\r\n0010030102\r\n");
}

TEST_P(LinkJobs, KeepOpenLeavesTheLinkForTheNextJob) {
  // No END after the first job; the second starts the link again (USB: kind 1).
  session_.Serve(session_.Opening() + "expect 00 '/11/'\nanswer 01\n" + session_.Opening() +
                 "expect 00 '/10/'\nanswer 01\nexpect 81\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  // The script has no 0x81 after the first job, so a keepOpen job that sent the end packet would
  // fail the script.
  EXPECT_EQ(Job(1, "/11/").KeepOpen().Run(), PW_OK);
  EXPECT_EQ(Job(1, "/10/").LinkStart(1).Run(), PW_OK);
  ASSERT_EQ(session_.Finish(), "");
  if (usb()) {
    EXPECT_EQ(session_.fake().packets()[2].kind, 0x01);
  }
}

TEST_P(LinkJobs, CancelFromAnotherThreadEndsTheWait) {
  // The PC waits for the answer to its command; the cancel ends the wait
  // (USB: the register gets the abort packet).
  auto& fake = session_.Serve(session_.Opening() + "expect 00 '/10/'\nsignal\n" +
                              (usb() ? "expect 82\n" : ""));
  ASSERT_EQ(session_.Open(), PW_OK);
  auto job =
      std::async(std::launch::async, [] { return Job(1, "/10/").ReceiveTimeout(60000).Run(); });
  // The fake's signal step reports that the command arrived, so the cancel lands during the wait
  // for its answer.
  ASSERT_TRUE(fake.WaitForSignal(std::chrono::seconds(5)));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // into the wait
  EXPECT_EQ(Pw_Cancel(1), PW_OK);
  EXPECT_EQ(job.get(), PW_ERR_CANCELLED);
  EXPECT_EQ(session_.Finish(), "");
}

TEST_P(LinkJobs, ACancelRequestSetBeforeAJobEndsItUntilCleared) {
  session_.Serve(session_.Opening() + "expect 00 '/30/'\nanswer 01\nexpect 81\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  ASSERT_EQ(Pw_Cancel(1), PW_OK);
  // The cancel request stays set after the failed job. Only Pw_Cancel(0) clears it, and until then
  // every job fails.
  EXPECT_EQ(Job(1, "/30/").Run(), PW_ERR_CANCELLED);  // before anything is written
  ASSERT_EQ(Pw_Cancel(0), PW_OK);
  EXPECT_EQ(Job(1, "/30/").Run(), PW_OK);
  EXPECT_EQ(session_.Finish(), "");
}

TEST_P(LinkJobs, RefusesAHeaderFormItDoesNotKnow) {
  session_.dir().Write("set.fds", "0100006400000001010A0E");
  session_.dir().Write("set.dat", Hex(Records(1, 24)));
  session_.Serve(session_.Opening() + "expect 00 '/10/'\nanswer 01\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  // Header form 2 is neither hex (0) nor CSV (1), so the job ends with PW_ERR_STATE.
  EXPECT_EQ(Job(1, "/10/").WithHeader(Path("set.fds"), 2).WithData(Path("set.dat")).Run(),
            PW_ERR_STATE);
  // A null control record is refused with the same code.
  EXPECT_EQ(Pw_WriteRead(nullptr, nullptr, nullptr), PW_ERR_STATE);
  EXPECT_EQ(session_.Finish(), "");
}

TEST_P(LinkJobs, AMissingPartFailsTheJob) {
  // Parts 1 and 3 exist, part 2 does not: nothing of the set is sent.
  session_.dir().Write("set.fds", "0100006400000001030A0E");
  session_.dir().Write("set.dat", Hex(Records(1, 24)));
  session_.dir().Write("set.003", Hex(Records(1, 24)));
  // On USB the PC sends the abort packet 0x82 when it finds the part missing.
  session_.Serve(session_.Opening() + "expect 00 '/10/'\nanswer 01\n" +
                 (usb() ? "expect 82\n" : ""));
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(Job(1, "/10/").WithHeader(Path("set.fds")).WithData(Path("set.dat")).Run(),
            PW_ERR_DATA_FILE);
  EXPECT_EQ(session_.Finish(), "");
}

TEST_P(LinkJobs, AUnitWithoutTheHeaderMarkerIsRefused) {
  // The register answers with a data block where the header belongs.
  session_.Serve(session_.Opening() + "expect 00 '/20/'\nanswer 44 00000001AABB\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(Job(0, "/20/").WithHeader(Path("x.fds")).WithData(Path("x.dat")).Run(),
            PW_ERR_NOT_HEADER);
  EXPECT_EQ(session_.Finish(), "");
  // The refused unit leaves no header file behind.
  EXPECT_FALSE(session_.dir().Exists("x.fds"));
}

TEST_P(LinkJobs, TheRegisterClosingBetweenJobsFailsTheNextSend) {
  session_.Serve(session_.Opening() + "expect 00 '/11/'\nanswer 01\nclose\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  ASSERT_EQ(Job(1, "/11/").KeepOpen().Run(), PW_OK);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the register closes meanwhile
  // The same closed link shows as a write error on USB and as an abort on TCP.
  EXPECT_EQ(Job(1, "/10/").LinkStart(1).Run(), usb() ? PW_ERR_USB_WRITE : PW_ERR_TCP_ABORT);
  EXPECT_EQ(session_.Finish(), "");
}

TEST_P(LinkJobs, SingleFileCallsMoveTheFileAsItIs) {
  session_.dir().Write("plain.bin", std::string(1500, 'z'));
  session_.Serve(usb() ? "expect 04\nanswer 01\nexpect 44\nanswer 01\n"
                         "expect 01\nanswer 04 'first'\nexpect 01\nanswer 44 'second'\n"
                       : "expect 04\nexpect 44\nsend-text 07 'first' 'second'\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  const std::string plain = Path("plain.bin");
  // Pw_Write sends the file's bytes unchanged, with no header and no record forming.
  const PwSendFileParams send{plain.c_str(), 0};
  EXPECT_EQ(Pw_Write(&send), PW_OK);
  const std::string got = Path("got.txt");
  PwDataFileParams read{0, 99, got.c_str(), 0};
  EXPECT_EQ(Pw_Read(&read), PW_OK);
  // 11 is "first" (5) plus "second" (6), without the line ends written after each.
  EXPECT_EQ(read.byteTotal, 11);
  EXPECT_EQ(session_.Finish(), "");
  EXPECT_EQ(session_.dir().Read("got.txt"), "first\r\nsecond\r\n");
  // The file in packets as full as the link takes them: 1453 bytes a TCP
  // packet, 1000 a USB frame.
  const std::size_t full = usb() ? 1000 : 1453;
  const auto packets = session_.fake().packets();
  // Two for the file; on USB the PC then asks for each packet of the text.
  ASSERT_EQ(packets.size(), usb() ? 4u : 2u);
  EXPECT_EQ(packets[0].kind, 0x04);
  EXPECT_EQ(packets[0].data.size(), full);
  EXPECT_EQ(packets[1].kind, 0x44);
  // 1500 bytes leave 47 for the second TCP packet and 500 for the second USB frame.
  EXPECT_EQ(packets[1].data.size(), 1500 - full);
  if (!usb()) {
    EXPECT_EQ(Hex(packets[1].header), "0A014400") << "the second packet of the sequence";
  }
}

// Tests are named by TransportName for each parameter.
INSTANTIATE_TEST_SUITE_P(BothLinks, LinkJobs, testing::Values(Transport::kTcp, Transport::kUsb),
                         [](const auto& info) { return TransportName(info.param); });

// The register's faults while the PC waits for the answer to its command.
struct Fault {
  const char* name;
  std::string tcpSteps;  // after the command
  std::string usbSteps;
  // The result expected from the job on each link. It is used only where that link's steps are not
  // empty.
  int32_t tcpResult;
  int32_t usbResult;
};

void PrintTo(const Fault& fault, std::ostream* out) {
  *out << fault.name;
}

// Builds a raw USB frame like UsbFrameHex: the length field's hex, then zero bytes up to bytes in
// all. For example, ("0064", 52) gives "0064" and 100 zeros.
std::string UsbFrame(std::string_view lengthHex, std::size_t bytes) {
  return "raw " + std::string(lengthHex) + std::string(2 * (bytes - 2), '0') + "\n";
}

// In FrameCutShort, the TCP length 0x0A promises 10 bytes after the length, but the link closes
// after the head. On USB, the length 0x64 (100) arrives in a 52-byte frame. 0x05B2 is 1458, one
// more than 4 + 1453, the length of the fullest TCP packet. In BadChecksum, the head bytes sum to
// 0x0F but the checksum is 0x10. BadChecksum has no USB steps, so it runs on TCP only.
const Fault kFaults[] = {
    {"SilencePastTheTimeOut", "silence\n", "silence\n", PW_ERR_TIMEOUT, PW_ERR_TIMEOUT},
    {"AbortPacket", "answer 82\n", "answer 82\n", PW_ERR_TCP_ABORT, PW_ERR_USB_ABORT},
    {"FrameCutShort", "raw 000A0A000100\nclose\n", UsbFrame("0064", 52), PW_ERR_TCP_RECEIVE,
     PW_ERR_USB_READ},
    {"LengthBeyondTheBuffer", "raw 05B2\n", UsbFrame("03FF", 1024), PW_ERR_TCP_RECEIVE,
     PW_ERR_USB_READ},
    {"BadChecksum", "raw 00040A00010010\n", "", PW_ERR_TCP_RECEIVE, 0},
    {"ConnectionClosedMidJob", "close\n", "close\n", PW_ERR_TCP_RECEIVE, PW_ERR_USB_READ},
};

// Each case pairs a link with one fault. A fresh LinkSession is made inside the test, not in a
// fixture.
class RegisterFaults : public testing::TestWithParam<std::tuple<Transport, Fault>> {};

TEST_P(RegisterFaults, EndTheJobWithTheirCode) {
  const auto& [transport, fault] = GetParam();
  const bool usb = transport == Transport::kUsb;
  LinkSession session(transport);
  session.Serve(session.Opening() + "expect 00 '/10/'\n" + (usb ? fault.usbSteps : fault.tcpSteps));
  ASSERT_EQ(session.Open(), PW_OK);
  // 150 ms keeps the wait on TCP short when the fault is silence.
  EXPECT_EQ(Job(1, "/10/").ReceiveTimeout(150).Run(), usb ? fault.usbResult : fault.tcpResult);
  EXPECT_EQ(session.Finish(), "");
}

// A fault with empty steps for a link gets no case on that link.
std::vector<std::tuple<Transport, Fault>> FaultsOfEachLink() {
  std::vector<std::tuple<Transport, Fault>> cases;
  for (const Fault& fault : kFaults) {
    if (!fault.tcpSteps.empty())
      cases.emplace_back(Transport::kTcp, fault);
    if (!fault.usbSteps.empty())
      cases.emplace_back(Transport::kUsb, fault);
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(BothLinks, RegisterFaults, testing::ValuesIn(FaultsOfEachLink()),
                         [](const auto& info) {
                           // Case names join the link and the fault, for example TcpBadChecksum.
                           return std::string(std::get<0>(info.param) == Transport::kTcp ? "Tcp"
                                                                                         : "Usb") +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace portwire_testing
