// The USB link's own frames and behaviour against the fake register.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "portwire/tests/fake/link_endpoints.h"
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

// A register that presents itself as a USB serial terminal: the node is a
// pseudo-terminal in the terminal's default mode, the frames a byte stream.
class UsbDeviceOnATerminal : public testing::Test {
 protected:
  using Bytes = fake_register::Bytes;
  static constexpr std::chrono::milliseconds kSecond{1000};

  int master() const { return terminal_.master.get(); }

  // Writes bytes on the register's side in pieces of at most piece bytes,
  // with a pause after each.
  void Send(const Bytes& bytes, std::size_t piece, std::chrono::milliseconds pause = {}) const {
    for (std::size_t sent = 0; sent < bytes.size();) {
      const ssize_t wrote =
          ::write(master(), bytes.data() + sent, std::min(piece, bytes.size() - sent));
      if (wrote < 0 && errno == EAGAIN) {
        pollfd entry{master(), POLLOUT, 0};
        ::poll(&entry, 1, 100);
        continue;
      }
      ASSERT_GT(wrote, 0);
      sent += static_cast<std::size_t>(wrote);
      std::this_thread::sleep_for(pause);
    }
  }
  // What the register's side reads within the time: up to count bytes.
  Bytes Receive(std::size_t count, std::chrono::milliseconds within) const {
    Bytes got(count);
    std::size_t have = 0;
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (have < count && std::chrono::steady_clock::now() < deadline) {
      pollfd entry{master(), POLLIN, 0};
      ::poll(&entry, 1, 10);
      const ssize_t read = ::read(master(), got.data() + have, count - have);
      if (read > 0)
        have += static_cast<std::size_t>(read);
    }
    got.resize(have);
    return got;
  }
  termios Settings() const {
    termios settings{};
    EXPECT_EQ(::tcgetattr(master(), &settings), 0);  // on the master: the terminal's own
    return settings;
  }
  static Bytes Frame(const Bytes& payload) {
    const auto frame = portwire::EncodeUsbFrame(payload);
    return Bytes(frame.begin(), frame.end());
  }

  fake_register::PseudoTerminal terminal_ = fake_register::OpenPseudoTerminal();
};

TEST_F(UsbDeviceOnATerminal, IsRawWhileOpenAndGetsItsOwnSettingsBack) {
  const termios before = Settings();
  ASSERT_TRUE(before.c_lflag & ECHO) << "a terminal in its default mode";
  {
    const auto device = portwire::UsbDevice::Open(terminal_.device);
    ASSERT_TRUE(device);
    const termios open = Settings();
    EXPECT_EQ(open.c_lflag & (ECHO | ECHONL | ICANON | ISIG | IEXTEN), 0u);
    EXPECT_EQ(open.c_iflag & (IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT), 0u);
    EXPECT_EQ(open.c_oflag & OPOST, 0u);
    EXPECT_EQ(open.c_cflag & (CSIZE | PARENB | CRTSCTS), static_cast<tcflag_t>(CS8));
  }
  const termios after = Settings();
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_cflag, before.c_cflag);
  EXPECT_EQ(Bytes(std::begin(after.c_cc), std::end(after.c_cc)),
            Bytes(std::begin(before.c_cc), std::end(before.c_cc)));
}

TEST_F(UsbDeviceOnATerminal, FramesOfEveryByteValuePassWholeAndUnchanged) {
  const auto device = portwire::UsbDevice::Open(terminal_.device);
  ASSERT_TRUE(device);
  // Every byte value, the terminal's special ones (CR, LF, ^C, ^D, ^Z, XON,
  // XOFF, DEL) among them, in the data and in the length bytes.
  const Bytes special = {0x0D, 0x0A, 0x03, 0x04, 0x1A, 0x11, 0x13, 0x7F};
  std::vector<Bytes> payloads(4);
  for (std::size_t i = 0; i < 1022; ++i) {
    payloads[0].push_back(static_cast<std::uint8_t>(i));
    payloads[1].push_back(static_cast<std::uint8_t>(255 - i % 256));
  }
  for (std::size_t i = 0; i < 0x030A; ++i)
    payloads[2].push_back(special[i % special.size()]);
  // Thirteen LF bytes, not CR LF: the frame's length, 13, is a CR too.
  payloads[3] = Bytes(std::size_t{13}, std::uint8_t{0x0A});
  std::vector<std::uint8_t> payload;

  for (const Bytes& sent : payloads) {
    SCOPED_TRACE(sent.size());
    ASSERT_EQ(device->WriteFrame(sent, kSecond, nullptr), PW_OK);
    EXPECT_EQ(Hex(Receive(1025, std::chrono::milliseconds(300))), Hex(Frame(sent)))
        << "the frame as it was written, and nothing echoed or added";
    // A frame that arrives in pieces of a few bytes.
    Send(Frame(sent), 5, std::chrono::milliseconds(0));
    ASSERT_EQ(device->ReadFrame(payload, kSecond, nullptr), PW_OK);
    EXPECT_EQ(Hex(payload), Hex(sent));
  }
  // Several frames in one write: each read takes one of them.
  Bytes two = Frame(payloads[1]);
  const Bytes second = Frame(payloads[2]);
  two.insert(two.end(), second.begin(), second.end());
  Send(two, two.size());
  for (const Bytes* expected : {&payloads[1], &payloads[2]}) {
    ASSERT_EQ(device->ReadFrame(payload, kSecond, nullptr), PW_OK);
    EXPECT_EQ(Hex(payload), Hex(*expected));
  }
  EXPECT_TRUE(Receive(1, std::chrono::milliseconds(50)).empty()) << "nothing echoed";
}

