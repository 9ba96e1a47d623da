// The COM port on a terminal device, against a pseudo-terminal.

#include "platform/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"

namespace platform {
namespace {

// The master side of a pseudo-terminal: what stands at the other end of the line.
struct PseudoTerminal {
  // Each step must succeed in turn, from open through grant, unlock and naming the slave side; if
  // any fails, device stays empty, which the tests check before they open it.
  PseudoTerminal() : master(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
    char name[128] = {};
    if (master && ::grantpt(master.get()) == 0 && ::unlockpt(master.get()) == 0 &&
        ::ptsname_r(master.get(), name, sizeof name) == 0)
      device = name;
  }
  UniqueFd master;
  std::string device;
};

TEST(SerialPort, ComPortsMapToDevices) {
  // COM3 is pointed at an arbitrary path and COM1 is given no value, so ComDevicePath(1) must fall
  // back to its built-in device while COM3 takes the variable; 0 and negative numbers give an
  // empty path.
  testing_support::ScopedEnv com3("QRM910_COM3", "/tmp/register-line");
  testing_support::ScopedEnv com1("QRM910_COM1", std::nullopt);
  EXPECT_EQ(ComDevicePath(1), "/dev/ttyS0");
  EXPECT_EQ(ComDevicePath(3), "/tmp/register-line");
  EXPECT_EQ(ComDevicePath(0), "");
  EXPECT_EQ(ComDevicePath(-2), "");
}

TEST(SerialPort, MovesBytesUnchangedAndReadsWithoutWaiting) {
  PseudoTerminal line;
  ASSERT_FALSE(line.device.empty());
  // The error starts at a failure value, so the kNone expectation shows that Open wrote it.
  PortOpenError error = PortOpenError::kOpen;
  auto port = TermiosSerialPort::Open(line.device, 38400, error);
  ASSERT_TRUE(port);
  EXPECT_EQ(error, PortOpenError::kNone);

  std::uint8_t byte = 0;
  // Nothing has been sent yet, so this read must return kNone at once rather than block.
  EXPECT_EQ(port->ReadByte(byte), PortRead::kNone);
  // The literal is split because "\x020abcAA" would be read as one hex escape; the ten bytes mix
  // control codes, CR and 0xFF to show there is no CR translation and no eighth-bit stripping.
  const std::string sent = std::string(
      "\x02"
      "0abcAA\r\x04\xFF",
      10);
  ASSERT_EQ(::write(line.master.get(), sent.data(), sent.size()), 10);
  port->WaitForInput(std::chrono::milliseconds(1000));
  std::string got;
  // Each try either takes one byte or waits 10 ms, so the loop gives up after about one second
  // more.
  for (int i = 0; i < 100 && got.size() < sent.size(); ++i) {
    if (port->ReadByte(byte) == PortRead::kByte)
      got += static_cast<char>(byte);
    else
      port->WaitForInput(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(got, sent) << "raw: no echo, no translation, all eight bits";

  // The LF after the CR shows that output is not translated either: the master must see exactly
  // these three bytes.
  for (const char c : std::string("\x06\r\n", 3))
    EXPECT_EQ(port->WriteByte(static_cast<std::uint8_t>(c)), PortWrite::kWritten);
  // The bytes cross the pseudo-terminal in their own time, perhaps in pieces.
  std::string back;
  for (int i = 0; i < 100 && back.size() < 3; ++i) {
    pollfd entry{line.master.get(), POLLIN, 0};
    char piece[8];
    // A 10 ms poll for each of at most 100 tries bounds the wait for the echo at about one second.
    if (::poll(&entry, 1, 10) > 0) {
      const ssize_t got = ::read(line.master.get(), piece, sizeof piece);
      if (got > 0)
        back.append(piece, static_cast<std::size_t>(got));
    }
  }
  EXPECT_EQ(back, std::string("\x06\r\n", 3));
}

TEST(SerialPort, APseudoTerminalReadsAsEveryLineOn) {
  PseudoTerminal line;
  PortOpenError error;
  auto port = TermiosSerialPort::Open(line.device, 9600, error);
  ASSERT_TRUE(port);
  port->SetDtr(true);
  port->SetRts(false);
  const ModemLines lines = port->Lines();
  // A pseudo-terminal has no real modem lines, yet the test expects DSR, CD and CTS all reported
  // on, whatever DTR and RTS were set to.
  EXPECT_TRUE(lines.dsr && lines.cd && lines.cts);
}

TEST(SerialPort, ThePortCanBeOpenedAgainAfterItsClose) {
  PseudoTerminal line;
  PortOpenError error;
  for (int i = 0; i < 2; ++i)
    EXPECT_TRUE(TermiosSerialPort::Open(line.device, 2400, error)) << i;
}

TEST(SerialPort, OpenFailuresSayWhy) {
  testing_support::TempDir dir;
  const auto file = dir.Write("plain.txt", "not a terminal");
  PseudoTerminal line;
  PortOpenError error = PortOpenError::kNone;
  // A missing path or an empty path fails at the open itself (kOpen); a plain file opens but
  // cannot be set up as a terminal (kSetup).
  EXPECT_FALSE(TermiosSerialPort::Open((dir / "absent").string(), 9600, error));
  EXPECT_EQ(error, PortOpenError::kOpen);
  EXPECT_FALSE(TermiosSerialPort::Open("", 9600, error));
  EXPECT_EQ(error, PortOpenError::kOpen);
  EXPECT_FALSE(TermiosSerialPort::Open(file.string(), 9600, error));
  EXPECT_EQ(error, PortOpenError::kSetup);
  // The test expects 115200 to be refused at setup, while 2400, 9600 and 38400 are accepted
  // elsewhere in this file.
  EXPECT_FALSE(TermiosSerialPort::Open(line.device, 115200, error));
  EXPECT_EQ(error, PortOpenError::kSetup);
}

TEST(SerialPort, AWriteToALineWhoseOtherEndIsGoneFails) {
  PseudoTerminal line;
  PortOpenError error;
  auto port = TermiosSerialPort::Open(line.device, 38400, error);
  ASSERT_TRUE(port);
  // Closing the master hangs up the line, so the next write must report kFailed.
  line.master.Reset();
  EXPECT_EQ(port->WriteByte(0x05), PortWrite::kFailed);
}

}  // namespace
}  // namespace platform
