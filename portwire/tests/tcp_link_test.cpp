// The TCP link's own bytes and behaviour against the fake register.

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "portwire/tests/fake/unanswered_listener.h"

#include "portwire/tests/link_test_support.h"

namespace portwire_testing {
namespace {

class TcpLink : public testing::Test {
 protected:
  std::string Path(std::string_view name) const { return (session_.dir() / name).string(); }
  LinkSession session_{Transport::kTcp};
};

TEST_F(TcpLink, PacketsCarryTheirBytesExactly) {
  // The PC's address ends in 010 (leading zeros read as decimal): id byte 0A.
  session_.Serve("expect 00 'ab'\nanswer 01\nexpect 81\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(Job(1, "ab").Run(), PW_OK);
  ASSERT_EQ(session_.Finish(), "");
  const auto packets = session_.fake().packets();
  ASSERT_EQ(packets.size(), 2u);
  EXPECT_EQ(Hex(packets[0].raw), "00060A0000006162D3");
  EXPECT_EQ(Hex(packets[1].raw), "00040A0081008F");
}

TEST_F(TcpLink, TextLinesRunOnInSequence) {
  session_.dir().Write("text.dat", "AA\r\nBB");
  session_.Serve("expect 00 '/40/'\nanswer 01\nreceive-text\nexpect 81\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(Job(1, "/40/").WithData(Path("text.dat")).Run(), PW_OK);
  ASSERT_EQ(session_.Finish(), "");
  const auto packets = session_.fake().packets();
  ASSERT_EQ(packets.size(), 4u);
  EXPECT_EQ(Hex(packets[1].header) + " " + Hex(packets[1].data), "0A000500 AA");
  EXPECT_EQ(Hex(packets[2].header) + " " + Hex(packets[2].data), "0A014500 BB");
}

TEST_F(TcpLink, TheProbeBeforeASendKeepsTheRegistersData) {
  // The register sends its whole data set before the PC's command goes out:
  // the probe must look at the waiting bytes, not take one.
  const std::string records = Records(4, 24, 5);
  session_.Serve("send-set 0100006400000001010A0E " + Hex(records) +
                 "\nexpect 00 '/20/'\nexpect 81\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));  // the set is waiting
  EXPECT_EQ(Job(0, "/20/").WithHeader(Path("in.fds")).WithData(Path("in.dat")).Run(), PW_OK);
  EXPECT_EQ(session_.Finish(), "");
  EXPECT_EQ(session_.dir().Read("in.dat"), Hex(records));
}

TEST_F(TcpLink, NoSendAttemptsSendNothingAndSucceed) {
  session_.Serve("");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(Job(0, "/30/").Retries(0).Run(), PW_OK);
  EXPECT_EQ(session_.Finish(), "");
  EXPECT_TRUE(session_.fake().packets().empty());
}

TEST_F(TcpLink, StopsReceivingAfterTheFileMarkedLast) {
  // The header says three parts, but its kind 43 marks the only file the last.
  const std::string records = Records(2, 24, 6);
  session_.Serve("expect 00 '/20/'\nsend-set 0100006400000001030A0E " + Hex(records) +
                 "\nexpect 81\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(Job(0, "/20/").WithHeader(Path("in.fds")).WithData(Path("in.dat")).Run(), PW_OK);
  EXPECT_EQ(session_.Finish(), "");
}

TEST_F(TcpLink, ACommandTooLongForAPacketIsRefusedUnsent) {
  const std::string fits(1453, 'x');
  session_.Serve("expect 00 '" + fits + "'\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(Job(1, fits + "y").Run(), PW_ERR_STATE);
  EXPECT_EQ(Job(0, fits).Run(), PW_OK);  // not answered when the PC receives
  EXPECT_EQ(session_.Finish(), "");
}

TEST_F(TcpLink, OpenFailsOnBadAddressesAndRefusedConnections) {
  const PwOpenNwkParams cases[] = {
      {"127.0.0.1", "192.168.0", 1},  // three numbers
      {"127.0.0.256", "192.168.0.10", 1},
      {"127.0.0.1", "192.168.0.10", 0},  // no port
      {"127.0.0.1", "192.168.0.10", 1},  // nothing listens
  };
  for (const auto& params : cases)
    EXPECT_EQ(Pw_Open_NWK(&params), PW_ERR_NO_LINK);
  PwOpenUsbParams usb{"qrm910usb0"};
  EXPECT_EQ(Pw_Open_USB(&usb), PW_ERR_STATE) << "the TCP layer stays started after a failed open";
}

TEST_F(TcpLink, ACancelEndsAConnectThatGetsNoAnswer) {
  const fake_register::UnansweredListener listener;
  ASSERT_TRUE(listener.full()) << "the system answered every connection";
  const PwOpenNwkParams params{"127.0.0.1", kPcAddress, listener.port()};
  auto open = std::async(std::launch::async, [&] { return Pw_Open_NWK(&params); });
  ASSERT_EQ(open.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout)
      << "the connect waits";
  const auto cancelled = std::chrono::steady_clock::now();
  ASSERT_EQ(Pw_Cancel(1), PW_OK);
  EXPECT_EQ(open.get(), PW_ERR_NO_LINK);
  EXPECT_LT(std::chrono::steady_clock::now() - cancelled, std::chrono::seconds(5));
}

}  // namespace
}  // namespace portwire_testing
