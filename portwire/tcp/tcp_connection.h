#pragma once
// The socket of a TCP link: a client connection to the register, non-blocking,
// waited on with poll() beside the cancel request's descriptor, so that every
// wait (the connect too) ends the moment a cancel comes. Sends never raise
// SIGPIPE.

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/unique_fd.h"
#include "portwire/api/cancel_request.h"
#include "portwire/portwire.h"

namespace portwire {

class TcpConnection {
 public:
  // Connects to a dotted IPv4 address; nullopt on any failure, and when the
  // cancel request is set before the connection is made.
  static std::optional<TcpConnection> Connect(const std::string& address, std::uint16_t port,
                                              const CancelRequest& cancel);

  // The probe before a send: waits up to wait for the socket to become
  // readable or writable and, when something can be read, looks at it without
  // taking it. True only when the register has closed the connection.
  bool ClosedByPeer(std::chrono::milliseconds wait);

  // Sends every byte, with up to attempts attempts interval apart.
  // PW_ERR_CANCELLED, PW_ERR_SEND_RETRIES or PW_OK.
  PwResult Send(std::span<const std::uint8_t> bytes, int attempts,
                std::chrono::milliseconds interval, const CancelRequest& cancel);

  // Receives exactly out.size() bytes; each wait for data lasts up to timeout
  // in slices of slice, the cancel request tested before each.
  // PW_ERR_CANCELLED, PW_ERR_TIMEOUT, PW_ERR_TCP_RECEIVE or PW_OK.
  PwResult Receive(std::span<std::uint8_t> out, std::chrono::milliseconds timeout,
                   std::chrono::milliseconds slice, const CancelRequest& cancel);

  void Shutdown();

 private:
  explicit TcpConnection(platform::UniqueFd socket) : socket_(std::move(socket)) {}
  enum class Wait { kReady, kTimedOut, kCancelled, kFailed };
  Wait WaitReadable(std::chrono::milliseconds timeout, std::chrono::milliseconds slice,
                    const CancelRequest& cancel);

  platform::UniqueFd socket_;
};

}  // namespace portwire
