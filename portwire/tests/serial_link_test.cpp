// The serial link against the fake register on a pseudo-terminal, byte for
// byte: the poll, blocks with their sequence digits and checksums, ACK, NAK,
// repeats, silence and the register's EOT.

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "portwire/tests/link_test_support.h"

namespace portwire_testing {
namespace {

using fake_register::Bytes;
using fake_register::Packet;

class SerialLink : public testing::Test {
 protected:
  std::string Path(std::string_view name) const { return (session_.dir() / name).string(); }
  std::vector<Packet> Packets() { return session_.fake().packets(); }
  // The units the PC sent, each as its raw bytes in hex.
  std::vector<std::string> RawUnits() {
    std::vector<std::string> units;
    for (const auto& packet : session_.fake().packets())
      units.push_back(Hex(packet.raw));
    return units;
  }

  LinkSession session_{Transport::kSerial};
};

// The poll of terminal 000001.
const std::string kPollHex = "040404" + Hex(std::string_view("000001")) + "05";

TEST_F(SerialLink, SendsADataSet) {
  // Record size 24: 20 records a block ((992 / 24) / 2), 8 + 960 characters.
  const std::string header = "0100006400000001010A0E";
  const std::string records = Records(45, 24, 1);
  session_.dir().Write("set.fds", header);
  session_.dir().Write("set.dat", Hex(records) + "\r\n");
  session_.Serve("open\nexpect 02 '/10/'\nanswer 06\nreceive-set\nexpect 04\n");
  ASSERT_EQ(session_.Open(), PW_OK);

  EXPECT_EQ(SerialJob(1, "/10/\r/more/")
                .WithHeader(Path("set.fds"))
                .WithData(Path("set.dat"))
                .PlainEot()
                .Run(),
            PW_OK);
  ASSERT_EQ(session_.Finish(), "");

  const auto units = RawUnits();
  ASSERT_EQ(units.size(), 7u);  // poll, command, header, three data blocks, EOT
  EXPECT_EQ(units[0], kPollHex);
  EXPECT_EQ(units[1], SerialBlockHex(0, "/10/"));  // cut at the CR
  EXPECT_EQ(units[2], SerialBlockHex(1, "/HDR1/" + header));
  EXPECT_EQ(units[6], "04");  // the plain EOT, not answered
  const auto files = session_.fake().files();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].header, header);
  EXPECT_EQ(Hex(files[0].data), Hex(records));
  const std::vector<int> counts = {20, 20, 5};
  ASSERT_EQ(files[0].blocks.size(), counts.size());
  const auto packets = Packets();
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const auto& block = files[0].blocks[i];
    EXPECT_EQ(block.count, counts[i]);
    EXPECT_EQ(block.index, 0);  // a non-zero first width keeps the index 0
    EXPECT_EQ(block.kind, i + 1 == counts.size() ? 0x44 : 0x04);
    EXPECT_EQ(packets[3 + i].header, Bytes{static_cast<std::uint8_t>('2' + i)});
  }
  EXPECT_EQ(packets[3].data.size(), 8u + 960u);
  EXPECT_EQ(std::string(packets[3].data.begin(), packets[3].data.begin() + 8), "00001400");
}

TEST_F(SerialLink, SendsAMemoryAreaAndEndsWithAnAnsweredEot) {
  // 495 bytes a block (990 characters), a 10-character prefix of offset,
  // count and last flag; the EOT that ends the job waits for ACK.
  const std::string header = "0005000000000001010000";
  const std::string area = Records(1000, 1, 4);
  session_.dir().Write("area.fds", header);
  session_.dir().Write("area.dat", Hex(area));
  session_.Serve("open\nexpect 02 '/10/'\nanswer 06\nreceive-set\nexpect 04\nanswer 06\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(SerialJob(1, "/10/").WithHeader(Path("area.fds")).WithData(Path("area.dat")).Run(),
            PW_OK);
  ASSERT_EQ(session_.Finish(), "");

  const auto packets = Packets();
  ASSERT_EQ(packets.size(), 7u);
  std::vector<std::string> prefixes;
  for (std::size_t i = 3; i < 6; ++i)
    prefixes.emplace_back(packets[i].data.begin(), packets[i].data.begin() + 10);
  EXPECT_EQ(prefixes, (std::vector<std::string>{"000001EF00", "01EF01EF00", "03DE000A01"}));
  EXPECT_EQ(packets[3].data.size(), 1000u);
  EXPECT_EQ(Hex(session_.fake().files()[0].data), Hex(area));
}

