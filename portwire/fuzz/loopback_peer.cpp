#include "portwire/fuzz/loopback_peer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace portwire_fuzz {
namespace {

constexpr int kPollSliceMs = 5;  // how soon a stopped peer notices

void Require(bool condition) {
  if (!condition)
    std::abort();
}

void SetNonBlocking(int fd) {
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

}  // namespace

LoopbackPeer::LoopbackPeer(Kind kind, const std::filesystem::path& node) : kind_(kind) {
  switch (kind) {
    case Kind::kTcp: {
      listener_ = platform::UniqueFd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
      Require(bool(listener_));
      const int yes = 1;
      ::setsockopt(listener_.get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      Require(::bind(listener_.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
              ::listen(listener_.get(), 4) == 0);
      socklen_t length = sizeof address;
      ::getsockname(listener_.get(), reinterpret_cast<sockaddr*>(&address), &length);
      port_ = ntohs(address.sin_port);
      break;
    }
    case Kind::kUsb: {
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      const std::string path = node.string();
      Require(path.size() < sizeof address.sun_path);
      std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
      listener_ = platform::UniqueFd(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0));
      Require(bool(listener_));
      ::unlink(path.c_str());
      Require(::bind(listener_.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
              ::listen(listener_.get(), 4) == 0);
      break;
    }
    case Kind::kSerial: {
      listener_ = platform::UniqueFd(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
      char name[128] = {};
      Require(bool(listener_) && ::grantpt(listener_.get()) == 0 &&
              ::unlockpt(listener_.get()) == 0 &&
              ::ptsname_r(listener_.get(), name, sizeof name) == 0);
      termios settings{};
      ::tcgetattr(listener_.get(), &settings);
      ::cfmakeraw(&settings);
      ::tcsetattr(listener_.get(), TCSANOW, &settings);
      device_ = name;
      break;
    }
  }
  SetNonBlocking(listener_.get());
}

LoopbackPeer::~LoopbackPeer() {
  Stop();
}

void LoopbackPeer::Play(std::vector<Bytes> messages) {
  Stop();
  messages_ = std::move(messages);
  stop_ = false;
  thread_ = std::thread([this] { Serve(); });
}

void LoopbackPeer::Stop() {
  stop_ = true;
  if (thread_.joinable())
    thread_.join();
}

bool LoopbackPeer::WaitFor(int fd, short events) {
  while (!stop_) {
    pollfd entry{fd, events, 0};
    const int ready = ::poll(&entry, 1, kPollSliceMs);
    if (ready > 0)
      return true;
    if (ready < 0 && errno != EINTR)
      return false;
  }
  return false;
}

void LoopbackPeer::Serve() {
  if (kind_ == Kind::kSerial) {
    ServeStream(listener_.get(), true);
    return;
  }
  if (!WaitFor(listener_.get(), POLLIN))
    return;
  platform::UniqueFd connection(::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
  if (!connection)
    return;
  SetNonBlocking(connection.get());
  if (kind_ == Kind::kTcp)
    ServeStream(connection.get(), false);
  else
    ServePaced(connection.get());
}

void LoopbackPeer::ServeStream(int fd, bool waitForPc) {
  Bytes out;
  for (const Bytes& message : messages_)
    out.insert(out.end(), message.begin(), message.end());
  std::size_t sent = 0;
  bool heardPc = !waitForPc;
  if (out.empty() && kind_ == Kind::kTcp)
    ::shutdown(fd, SHUT_WR);  // nothing to say: the PC's first read ends
  std::uint8_t dropped[1024];
  while (!stop_) {
    const short wanted = (heardPc && sent < out.size()) ? (POLLIN | POLLOUT) : POLLIN;
    pollfd entry{fd, wanted, 0};
    if (::poll(&entry, 1, kPollSliceMs) <= 0)
      continue;
    if (entry.revents & POLLIN) {
      if (::read(fd, dropped, sizeof dropped) > 0)
        heardPc = true;
    }
    if ((entry.revents & POLLOUT) && heardPc && sent < out.size()) {
      const ssize_t wrote = ::write(fd, out.data() + sent, out.size() - sent);
      if (wrote > 0) {
        sent += static_cast<std::size_t>(wrote);
        if (sent == out.size() && kind_ == Kind::kTcp)
          ::shutdown(fd, SHUT_WR);  // everything said: the PC's next read ends
      }
    }
    if (entry.revents & (POLLHUP | POLLERR) && !(entry.revents & POLLIN)) {
      if (kind_ == Kind::kTcp)
        return;        // the PC has closed the connection
      ::usleep(1000);  // no PC on the pseudo-terminal now
    }
  }
}

void LoopbackPeer::ServePaced(int fd) {
  std::uint8_t frame[2048];
  for (const Bytes& message : messages_) {
    if (!WaitFor(fd, POLLIN) || ::recv(fd, frame, sizeof frame, 0) <= 0)
      return;
    if (!message.empty() && ::send(fd, message.data(), message.size(), MSG_NOSIGNAL) < 0)
      return;
  }
  // Every message played: the register goes away, as when it is unplugged.
}

}  // namespace portwire_fuzz
