#include "portwire/usb/usb_device.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <termios.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace portwire {
namespace {

using Clock = std::chrono::steady_clock;

platform::UniqueFd ConnectSeqPacket(const std::filesystem::path& node) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = node.string();
  if (path.size() >= sizeof address.sun_path)
    return {};
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  platform::UniqueFd fd(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0));
  if (!fd)
    return {};
  if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    return {};
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags | O_NONBLOCK) != 0)
    return {};
  return fd;
}

// Raw mode for the link's binary frames: no echo, no line editing or
// signal characters, no translation of CR and LF, no XON/XOFF or RTS/CTS
// flow control, eight bits without parity. The speed stays as it is.
termios RawSettings(const termios& current) {
  termios raw = current;
  raw.c_iflag = 0;
  raw.c_oflag = 0;
  raw.c_lflag = 0;
  raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CRTSCTS);
  raw.c_cflag |= CS8 | CREAD | CLOCAL;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

// Puts the terminal fd in raw mode and drops what it received before; false
// when the terminal does not take the settings (tcsetattr succeeds when any
// of them was taken, so they are read back).
bool EnterRawMode(int fd, const termios& current) {
  const termios raw = RawSettings(current);
  if (::tcsetattr(fd, TCSANOW, &raw) != 0)
    return false;
  termios taken{};
  if (::tcgetattr(fd, &taken) != 0)
    return false;
  const tcflag_t frame = CSIZE | PARENB;
  if (taken.c_iflag != raw.c_iflag || taken.c_oflag != raw.c_oflag ||
      taken.c_lflag != raw.c_lflag || (taken.c_cflag & frame) != (raw.c_cflag & frame))
    return false;
  ::tcflush(fd, TCIFLUSH);
  return true;
}

// Waits for the device to become ready for events: PW_OK, PW_ERR_TIMEOUT at
// the deadline, PW_ERR_CANCELLED when cancel (if given) is set, or failure
// when the device is removed or the wait fails.
PwResult WaitFor(int fd, short events, int wake, const CancelRequest* cancel,
                 Clock::time_point deadline, PwResult failure) {
  // Slices keep a cancel seen even when its descriptor could not be made.
  constexpr std::chrono::milliseconds kSlice(100);
  while (true) {
    if (cancel && cancel->IsSet())
      return PW_ERR_CANCELLED;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    const auto wait = std::clamp(left, std::chrono::milliseconds(0), kSlice);
    pollfd entries[3] = {
        {fd, events, 0}, {wake, POLLIN, 0}, {cancel ? cancel->wakeFd() : -1, POLLIN, 0}};
    const int ready = ::poll(entries, 3, static_cast<int>(wait.count()));
    if (ready < 0) {
      if (errno == EINTR)
        continue;
      return failure;
    }
    // Data already there are read before a removal or a cancel is reported.
    if (entries[0].revents)
      return PW_OK;
    if (entries[1].revents)
      return failure;
    if (ready == 0 && Clock::now() >= deadline)
      return PW_ERR_TIMEOUT;
  }
}

}  // namespace

std::filesystem::path UsbDevice::NodeFolder() {
  const char* folder = std::getenv("QRM910_USB_DIR");
  return (folder && *folder) ? std::filesystem::path(folder) : std::filesystem::path("/dev");
}

UsbDevice::UsbDevice(platform::UniqueFd fd, platform::UniqueFd wake, bool isSocket,
                     std::filesystem::path node, std::optional<termios> terminal)
    : fd_(std::move(fd)),
      wake_(std::move(wake)),
      isSocket_(isSocket),
      node_(std::move(node)),
      terminal_(terminal) {}

UsbDevice::~UsbDevice() {
  // What went out has been translated already; a removed device just refuses.
  if (terminal_ && fd_)
    ::tcsetattr(fd_.get(), TCSANOW, &*terminal_);
}