TEST_F(SerialLink, ReceivesADataSetAcknowledgingEachBlockOnce) {
  // The register repeats its ENQ, sends a block with a bad checksum (NAK), a
  // block with one data character (NAK), then the block again (ACK), repeats
  // it as if the ACK had been lost (ACK, not stored twice), sends the last
  // block and ends with EOT.
  const std::string records = Records(3, 24, 3);
  const std::string header = "0100006400000001010A0E";
  const std::string first = "00000200" + Hex(records.substr(0, 48));
  const std::string last = "00000101" + Hex(records.substr(48));
  session_.Serve(
      "open\nexpect 02 '/20/'\nanswer 06\nexpect 04\nanswer 05\nexpect 06\n"
      "answer 05\nexpect 06\n"
      "answer 02 '/HDR1/" +
      header +
      "'\nexpect 06\n"
      "raw " +
      SerialBlockHex(1, first, 1) +
      "\nexpect 15\n"
      "raw " +
      SerialBlockHex(1, "X") +
      "\nexpect 15\n"
      "answer 02 '" +
      first +
      "'\nexpect 06\n"
      "raw " +
      SerialBlockHex(1, first) +
      "\nexpect 06\n"
      "answer 02 '" +
      last +
      "'\nexpect 06\n"
      "answer 04\n");
  ASSERT_EQ(session_.Open(), PW_OK);

  Job job = SerialJob(0, "/20/");
  job.WithHeader(Path("in.fds")).WithData(Path("in.dat"));
  EXPECT_EQ(job.Run(), PW_OK);
  EXPECT_EQ(job.byteTotal(), 144);
  ASSERT_EQ(session_.Finish(), "");
  EXPECT_EQ(session_.dir().Read("in.fds"), header);
  EXPECT_EQ(session_.dir().Read("in.dat"), Hex(records));
}

