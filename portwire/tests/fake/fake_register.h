#pragma once
// A stand-in for the register at the other end of a link, for the tests: it
// listens on loopback TCP, on a SOCK_SEQPACKET Unix socket at the USB node
// path, or holds the master side of a pseudo-terminal whose slave the PC opens
// as its COM port, or as its USB node (a register that presents itself as a
// USB serial terminal); it plays a script (script.h) against the PC's packets byte
// for byte in the link's framing, and keeps everything the PC sent for the
// test to look at. Faults are scripted too: silence, abort packets, wrong
// kinds, raw frames cut short or with bad lengths, blocks with a bad checksum
// or a repeated sequence, a closed connection, a vanished node.

#include <chrono>
#include <condition_variable>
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

enum class Transport { kTcp, kUsb, kSerial };

// One packet as the PC sent it. On the serial link a packet is one unit: a
// block (kind 02, header its sequence digit, data between the sequence digit
// and the checksum), a control byte (its kind, no data), or the PollSequence
// (kind 04, data the terminal id).
struct Packet {
  Bytes raw;  // on the wire: the TCP packet with its length and checksum, the USB frame, the unit
  Bytes header;  // TCP: 4 bytes; USB: 22 bytes; serial block: the sequence digit
  std::uint8_t kind = 0;
  Bytes data;  // after the header
};

struct ReceivedBlock {
  std::uint8_t kind = 0;  // serial: 44 when the prefix's last flag is set, else 04
  std::uint16_t index = 0;
  std::uint16_t count = 0;
  Bytes data;  // after the block prefix (serial: the hex text turned into bytes)
};

// One data file of a data set the PC sent.
struct ReceivedFile {
  std::uint8_t headerKind = 0;  // serial: always 03
  std::string header;           // the layout header as hex text (USB, serial: as it came)
  std::vector<ReceivedBlock> blocks;
  Bytes data;  // the blocks' data joined
};

struct Options {
  std::chrono::milliseconds expectTimeout{5000};  // longest wait for a packet of the PC
  std::chrono::milliseconds closeTimeout{10000};  // longest wait for the PC to close
  std::chrono::milliseconds connectTimeout{10000};  // longest wait for the PC to connect
  // On a pseudo-terminal: each packet is written in pieces of 1 to this many
  // bytes with a short pause after each, so that the PC reads it in pieces
  // (0: whole). "raw" steps are written whole, in one write.
  std::size_t pieceBytes = 0;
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
  // The USB link's frames on a byte stream: a pseudo-terminal, left in the
  // terminal's default mode (echo, line editing, CR/LF translation, XON/XOFF),
  // whose slave node links to. The PC's frames are gathered 1024 bytes at a time.
  static std::unique_ptr<FakeRegister> ServeUsbOnTerminal(Script script, std::filesystem::path node,
                                                          Options options = {});
  // Opens a pseudo-terminal; the PC opens device() as its COM port. A
  // pseudo-terminal has no modem lines: the PC reads them all as on, so only
  // full duplex (modes 1 and 2) can send on it.
  static std::unique_ptr<FakeRegister> ServeSerial(Script script, Options options = {});

  // listener: the listening socket, or the pseudo-terminal's master.
  FakeRegister(Transport transport, Script script, Options options, platform::UniqueFd listener,
               std::uint16_t port, std::filesystem::path node, std::string device = {});
  ~FakeRegister();
  FakeRegister(const FakeRegister&) = delete;
  FakeRegister& operator=(const FakeRegister&) = delete;

  std::uint16_t port() const { return port_; }
  // The pseudo-terminal's slave device ("" for TCP and USB).
  const std::string& device() const { return device_; }

  // Waits until the script has been played; returns what went otherwise than
  // scripted, one line each, or "" when everything did.
  std::string Finish();

  // Waits until the script has passed a "signal" step; false when the time
  // ran out or the script ended (or failed) without one.
  bool WaitForSignal(std::chrono::milliseconds timeout);

  std::vector<Packet> packets() const;
  std::vector<ReceivedFile> files() const;
  std::vector<Bytes> textLines() const;

 private:
  void Play();
  void PlayScript();
  void Run(const Step& step);
  void Fail(const std::string& what);

  bool AcceptConnection();
  // The PC's next packet; false when none came (the failure is recorded).
  bool NextPacket(Packet& packet, std::chrono::milliseconds timeout);
  bool ReadPacket(Packet& packet, std::chrono::milliseconds timeout);
  bool ReadExactly(std::uint8_t* out, std::size_t count, std::chrono::milliseconds timeout);
  bool WaitReadable(std::chrono::milliseconds timeout);
  void SendPacket(std::uint8_t kind, const Bytes& data);
  // inPieces: a packet, which Options::pieceBytes may cut into pieces.
  void SendRaw(const Bytes& bytes, bool inPieces = false);
  bool UsbFrameToPacket(Bytes frame, Packet& packet);
  bool serial() const { return transport_ == Transport::kSerial; }
  // A pseudo-terminal's master: serial, or USB on a terminal.
  bool onTerminal() const { return serial() || !device_.empty(); }
  bool ExpectKind(std::uint8_t kind);
  void WaitForClose(bool dropQuietly);

  // The register acknowledges each packet of a file it receives on USB, the
  // whole file on TCP. The first is true when the packet was the file's last.
  bool AcknowledgeFilePacket(std::uint8_t kind);
  void AcknowledgeWholeFile();
  void ReceiveSet();
  void SendSet(const Step& step);
  void ReceiveText();
  void SendText(const Step& step);

  // The serial link (fake_serial.cpp).
  bool ReadSerialUnit(Packet& packet, std::chrono::milliseconds timeout);
  void SendSerialBlock(const Bytes& data);
  void SerialOpen(bool answer);
  void SerialAccept();
  void ReceiveSerialSet();
  void SendSerialSet(const Step& step);
  void ReceiveSerialText();
  void SendSerialText(const Step& step);

  Transport transport_;
  Script script_;
  Options options_;
  platform::UniqueFd listener_;
  platform::UniqueFd connection_;
  platform::UniqueFd stop_;
  std::uint16_t port_;
  std::filesystem::path node_;
  std::string device_;
  int serialSequence_ = 0;  // the sequence digit of the register's next block
  Bytes usbHeader_ = Bytes(22, 0);
  std::optional<Packet> pushedBack_;
  bool failed_ = false;
  int currentLine_ = 0;

  mutable std::mutex mutex_;  // guards what the test reads
  std::condition_variable signalled_;
  int signals_ = 0;
  bool played_ = false;  // the script has ended, played or failed
  std::vector<Packet> packets_;
  std::vector<ReceivedFile> files_;
  std::vector<Bytes> textLines_;
  std::string failures_;

  std::thread thread_;
};

}  // namespace fake_register
