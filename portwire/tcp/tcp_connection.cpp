/*
 * Client TCP socket to the register, with every blocking step done as poll() on the socket beside
 * the cancel request's wake descriptor. Connect starts a non-blocking connect and polls in
 * one-second slices until the socket reports an event or the cancel is set. Send and Receive loop
 * over non-blocking send() and recv(); on EAGAIN they poll, and they count failed attempts or wait
 * up to a deadline. ClosedByPeer is the probe run before a send, and Shutdown ends both directions
 * and drops the descriptor.
 */
#include "portwire/tcp/tcp_connection.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

namespace portwire {
namespace {

// Waits for events on fd, or until the cancel request (when given) is set;
// poll()'s result, and fd's own events in revents.
int PollOne(int fd, short events, std::chrono::milliseconds timeout, const CancelRequest* cancel,
            short& revents) {
  // With no cancel request the second entry gets fd -1, which poll() skips. A wake on the cancel
  // descriptor makes poll() return above zero while revents stays 0, so callers tell the two apart
  // by revents.
  pollfd entries[2] = {{fd, events, 0}, {cancel ? cancel->wakeFd() : -1, POLLIN, 0}};
  const int ready = ::poll(entries, 2, static_cast<int>(timeout.count()));
  revents = entries[0].revents;
  return ready;
}

int PollOne(int fd, short events, std::chrono::milliseconds timeout, short& revents) {
  return PollOne(fd, events, timeout, nullptr, revents);
}

}  // namespace

std::optional<TcpConnection> TcpConnection::Connect(const std::string& address, std::uint16_t port,
                                                    const CancelRequest& cancel) {
  sockaddr_in target{};
  target.sin_family = AF_INET;
  target.sin_port = htons(port);
  if (::inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1)
    return std::nullopt;
  platform::UniqueFd socket(
      ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP));
  if (!socket)
    return std::nullopt;
  if (cancel.IsSet())
    return std::nullopt;
  // Non-blocking, so that a register that does not answer the connection
  // keeps no cancel waiting: the system's own connect time-out still applies.
  if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
    // EINTR on a non-blocking connect leaves the attempt in progress, so both cases go on to wait
    // for the socket.
    if (errno != EINPROGRESS && errno != EINTR)
      return std::nullopt;
    constexpr std::chrono::milliseconds kSlice(1000);
    while (true) {
      if (cancel.IsSet())
        return std::nullopt;
      short revents = 0;
      const int ready = PollOne(socket.get(), POLLOUT, kSlice, &cancel, revents);
      if (ready < 0 && errno != EINTR)
        return std::nullopt;
      // Any event ends the wait, failures too. Whether the connection was made is read from
      // SO_ERROR below. A return caused only by the cancel descriptor leaves revents at 0, and the
      // test at the top of the loop ends it.
      if (revents)
        break;
    }
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
      return std::nullopt;
  }
  const int noDelay = 1;  // one packet, one answer: do not hold small packets back
  ::setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
  return TcpConnection(std::move(socket));
}