TEST_F(SerialLink, TheSecondJobOfALinkStartsWithEnq) {
  // The communicator's jobs 21, 21: a poll, then an ENQ; the ACK of either
  // start restarts the block sequence at 0. The first job stays open: a
  // pause and no EOT.
  session_.Serve(
      "open\nexpect 02 '/21/'\nanswer 06\n"
      "open\nexpect 02 '/21/'\nanswer 06\nexpect 04\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(SerialJob(1, "/21/").KeepOpen().Run(), PW_OK);
  EXPECT_EQ(SerialJob(1, "/21/").LinkStart(1).PlainEot().Run(), PW_OK);
  ASSERT_EQ(session_.Finish(), "");
  EXPECT_EQ(RawUnits(), (std::vector<std::string>{kPollHex, SerialBlockHex(0, "/21/"), "05",
                                                  SerialBlockHex(0, "/21/"), "04"}));
}

TEST_F(SerialLink, WithoutALinkStartTheSequenceRunsOn) {
  session_.Serve(
      "open\nexpect 02 '/10/'\nanswer 06\nexpect 04\nexpect 02 '/10/'\nanswer 06\n"
      "expect 04\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(SerialJob(1, "/10/").PlainEot().Run(), PW_OK);
  EXPECT_EQ(SerialJob(1, "/10/").LinkStart(2).PlainEot().Run(), PW_OK);
  ASSERT_EQ(session_.Finish(), "");
  EXPECT_EQ(Packets()[3].header, Bytes{'1'});
}

TEST_F(SerialLink, MovesTextFilesBothWays) {
  // Job 40: a block per line, up to the first empty line. Job 50: a line per block.
  session_.dir().Write("text.dat", "0010000003AABBCC\r\n0010030002DDEE\r\n\r\nIGNORED\r\n");
  session_.Serve(
      "open\nexpect 02 '/40/'\nanswer 06\nreceive-text\nexpect 04\n"
      "open\nexpect 02 '/50/'\nanswer 06\nexpect 04\nanswer 05\n"
      "send-text 02 '00100000' '0010030102'\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(SerialJob(1, "/40/").WithData(Path("text.dat")).PlainEot().Run(), PW_OK);
  Job receive = SerialJob(0, "/50/");
  receive.WithData(Path("lines.dat"));
  EXPECT_EQ(receive.Run(), PW_OK);
  EXPECT_EQ(receive.byteTotal(), 18);
  ASSERT_EQ(session_.Finish(), "");

  const auto lines = session_.fake().textLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(std::string(lines[0].begin(), lines[0].end()), "0010000003AABBCC");
  EXPECT_EQ(std::string(lines[1].begin(), lines[1].end()), "0010030002DDEE");
  EXPECT_EQ(session_.dir().Read("lines.dat"), "00100000\r\n0010030102\r\n");
}

TEST_F(SerialLink, TheRegistersEotInPlaceOfAHeaderEndsTheJobWell) {
  // A header-only receive writes the header file and ends after it.
  const std::string header = "0100006400000001010A0E";
  session_.Serve(
      "open\nexpect 02 '/20/'\nanswer 06\nexpect 04\nanswer 05\nexpect 06\nanswer 04\n"
      "open\nexpect 02 '/21/'\nanswer 06\nexpect 04\nanswer 05\nexpect 06\n"
      "answer 02 '/HDR1/" +
      header + "'\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(SerialJob(0, "/20/").WithHeader(Path("none.fds")).WithData(Path("none.dat")).Run(),
            PW_OK);
  EXPECT_FALSE(session_.dir().Exists("none.fds"));
  EXPECT_EQ(SerialJob(0, "/21/").WithHeader(Path("only.fds"), 1).Run(), PW_OK);
  EXPECT_EQ(session_.Finish(), "");
  EXPECT_EQ(session_.dir().Read("only.fds"), "01,00,0064,00,0000,01,01,0A,0E");
}

TEST_F(SerialLink, AnEotInsideAFileFailsTheJobAndKeepsWhatCame) {
  const std::string records = Records(2, 24, 5);
  session_.Serve(
      "open\nexpect 02 '/20/'\nanswer 06\nexpect 04\nanswer 05\nexpect 06\n"
      "answer 02 '/HDR1/0100006400000001010A0E'\nexpect 06\n"
      "answer 02 '00000200" +
      Hex(records) + "'\nexpect 06\nanswer 04\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(SerialJob(0, "/20/").WithHeader(Path("in.fds")).WithData(Path("in.dat")).Run(),
            PW_ERR_UNEXPECTED_EOT);
  EXPECT_EQ(session_.Finish(), "");
  EXPECT_EQ(session_.dir().Read("in.dat"), Hex(records));
}

TEST_F(SerialLink, EchoBackAcceptsAOneCharacterAnswer) {
  // No command: the request block with the current sequence, which stays.
  session_.dir().Write("request.txt", "ab\r\nnot sent");
  session_.Serve(
      "expect 02 'ab'\nanswer 06\nanswer 02 'Z'\nexpect 04\n"
      "expect 02 'ab'\nanswer 02 'Y'\nexpect 04\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  PwTransferControl control{};
  const std::string request = Path("request.txt");
  const std::string answer = Path("answer.txt");
  const PwSendFileParams requestFile{request.c_str(), 3000};
  PwDataFileParams answerFile{0, 77, answer.c_str(), 0};
  EXPECT_EQ(Pw_EchoBack(&control, &requestFile, &answerFile), PW_OK);
  EXPECT_EQ(answerFile.byteTotal, 1);
  EXPECT_EQ(session_.dir().Read("answer.txt"), "Z");
  EXPECT_EQ(Pw_EchoBack(&control, &requestFile, &answerFile), PW_OK);
  EXPECT_EQ(session_.Finish(), "");
  const auto packets = Packets();
  EXPECT_EQ(packets[0].header, packets[2].header);
}

TEST_F(SerialLink, SingleFileCallsSendLinesAndWriteBlocksAsTheyCome) {
  session_.dir().Write("plain.txt", "first\r\nsecond");
  // Pw_Read starts no receive: the receive sequence runs on from where it was
  // (0), so the register's blocks carry 1 and 2; each follows the PC's ACK.
  session_.Serve(
      "expect 02 'first'\nanswer 06\nexpect 02 'second'\nanswer 06\nexpect 04\n"
      "expect 06\nraw " +
      SerialBlockHex(1, "one") + "\nexpect 06\nraw " + SerialBlockHex(2, "two") +
      "\nexpect 06\nanswer 04\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  const std::string plain = Path("plain.txt");
  const PwSendFileParams send{plain.c_str(), 3000};
  EXPECT_EQ(Pw_Write(&send), PW_OK);
  const std::string got = Path("got.txt");
  PwDataFileParams read{0, 99, got.c_str(), 3000};
  EXPECT_EQ(Pw_Read(&read), PW_OK);
  EXPECT_EQ(read.byteTotal, 6);
  EXPECT_EQ(session_.Finish(), "");
  EXPECT_EQ(session_.dir().Read("got.txt"), "onetwo");
}

TEST_F(SerialLink, NakAndSilenceResendTheBlockThenGiveUpWithEot) {
  session_.Serve(
      "open\nexpect 02 '/10/'\nanswer 15\nexpect 02 '/10/'\nexpect 02 '/10/'\n"
      "expect 04\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(SerialJob(1, "/10/").SerialTimes(300, 300).Retries(2).PollRetries(0).Run(),
            PW_ERR_TIMEOUT);
  EXPECT_EQ(session_.Finish(), "");
  const auto packets = Packets();
  ASSERT_EQ(packets.size(), 5u);
  EXPECT_EQ(packets[1].raw, packets[3].raw) << "the same block, the same sequence";
}

TEST_F(SerialLink, SilenceResendsTheInviteButANakDoesNot) {
  // The register keeps silent at the first EOT, then answers the second with
  // a NAK and its ENQ at once: the NAK is no answer to wait on or resend for.
  session_.Serve(
      "open\nexpect 02 '/20/'\nanswer 06\nexpect 04\nexpect 04\nanswer 15\nanswer 05\n"
      "expect 06\nanswer 04\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(SerialJob(0, "/20/")
                .WithHeader(Path("none.fds"))
                .WithData(Path("none.dat"))
                .SerialTimes(300, 300)  // room for a busy machine
                .Retries(1)
                .Run(),
            PW_OK);
  EXPECT_EQ(session_.Finish(), "");
}

TEST_F(SerialLink, TheEndingEotIsResentAtOnceOnNakAndGivenUpAfterSilence) {
  // First job: silence until the resends are spent, then a last EOT. Second
  // job: a NAK and an ACK at once; the NAK has the EOT sent again.
  session_.Serve(
      "open\nexpect 02 '/10/'\nanswer 06\nexpect 04\nexpect 04\nexpect 04\n"
      "open\nexpect 02 '/10/'\nanswer 06\nexpect 04\nanswer 15\nanswer 06\nexpect 04\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(SerialJob(1, "/10/").SerialTimes(50, 50).Retries(1).Run(), PW_ERR_TIMEOUT);
  EXPECT_EQ(SerialJob(1, "/10/").Retries(1).Run(), PW_OK);
  EXPECT_EQ(session_.Finish(), "");
}

TEST_F(SerialLink, TheRegistersEotForADataBlockEndsTheJobAfterAPause) {
  // No EOT of the PC's own follows: the script would see it.
  session_.dir().Write("set.fds", "0100006400000001010A0E");
  session_.dir().Write("set.dat", Hex(Records(2, 24)));
  session_.Serve("open\nexpect 02 '/10/'\nanswer 06\nexpect 02\nanswer 06\nexpect 02\nanswer 04\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(SerialJob(1, "/10/").WithHeader(Path("set.fds")).WithData(Path("set.dat")).Run(),
            PW_ERR_UNEXPECTED_EOT);
  EXPECT_EQ(session_.Finish(), "");
}

TEST_F(SerialLink, AFailedDataBlockIsFollowedByAPlainEot) {
  session_.dir().Write("set.fds", "0100006400000001010A0E");
  session_.dir().Write("set.dat", Hex(Records(2, 24)));
  session_.Serve(
      "open\nexpect 02 '/10/'\nanswer 06\nexpect 02\nanswer 06\nexpect 02\n"
      "expect 04\nexpect 04\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(SerialJob(1, "/10/")
                .WithHeader(Path("set.fds"))
                .WithData(Path("set.dat"))
                .SerialTimes(300, 300)
                .Retries(0)
                .Run(),
            PW_ERR_TIMEOUT);
  EXPECT_EQ(session_.Finish(), "");
}

TEST_F(SerialLink, RefusesWhatABlockCannotCarry) {
  // A command or header longer than a block, or an unknown link start:
  // refused, never cut. A refused header ends the job with a plain EOT.
  session_.dir().Write("long.fds",
                       "01000064000000010101" + std::string(976, '0'));  // 996 characters
  session_.dir().Write("set.dat", "AB");
  session_.Serve("open\nexpect 02 '/10/'\nanswer 06\nexpect 04\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(SerialJob(1, std::string(1001, 'x')).Run(), PW_ERR_STATE);
  EXPECT_EQ(SerialJob(1, "/10/").LinkStart(3).Run(), PW_ERR_STATE);
  EXPECT_EQ(SerialJob(1, "/10/").WithHeader(Path("long.fds")).WithData(Path("set.dat")).Run(),
            PW_ERR_HEADER_FILE);
  EXPECT_EQ(session_.Finish(), "");
}

TEST_F(SerialLink, CancelEndsTheWaitForAnAnswerWithEot) {
  // Nothing arrives: the cancel ends the wait long before its minute, and EOT
  // tells the register, as it would instead of a resend.
  auto& fake = session_.Serve("open\nexpect 02 '/10/'\nsignal\nexpect 04\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  auto job = std::async(std::launch::async,
                        [] { return SerialJob(1, "/10/").SerialTimes(60000, 60000).Run(); });
  ASSERT_TRUE(fake.WaitForSignal(std::chrono::seconds(5)));
  // The register has the whole block, but the PC may not yet have left its
  // send, where a cancel ends the job without EOT: the cancel comes once it
  // waits for the answer.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(Pw_Cancel(1), PW_OK);
  EXPECT_EQ(job.get(), PW_ERR_CANCELLED);
  EXPECT_EQ(session_.Finish(), "");
}

TEST_F(SerialLink, ThePortGoingAwayIsDsrLost) {
  // The other end of the line vanishes: the modem lines read off, the timer
  // takes the line down, and it stays down for the next job until the link
  // is opened again.
  session_.Serve("open\nexpect 02 '/10/'\nclose\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(SerialJob(1, "/10/").Run(), PW_ERR_DSR_LOST);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(SerialJob(1, "/10/").Run(), PW_ERR_DSR_LOST);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  EXPECT_EQ(session_.Finish(), "");
}

TEST_F(SerialLink, OpenAndSignalWriteFollowTheStateRules) {
  session_.Serve("");
  EXPECT_EQ(Pw_SignalWrite(3), PW_ERR_STATE) << "no serial layer yet";
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(session_.Open(), PW_ERR_ALREADY_OPEN);
  const PwOpenNwkParams nwk{"127.0.0.1", "192.168.0.10", 1};
  EXPECT_EQ(Pw_Open_NWK(&nwk), PW_ERR_STATE);
  EXPECT_EQ(Pw_SignalWrite(3), PW_OK);
  EXPECT_EQ(Pw_SignalWrite(0), PW_OK);
  EXPECT_EQ(session_.Finish(), "");
  EXPECT_EQ(Pw_SignalWrite(3), PW_ERR_STATE) << "the close ended the serial layer";
}

TEST(SerialOpen, AFailedOpenLeavesTheLayerStartedUnlessThePortHadOpened) {
  testing_support::TempDir dir;
  testing_support::ScopedEnv scale("QRM910_PW_TIMEOUT_SCALE", "0.02");
  testing_support::ScopedEnv com("QRM910_COM3", (dir / "no-such-port").string());
  Pw_Initialize();
  const PwOpenRsParams badBaud{"000001", 3, 5, 1};
  EXPECT_EQ(Pw_Open_RS(&badBaud), PW_ERR_NO_LINK);
  const PwOpenRsParams missing{"000001", 3, 4, 1};
  EXPECT_EQ(Pw_Open_RS(&missing), PW_ERR_NO_LINK);
  EXPECT_EQ(Pw_SignalWrite(1), PW_ERR_NO_LINK) << "the layer is started, no link";
  const PwOpenUsbParams usb{"x"};
  EXPECT_EQ(Pw_Open_USB(&usb), PW_ERR_STATE);
  const PwOpenRsParams noPort{"000001", 0, 4, 1};
  EXPECT_EQ(Pw_Open_RS(&noPort), PW_ERR_NO_LINK);
  Pw_End();
}

}  // namespace
}  // namespace portwire_testing
