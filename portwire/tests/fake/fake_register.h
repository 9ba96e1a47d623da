#pragma once
// A stand-in for the register at the other end of a TCP or USB link, for the
// tests: it listens on loopback TCP or on a SOCK_SEQPACKET Unix socket at the
// USB node path, plays a script (script.h) against the PC's packets byte for
// byte in the link's framing, and keeps everything the PC sent for the test to
// look at. Faults are scripted too: silence, abort packets, wrong kinds, raw
// frames cut short or with bad lengths, a closed connection, a vanished node.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/unique_fd.h"
#include "portwire/tests/fake/script.h"

namespace fake_register {

enum class Transport { kTcp, kUsb };

// One packet as the PC sent it.
struct Packet {
  Bytes raw;     // on the wire: the TCP packet with its length and checksum, or the USB frame
  Bytes header;  // TCP: 4 bytes; USB: 22 bytes
  std::uint8_t kind = 0;
  Bytes data;  // after the header
};

struct ReceivedBlock {
  std::uint8_t kind = 0;
  std::uint16_t index = 0;
  std::uint16_t count = 0;
  Bytes data;  // after the block prefix
};

// One data file of a data set the PC sent.
struct ReceivedFile {
  std::uint8_t headerKind = 0;
  std::string header;  // the layout header as hex text (USB: as it came)
  std::vector<ReceivedBlock> blocks;
  Bytes data;  // the blocks' data joined
};

struct Options {
  std::chrono::milliseconds expectTimeout{5000};  // longest wait for a packet of the PC
  std::chrono::milliseconds closeTimeout{10000};  // longest wait for the PC to close
};

class FakeRegister {
 public:
  // Listens on 127.0.0.1 at port (0: a free port) and plays the script on the
  // first connection. Throws std::runtime_error when it cannot listen.
  static std::unique_ptr<FakeRegister> ServeTcp(Script script, std::uint16_t port = 0,
                                                Options options = {});
  // Listens on a SOCK_SEQPACKET socket made at node.
  static std::unique_ptr<FakeRegister> ServeUsb(Script script, std::filesystem::path node,
                                                Options options = {});

  FakeRegister(Transport transport, Script script, Options options, platform::UniqueFd listener,
               std::uint16_t port, std::filesystem::path node);
  ~FakeRegister();
  FakeRegister(const FakeRegister&) = delete;
  FakeRegister& operator=(const FakeRegister&) = delete;

  std::uint16_t port() const { return port_; }

  // Waits until the script has been played; returns what went otherwise than
  // scripted, one line each, or "" when everything did.
  std::string Finish();

  std::vector<Packet> packets() const;
  std::vector<ReceivedFile> files() const;
  std::vector<Bytes> textLines() const;

 private:
  void Play();
  void Run(const Step& step);
  void Fail(const std::string& what);

  bool AcceptConnection();
  // The PC's next packet; false when none came (the failure is recorded).
  bool NextPacket(Packet& packet, std::chrono::milliseconds timeout);
  bool ReadPacket(Packet& packet, std::chrono::milliseconds timeout);
  bool ReadExactly(std::uint8_t* out, std::size_t count, std::chrono::milliseconds timeout);
  bool WaitReadable(std::chrono::milliseconds timeout);
  void SendPacket(std::uint8_t kind, const Bytes& data);
  void SendRaw(const Bytes& bytes);
  bool ExpectKind(std::uint8_t kind);
  void WaitForClose(bool dropQuietly);

  void ReceiveSet();
  void SendSet(const Step& step);
  void ReceiveText();
  void SendText(const Step& step);

  Transport transport_;
  Script script_;
  Options options_;
  platform::UniqueFd listener_;
  platform::UniqueFd connection_;
  platform::UniqueFd stop_;
  std::uint16_t port_;
  std::filesystem::path node_;
  Bytes usbHeader_ = Bytes(22, 0);
  std::optional<Packet> pushedBack_;
  bool failed_ = false;
  int currentLine_ = 0;

  mutable std::mutex mutex_;  // guards what the test reads
  std::vector<Packet> packets_;
  std::vector<ReceivedFile> files_;
  std::vector<Bytes> textLines_;
  std::string failures_;

  std::thread thread_;
};

}  // namespace fake_register
