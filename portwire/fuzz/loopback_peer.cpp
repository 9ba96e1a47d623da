/*
 * Plays the register's side of a loopback link on its own thread. The constructor opens a
 * listening socket or a pseudo-terminal once. Each Play starts Serve, which accepts one connection
 * (TCP, USB) or uses the pseudo-terminal master (serial) and passes it to ServeStream or
 * ServePaced. Every wait polls in kPollSliceMs slices, so Stop, which sets stop_ and joins, takes
 * effect within a few milliseconds.
 */
#include "portwire/fuzz/loopback_peer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "portwire/tests/fake/link_endpoints.h"

namespace portwire_fuzz {
namespace {

constexpr int kPollSliceMs = 5;  // how soon a stopped peer notices

void SetNonBlocking(int fd) {
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

}  // namespace

LoopbackPeer::LoopbackPeer(Kind kind, const std::filesystem::path& node) : kind_(kind) {
  switch (kind) {
    case Kind::kTcp: {
      fake_register::LoopbackListener listener = fake_register::ListenOnLoopback(0, 4);
      listener_ = std::move(listener.socket);
      port_ = listener.port;
      break;
    }
    case Kind::kUsb:
      listener_ = fake_register::ListenAtNode(node, 4);
      break;
    case Kind::kSerial: {
      fake_register::PseudoTerminal terminal = fake_register::OpenRawPseudoTerminal();
      listener_ = std::move(terminal.master);
      device_ = std::move(terminal.device);
      break;
    }
  }
  // Non-blocking, so that accept4 after a stale POLLIN, and reads and writes on the
  // pseudo-terminal master, return instead of hanging past a Stop.
  SetNonBlocking(listener_.get());
}

LoopbackPeer::~LoopbackPeer() {
  Stop();
}

void LoopbackPeer::Play(std::vector<Bytes> messages) {
  // The earlier thread is joined first so that messages_ never changes under a running Serve;
  // stop_ is cleared only afterwards, or the new thread would exit at once.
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
    // EINTR just retries the slice; any other poll error ends the wait as if stopped.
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
    // POLLOUT is asked for only while bytes remain and the PC has spoken; otherwise a writable
    // descriptor would wake poll at once on every slice.
    const short wanted = (heardPc && sent < out.size()) ? (POLLIN | POLLOUT) : POLLIN;
    pollfd entry{fd, wanted, 0};
    if (::poll(&entry, 1, kPollSliceMs) <= 0)
      continue;
    if (entry.revents & POLLIN) {
      if (::read(fd, dropped, sizeof dropped) > 0)
        heardPc = true;
    }
    if ((entry.revents & POLLOUT) && heardPc && sent < out.size()) {
      // A short write is normal on a non-blocking descriptor: if 2048 of 3000 bytes are taken, the
      // next write starts at offset 2048.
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
    // Each PC frame is read whole and dropped; a failed recv, or one returning 0 because the PC
    // closed, ends the serve.
    if (!WaitFor(fd, POLLIN) || ::recv(fd, frame, sizeof frame, 0) <= 0)
      return;
    // An empty message answers nothing; MSG_NOSIGNAL makes a closed PC an error return instead of
    // a signal.
    if (!message.empty() && ::send(fd, message.data(), message.size(), MSG_NOSIGNAL) < 0)
      return;
  }
  // Every message played: the register goes away, as when it is unplugged.
}

}  // namespace portwire_fuzz
