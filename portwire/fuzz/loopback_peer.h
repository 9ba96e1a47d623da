#pragma once
// The register's side of a loopback link for the transfer fuzzers: a thread
// that serves one connection at a time and plays the fuzzer's bytes to the
// PC, dropping whatever the PC sends, until it is stopped.
//   TCP: the bytes go out as one stream once the PC has connected, then the
//        register closes its sending side.
//   USB: one message (a raw frame) answers each frame of the PC; after the
//        last one the register goes away (the end of the stream).
//   serial: the bytes go out once the PC has sent its first byte (its port is
//        open by then), on the master side of a pseudo-terminal.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/unique_fd.h"

namespace portwire_fuzz {

using Bytes = std::vector<std::uint8_t>;

class LoopbackPeer {
 public:
  enum class Kind { kTcp, kUsb, kSerial };

  // TCP: listens on 127.0.0.1 (port()); USB: on a SOCK_SEQPACKET socket at
  // node; serial: opens a pseudo-terminal (device()). Aborts when it cannot.
  LoopbackPeer(Kind kind, const std::filesystem::path& node = {});
  ~LoopbackPeer();

  // Starts serving one connection with these messages (TCP and serial: their
  // bytes joined).
  void Play(std::vector<Bytes> messages);
  // Ends the connection and waits for the thread.
  void Stop();

  std::uint16_t port() const { return port_; }
  const std::string& device() const { return device_; }

 private:
  void Serve();
  void ServeStream(int fd, bool waitForPc);
  void ServePaced(int fd);
  // Waits until fd has one of events, or the peer is stopped: false then.
  bool WaitFor(int fd, short events);

  Kind kind_;
  platform::UniqueFd listener_;  // the listening socket, or the pseudo-terminal's master
  std::uint16_t port_ = 0;
  std::string device_;
  std::vector<Bytes> messages_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace portwire_fuzz
