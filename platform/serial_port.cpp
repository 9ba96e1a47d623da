#include "platform/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>

namespace platform {
namespace {

bool SpeedOf(int baud, speed_t& speed) {
  switch (baud) {
    case 2400:
      speed = B2400;
      return true;
    case 4800:
      speed = B4800;
      return true;
    case 9600:
      speed = B9600;
      return true;
    case 19200:
      speed = B19200;
      return true;
    case 38400:
      speed = B38400;
      return true;
    default:
      return false;
  }
}

bool Retryable(int error) {
  return error == EINTR || error == EAGAIN || error == EWOULDBLOCK;
}

}  // namespace

std::string ComDevicePath(int portNumber) {
  if (portNumber < 1)
    return {};
  const std::string setting = "QRM910_COM" + std::to_string(portNumber);
  if (const char* device = std::getenv(setting.c_str()); device && *device)
    return device;
  return "/dev/ttyS" + std::to_string(portNumber - 1);
}

std::unique_ptr<TermiosSerialPort> TermiosSerialPort::Open(const std::string& device, int baud,
                                                           PortOpenError& error) {
  error = PortOpenError::kOpen;
  if (device.empty())
    return nullptr;
  UniqueFd fd(::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (!fd)
    return nullptr;
  error = PortOpenError::kSetup;
  termios settings{};
  speed_t speed = B0;
  if (!SpeedOf(baud, speed) || ::tcgetattr(fd.get(), &settings) != 0)
    return nullptr;
  // Nobody else may open the port while the link has it (root is not held off).
  ::ioctl(fd.get(), TIOCEXCL);

  ::cfmakeraw(&settings);
  settings.c_cflag &= ~(CSIZE | CSTOPB | CRTSCTS);
  // CLOCAL: the link watches the carrier itself; a lost carrier must not hang the port up.
  settings.c_cflag |= CS7 | PARENB | PARODD | CREAD | CLOCAL;
  // A byte with a parity error reads as 0, which the block checksum then refuses.
  settings.c_iflag |= INPCK;
  settings.c_iflag &= ~(IXON | IXOFF | IXANY | IGNPAR | PARMRK);
  settings.c_cc[VMIN] = 0;
  settings.c_cc[VTIME] = 0;
  if (::cfsetispeed(&settings, speed) != 0 || ::cfsetospeed(&settings, speed) != 0)
    return nullptr;
  if (::tcsetattr(fd.get(), TCSANOW, &settings) != 0) {
    // A device that cannot frame 7 bits with parity (a pseudo-terminal keeps
    // 8 bits) is reported as refusing; it is usable when it took the rest.
    termios taken{};
    if (errno != EINVAL || ::tcgetattr(fd.get(), &taken) != 0 ||
        taken.c_lflag != settings.c_lflag || ::cfgetospeed(&taken) != speed ||
        taken.c_cc[VMIN] != 0 || taken.c_cc[VTIME] != 0)
      return nullptr;
  }
  ::tcflush(fd.get(), TCIOFLUSH);
  error = PortOpenError::kNone;
  return std::make_unique<TermiosSerialPort>(std::move(fd));
}

TermiosSerialPort::~TermiosSerialPort() {
  ::ioctl(fd_.get(), TIOCNXCL);
}

PortRead TermiosSerialPort::ReadByte(std::uint8_t& byte) {
  if (begin_ == end_) {
    const ssize_t got = ::read(fd_.get(), buffer_, sizeof buffer_);
    if (got < 0)
      return Retryable(errno) ? PortRead::kNone : PortRead::kFailed;
    if (got == 0)
      return PortRead::kNone;
    begin_ = 0;
    end_ = static_cast<std::size_t>(got);
  }
  byte = buffer_[begin_++];
  return PortRead::kByte;
}

void TermiosSerialPort::WaitForInput(std::chrono::milliseconds timeout) {
  if (begin_ != end_)
    return;
  pollfd entry{fd_.get(), POLLIN, 0};
  const int ready = ::poll(&entry, 1, static_cast<int>(timeout.count()));
  // A hung-up device reports at once and forever: wait out the time instead
  // of letting the caller spin.
  if (ready > 0 && !(entry.revents & POLLIN))
    std::this_thread::sleep_for(timeout);
}

PortWrite TermiosSerialPort::WriteByte(std::uint8_t byte) {
  const ssize_t wrote = ::write(fd_.get(), &byte, 1);
  if (wrote == 1)
    return PortWrite::kWritten;
  if (wrote < 0 && !Retryable(errno))
    return PortWrite::kFailed;
  // Full output buffer: give the port a moment before the byte is tried again.
  pollfd entry{fd_.get(), POLLOUT, 0};
  ::poll(&entry, 1, 1);
  return PortWrite::kNotYet;
}

ModemLines TermiosSerialPort::Lines() {
  int bits = 0;
  if (::ioctl(fd_.get(), TIOCMGET, &bits) != 0)
    return errno == ENOTTY ? ModemLines{true, true, true} : ModemLines{};
  return {(bits & TIOCM_DSR) != 0, (bits & TIOCM_CD) != 0, (bits & TIOCM_CTS) != 0};
}

void TermiosSerialPort::SetLine(int line, bool on) {
  // A device without modem lines refuses with ENOTTY: nothing to drive.
  ::ioctl(fd_.get(), on ? TIOCMBIS : TIOCMBIC, &line);
}

void TermiosSerialPort::SetDtr(bool on) {
  SetLine(TIOCM_DTR, on);
}

void TermiosSerialPort::SetRts(bool on) {
  SetLine(TIOCM_RTS, on);
}

}  // namespace platform