bool TcpConnection::ClosedByPeer(std::chrono::milliseconds wait) {
  short revents = 0;
  // A connected socket is usually writable at once, so this seldom waits the full time. A time-out
  // or a poll() error counts as not closed.
  if (PollOne(socket_.get(), POLLIN | POLLOUT, wait, revents) <= 0)
    return false;
  if (!(revents & (POLLIN | POLLHUP)))
    return false;
  std::uint8_t byte;
  ssize_t got;
  do {
    // Peeking leaves any waiting byte for Receive. Only recv() returning 0, an orderly close,
    // counts as closed; a byte, EAGAIN or another error all count as open.
    got = ::recv(socket_.get(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
  } while (got < 0 && errno == EINTR);
  return got == 0;
}

PwResult TcpConnection::Send(std::span<const std::uint8_t> bytes, int attempts,
                             std::chrono::milliseconds interval, const CancelRequest& cancel) {
  std::size_t sent = 0;
  int attemptsLeft = attempts;
  while (sent < bytes.size()) {
    if (cancel.IsSet())
      return PW_ERR_CANCELLED;
    const ssize_t wrote = ::send(socket_.get(), bytes.data() + sent, bytes.size() - sent,
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
    if (wrote >= 0) {
      sent += static_cast<std::size_t>(wrote);
      continue;
    }
    if (errno == EINTR)
      continue;
    if (cancel.IsSet())
      return PW_ERR_CANCELLED;
    // Only a poll that times out costs an attempt. A wake by the cancel request returns at the top
    // of the loop, and a poll() error costs nothing.
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      short revents = 0;
      if (PollOne(socket_.get(), POLLOUT, interval, &cancel, revents) == 0)
        --attemptsLeft;
    } else {
      // Any other send error costs an attempt and a pause of interval, with no pause after the
      // last. Traced with attempts 3 and every send failing: 2 left and a pause, then 1 left and a
      // pause, then 0 left and PW_ERR_SEND_RETRIES.
      --attemptsLeft;
      if (attemptsLeft > 0 && !cancel.SleepUnlessSet(interval))
        return PW_ERR_CANCELLED;
    }
    if (attemptsLeft <= 0)
      return PW_ERR_SEND_RETRIES;
  }
  return PW_OK;
}

TcpConnection::Wait TcpConnection::WaitReadable(std::chrono::milliseconds timeout,
                                                std::chrono::milliseconds slice,
                                                const CancelRequest& cancel) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + timeout;
  while (true) {
    if (cancel.IsSet())
      return Wait::kCancelled;
    // The deadline is fixed once per call, so the slices add up to timeout. With timeout 2500 ms
    // and slice 1000 ms the waits are 1000, 1000 and 500, and the third empty poll, where left
    // equals wait, reports the time-out. Past the deadline, wait is 0 and one last poll checks
    // without blocking.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    const auto wait = std::max(std::chrono::milliseconds(0), std::min(left, slice));
    short revents = 0;
    const int ready = PollOne(socket_.get(), POLLIN, wait, &cancel, revents);
    if (cancel.IsSet())
      return Wait::kCancelled;
    if (ready > 0 && revents) {
      if (revents & POLLIN)
        return Wait::kReady;
      return Wait::kFailed;  // closed or in error without data
    }
    if (ready < 0 && errno != EINTR)
      return Wait::kFailed;
    if (ready == 0 && left <= wait)
      return Wait::kTimedOut;
  }
}

PwResult TcpConnection::Receive(std::span<std::uint8_t> out, std::chrono::milliseconds timeout,
                                std::chrono::milliseconds slice, const CancelRequest& cancel) {
  std::size_t got = 0;
  while (got < out.size()) {
    if (cancel.IsSet())
      return PW_ERR_CANCELLED;
    const ssize_t read = ::recv(socket_.get(), out.data() + got, out.size() - got, MSG_DONTWAIT);
    if (read > 0) {
      got += static_cast<std::size_t>(read);
      continue;
    }
    if (read == 0)
      return PW_ERR_TCP_RECEIVE;  // the register closed the connection
    if (errno == EINTR)
      continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK)
      return PW_ERR_TCP_RECEIVE;
    // Each wait gets the full timeout again, so a packet that arrives in pieces can take longer
    // than timeout in all.
    switch (WaitReadable(timeout, slice, cancel)) {
      case Wait::kReady:
        break;
      case Wait::kTimedOut:
        return PW_ERR_TIMEOUT;
      case Wait::kCancelled:
        return PW_ERR_CANCELLED;
      case Wait::kFailed:
        return PW_ERR_TCP_RECEIVE;
    }
  }
  return PW_OK;
}

void TcpConnection::Shutdown() {
  if (socket_)
    ::shutdown(socket_.get(), SHUT_RDWR);
  socket_.Reset();
}

}  // namespace portwire
