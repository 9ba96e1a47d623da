// The USB link's own frames and behaviour against the fake register.

#include <gtest/gtest.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include <future>
#include <thread>

#include "portwire/tests/link_test_support.h"
#include "portwire/usb/usb_device.h"

namespace portwire_testing {
namespace {

class UsbLink : public testing::Test {
 protected:
  std::string Path(std::string_view name) const { return (session_.dir() / name).string(); }
  LinkSession session_{Transport::kUsb};
};

constexpr char kRegisterHeader[] = "A1A2B3B4B5B6B7B8B9BABBBCBDBEBFC0C1C2C3C4C5C6";  // 22 bytes

TEST_F(UsbLink, ThePcEchoesThePacketHeaderOfTheRegister) {
  session_.Serve(std::string("usb-header ") + kRegisterHeader +
                 "\nopen\nexpect 00 '/30/'\nanswer 01\nexpect 81\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(Job(1, "/30/").Run(), PW_OK);
  ASSERT_EQ(session_.Finish(), "");
  const auto packets = session_.fake().packets();
  ASSERT_EQ(packets.size(), 3u);
  // Before anything was received the header is zero; then bytes 0-1 and 4-21
  // are the register's, byte 2 the kind, byte 3 zero.
  EXPECT_EQ(Hex(packets[0].raw), "0016" + std::string(4, '0') + "0F" + std::string(2038, '0'));
  EXPECT_EQ(Hex(packets[1].header), "A1A20000B5B6B7B8B9BABBBCBDBEBFC0C1C2C3C4C5C6");
  EXPECT_EQ(Hex(packets[1].raw).substr(0, 4), "001A");
  EXPECT_EQ(Hex(packets[2].header), "A1A28100B5B6B7B8B9BABBBCBDBEBFC0C1C2C3C4C5C6");
}

TEST_F(UsbLink, AHeaderMessageFillsItsFrameAndZerosTheRest) {
  // 89 bytes of header: 178 characters, L = 22 + 6 + 178 = 206.
  const std::string header =
      "010000640000000101"
      "01" +
      std::string(158, '0');  // one field of 1
  ASSERT_EQ(header.size(), 178u);
  session_.dir().Write("big.fds", header);
  session_.dir().Write("big.dat", "AB");
  session_.Serve("open\nexpect 00 '/10/'\nanswer 01\nreceive-set\nexpect 81\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(Job(1, "/10/").WithHeader(Path("big.fds")).WithData(Path("big.dat")).Run(), PW_OK);
  ASSERT_EQ(session_.Finish(), "");
  const auto frame = session_.fake().packets()[2].raw;
  ASSERT_EQ(frame.size(), 1024u);
  EXPECT_EQ(Hex(frame).substr(0, 4), "00CE");
  EXPECT_EQ(Hex(frame).substr(2 * (2 + 206)), std::string(2 * (1024 - 208), '0'));
}

TEST_F(UsbLink, EmptyFramesAreReadAgainOnlyWithinTheTimeOut) {
  const std::string empty = "raw " + std::string(2048, '0') + "\n";
  session_.Serve("open\nexpect 00 '/30/'\n" + empty + empty + "answer 01\nexpect 81\n" +
                 "open\nexpect 00 '/30/'\n" + empty + "silence\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(Job(1, "/30/").Run(), PW_OK);
  EXPECT_EQ(Job(1, "/30/").Run(), PW_ERR_TIMEOUT);
  EXPECT_EQ(session_.Finish(), "");
}

TEST_F(UsbLink, TheOpeningAnswerMustBeOfKindOne) {
  session_.Serve("expect 0F\nanswer 02\nexpect 02\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(Job(1, "/30/").Run(), PW_ERR_USB_OPENING);
  EXPECT_EQ(session_.Finish(), "");
}

TEST_F(UsbLink, TheNodeVanishingIsTheDevicesRemoval) {
  // The register disappears while the PC waits: the wait ends at once with
  // 87, and every later transfer fails until the link is closed.
  session_.Serve("open\nexpect 00 '/30/'\ndelay 20\nunlink\nsilence\n",
                 fake_register::Options{.closeTimeout = std::chrono::milliseconds(3000)});
  ASSERT_EQ(session_.Open(), PW_OK);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Job(1, "/30/").Run(), PW_ERR_USB_READ);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(800))
      << "woken by the removal, not by the time-out";
  EXPECT_EQ(Job(1, "/30/").LinkStart(2).Run(), PW_ERR_USB_WRITE);
  EXPECT_EQ(session_.Finish(), "");
}

TEST_F(UsbLink, TooLongUnitsAreRefusedNotCut) {
  session_.dir().Write("long.fds", "01000064000000010101" + std::string(976, '0'));  // 996 chars
  session_.dir().Write("set.dat", "AB");
  session_.Serve("open\nexpect 00 '/10/'\nanswer 01\nexpect 82\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(Job(1, std::string(1001, 'x')).Run(), PW_ERR_STATE);  // nothing sent
  EXPECT_EQ(Job(1, "/10/").WithHeader(Path("long.fds")).WithData(Path("set.dat")).Run(),
            PW_ERR_HEADER_FILE);
  EXPECT_EQ(session_.Finish(), "");
}

TEST_F(UsbLink, AReceivingCommandOnlyJobDrainsAndAborts) {
  session_.Serve("open\nexpect 00 '/31/'\nexpect 82\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(Job(0, "/31/").Run(), PW_ERR_DATA_FILE);
  EXPECT_EQ(session_.Finish(), "");
}

TEST_F(UsbLink, ADataFileThatCannotBeCreatedAbortsTheJob) {
  session_.Serve("open\nexpect 00 '/20/'\nanswer 43 '/HDR1/0100006400000001010A0E'\nexpect 82\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  EXPECT_EQ(Job(0, "/20/").WithHeader(Path("in.fds")).WithData(Path("no-such-folder/in.dat")).Run(),
            PW_ERR_DATA_FILE);
  EXPECT_EQ(session_.Finish(), "");
}

TEST_F(UsbLink, OpenRefusesNamesOutsideTheDeviceFolder) {
  for (const char* name : {"", "..", "../qrm910usb0", "a/b", "no-such-node"}) {
    PwOpenUsbParams params{name};
    EXPECT_EQ(Pw_Open_USB(&params), PW_ERR_USB_OPEN) << name;
  }
}

TEST_F(UsbLink, SingleFileCallsMoveTheFileAsItIs) {
  session_.dir().Write("plain.bin", std::string(1500, 'z'));
  session_.Serve(
      "expect 04\nanswer 01\nexpect 44\nanswer 01\n"
      "expect 01\nanswer 04 'first'\nexpect 01\nanswer 44 'second'\n");
  ASSERT_EQ(session_.Open(), PW_OK);
  const std::string plain = Path("plain.bin");
  const PwSendFileParams send{plain.c_str(), 0};
  EXPECT_EQ(Pw_Write(&send), PW_OK);
  const std::string got = Path("got.txt");
  PwDataFileParams read{0, 99, got.c_str(), 0};
  EXPECT_EQ(Pw_Read(&read), PW_OK);
  EXPECT_EQ(read.byteTotal, 11);
  EXPECT_EQ(session_.Finish(), "");
  EXPECT_EQ(session_.dir().Read("got.txt"), "first\r\nsecond\r\n");
  const auto packets = session_.fake().packets();
  EXPECT_EQ(packets[0].data.size() + packets[1].data.size(), 1500u);
}

TEST(UsbDeviceWaits, EndAtOnceOnACancelButNotWithoutOne) {
  // The device's read and write waits, the write's waiting for room the
  // register does not make: a cancel ends each well before its minute.
  int ends[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends), 0);
  const platform::UniqueFd registerEnd(ends[1]);
  portwire::UsbDevice device(platform::UniqueFd(ends[0]),
                             platform::UniqueFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), true,
                             "node");
  std::mutex mutex;
  portwire::CancelRequest cancel(mutex);
  std::vector<std::uint8_t> payload(100, 0x5A);
  const auto cancelled = [&](const auto& wait) {
    cancel.Clear();
    auto later = std::async(std::launch::async, [&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      cancel.Set();
    });
    const auto start = std::chrono::steady_clock::now();
    const PwResult result = wait();
    later.get();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    return result;
  };
  const std::chrono::minutes minute(1);

  EXPECT_EQ(cancelled([&] { return device.ReadFrame(payload, minute, &cancel); }),
            PW_ERR_CANCELLED);
  while (::send(ends[0], payload.data(), payload.size(), MSG_DONTWAIT) > 0) {
  }  // no room left
  EXPECT_EQ(cancelled([&] { return device.WriteFrame(payload, minute, &cancel); }),
            PW_ERR_CANCELLED);
  EXPECT_EQ(device.WriteFrame(payload, std::chrono::milliseconds(50), nullptr), PW_ERR_TIMEOUT)
      << "a write not given the request waits out its time";
}

}  // namespace
}  // namespace portwire_testing