TEST_F(UsbDeviceOnATerminal, TheTimeOutAndTheCancelApplyToTheWholeFrame) {
  const auto device = portwire::UsbDevice::Open(terminal_.device);
  ASSERT_TRUE(device);
  Bytes sent;
  for (int i = 0; i < 300; ++i)
    sent.push_back(static_cast<std::uint8_t>(i * 7));
  const Bytes frame = Frame(sent);
  std::vector<std::uint8_t> payload;
  std::mutex mutex;
  portwire::CancelRequest cancel(mutex);

  // Pieces keep coming, each well within the time-out, but the frame is not
  // whole before it ends.
  constexpr std::size_t kFirst = 15;
  auto slowly = std::async(std::launch::async, [&] {
    Send(Bytes(frame.begin(), frame.begin() + kFirst), 1, std::chrono::milliseconds(60));
  });
  EXPECT_EQ(device->ReadFrame(payload, std::chrono::milliseconds(300), nullptr), PW_ERR_TIMEOUT);
  EXPECT_EQ(slowly.wait_for(std::chrono::seconds(0)), std::future_status::timeout)
      << "the time-out ran while pieces still came";
  slowly.get();
  // A cancel ends the wait for the rest as well.
  cancel.Set();
  EXPECT_EQ(device->ReadFrame(payload, kSecond, &cancel), PW_ERR_CANCELLED);
  cancel.Clear();
  // What arrived stays: the rest completes the frame, and the stream stays in step.
  Send(Bytes(frame.begin() + kFirst, frame.end()), 100);
  ASSERT_EQ(device->ReadFrame(payload, kSecond, &cancel), PW_OK);
  EXPECT_EQ(Hex(payload), Hex(sent));
  Send(Frame({0x42}), 1024);
  ASSERT_EQ(device->ReadFrame(payload, kSecond, &cancel), PW_OK);
  EXPECT_EQ(Hex(payload), "42");
}

// A terminal's frames have no bounds of their own: a stray byte before one
// puts every later frame out of step, and such frames once read as empty
// ones. A gathered frame that does not decode cleanly fails its read and what
// else came is dropped, so that the next frame is read whole.
TEST_F(UsbDeviceOnATerminal, AFrameOutOfStepFailsItsReadAndTheInputIsDropped) {
  const auto device = portwire::UsbDevice::Open(terminal_.device);
  ASSERT_TRUE(device);
  const Bytes sent = {0x00, 0x16, 0x00, 0x01, 0x7F};
  Bytes dirtyPadding = Frame(sent);
  dirtyPadding[700] = 0x01;
  const struct {
    std::string_view name;
    Bytes before;  // what comes before two whole frames
  } cases[] = {
      {"a NUL byte: the length 0, the frame's bytes in the padding", {0x00}},
      {"a byte of 05: a length beyond the frame", {0x05}},
      {"a frame whose padding is not zero", dirtyPadding},
  };
  std::vector<std::uint8_t> payload;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes stream = c.before;
    // (A pseudo-terminal holds at most 4095 bytes unread.)
    for (int i = 0; i < 2; ++i) {
      const Bytes frame = Frame(sent);
      stream.insert(stream.end(), frame.begin(), frame.end());
    }
    Send(stream, stream.size());
    // All of it arrived before the read.
    int queued = 0;
    const auto deadline = std::chrono::steady_clock::now() + kSecond;
    while ((::ioctl(device->fd(), FIONREAD, &queued) != 0 ||
            static_cast<std::size_t>(queued) < stream.size()) &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(static_cast<std::size_t>(queued), stream.size());

    EXPECT_EQ(device->ReadFrame(payload, kSecond, nullptr), PW_ERR_USB_READ);
    EXPECT_EQ(device->ReadFrame(payload, std::chrono::milliseconds(100), nullptr), PW_ERR_TIMEOUT)
        << "nothing is left of the stream out of step";
    Send(Frame({0x42}), 1024);
    ASSERT_EQ(device->ReadFrame(payload, kSecond, nullptr), PW_OK);
    EXPECT_EQ(Hex(payload), "42");
  }
}

}  // namespace
}  // namespace portwire_testing