std::unique_ptr<UsbDevice> UsbDevice::Open(const std::filesystem::path& node) {
  struct stat info {};
  if (::stat(node.c_str(), &info) != 0)
    return nullptr;
  const bool isSocket = S_ISSOCK(info.st_mode);
  platform::UniqueFd fd =
      isSocket
          ? ConnectSeqPacket(node)
          : platform::UniqueFd(::open(node.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!fd)
    return nullptr;
  platform::UniqueFd wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
  if (!wake)
    return nullptr;
  std::optional<termios> terminal;
  if (termios current{}; !isSocket && ::tcgetattr(fd.get(), &current) == 0) {
    if (!EnterRawMode(fd.get(), current)) {
      ::tcsetattr(fd.get(), TCSANOW, &current);
      return nullptr;
    }
    terminal = current;
  }
  return std::make_unique<UsbDevice>(std::move(fd), std::move(wake), isSocket, node, terminal);
}

void UsbDevice::MarkRemoved() {
  removed_ = true;
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto wrote = ::write(wake_.get(), &one, sizeof one);
}

PwResult UsbDevice::WriteFrame(std::span<const std::uint8_t> payload,
                               std::chrono::milliseconds timeout, const CancelRequest* cancel) {
  if (removed_)
    return PW_ERR_USB_WRITE;
  const UsbFrame frame = EncodeUsbFrame(payload);
  const auto deadline = Clock::now() + timeout;
  std::size_t written = 0;
  while (written < frame.size()) {
    const ssize_t wrote = isSocket_
                              ? ::send(fd_.get(), frame.data() + written, frame.size() - written,
                                       MSG_NOSIGNAL | MSG_DONTWAIT)
                              : ::write(fd_.get(), frame.data() + written, frame.size() - written);
    if (wrote > 0) {
      written += static_cast<std::size_t>(wrote);
      continue;
    }
    if (wrote < 0 && errno == EINTR)
      continue;
    if (wrote == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
      return PW_ERR_USB_WRITE;
    // Once part of the frame went, the rest follows: a cut frame would
    // garble what the register reads next.
    if (const PwResult result =
            WaitFor(fd_.get(), POLLOUT, wake_.get(), written == 0 ? cancel : nullptr, deadline,
                    PW_ERR_USB_WRITE))
      return result;
  }
  return PW_OK;
}

PwResult UsbDevice::ReadFrame(std::vector<std::uint8_t>& payload, std::chrono::milliseconds timeout,
                              const CancelRequest* cancel) {
  const auto deadline = Clock::now() + timeout;
  // A socket gives one frame a message; a terminal's stream is read until the
  // frame is whole, never into the next one.
  while (true) {
    // Waiting first: the register's answer is rarely there the moment a packet went out.
    if (const PwResult result =
            WaitFor(fd_.get(), POLLIN, wake_.get(), cancel, deadline, PW_ERR_USB_READ))
      return result;
    const ssize_t got =
        ::read(fd_.get(), arriving_.data() + arrivedBytes_, arriving_.size() - arrivedBytes_);
    if (got == 0) {
      MarkRemoved();  // end of stream: the register is gone
      return PW_ERR_USB_READ;
    }
    if (got < 0) {
      if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
        return PW_ERR_USB_READ;
      continue;
    }
    arrivedBytes_ += static_cast<std::size_t>(got);
    if (!terminal_ || arrivedBytes_ == arriving_.size())
      break;
  }
  const auto arrived = std::span(arriving_).first(arrivedBytes_);
  arrivedBytes_ = 0;
  const auto decoded = terminal_ ? DecodeStreamedUsbFrame(arriving_) : DecodeUsbFrame(arrived);
  if (!decoded) {
    // The stream is out of step with the frames: what else came is dropped,
    // so that none of it is read as the start of a frame.
    if (terminal_)
      ::tcflush(fd_.get(), TCIFLUSH);
    return PW_ERR_USB_READ;
  }
  payload.assign(decoded->begin(), decoded->end());
  return PW_OK;
}

}  // namespace portwire
