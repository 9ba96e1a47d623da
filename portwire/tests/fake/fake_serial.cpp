// The fake register's serial side: a pseudo-terminal whose slave the PC opens
// as its COM port, and the register's half of the block protocol on it.

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "portwire/tests/fake/fake_register.h"
#include "portwire/tests/fake/hex.h"
#include "portwire/tests/fake/link_endpoints.h"
#include "portwire/tests/fake/outgoing_set.h"

namespace fake_register {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr std::uint8_t kStx = 0x02;
constexpr std::uint8_t kEot = 0x04;
constexpr std::uint8_t kEnq = 0x05;
constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kCr = 0x0D;
constexpr std::uint8_t kNak = 0x15;
// Bound on a block's length while looking for its CR, so an endless block fails instead of being
// read forever.
constexpr std::size_t kLongestUnit = 1100;
// SendSerialBlock carries this before a header's hex in SendSerialSet; ReceiveSerialSet ends the
// set at the first block without it.
constexpr std::string_view kMarker = "/HDR1/";

// The two checksum characters of a block: 0 minus the sum of the sequence
// digit and the data, modulo 256, in upper-case hex.
Bytes Checksum(std::uint8_t sequence, const Bytes& data) {
  // For sequence '0' (0x30) and data "A" (0x41) the sum is 0x71, and 0 minus it modulo 256 is
  // 0x8F: the characters "8F".
  unsigned sum = sequence;
  for (const std::uint8_t byte : data)
    sum += byte;
  const std::string text = Hex(Bytes{static_cast<std::uint8_t>(0u - sum)});
  return Bytes(text.begin(), text.end());
}

Bytes AsBytes(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

std::string AsText(const Bytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// Reads digits hex characters at at as one big-endian number, e.g. "00A1" gives 161; on non-hex it
// returns 0 and clears ok, never setting it back, so several calls share one flag.
std::uint32_t HexValue(const Bytes& data, std::size_t at, std::size_t digits, bool& ok) {
  const auto bytes = ParseHex(AsText(Bytes(data.begin() + at, data.begin() + at + digits)));
  ok = ok && bytes.has_value();
  std::uint32_t value = 0;
  for (const std::uint8_t byte : bytes.value_or(Bytes{}))
    value = value << 8 | byte;
  return value;
}

}  // namespace

// The master becomes the register's connection; the slave's path goes along for the PC to open.
std::unique_ptr<FakeRegister> FakeRegister::ServeSerial(Script script, Options options) {
  PseudoTerminal terminal = OpenRawPseudoTerminal();
  return std::make_unique<FakeRegister>(Transport::kSerial, std::move(script), options,
                                        std::move(terminal.master), 0, std::filesystem::path(),
                                        std::move(terminal.device));
}

bool FakeRegister::ReadSerialUnit(Packet& packet, milliseconds timeout) {
  std::uint8_t byte = 0;
  if (!ReadExactly(&byte, 1, timeout)) {
    Fail("no unit from the PC");
    return false;
  }
  packet.raw = {byte};
  packet.kind = byte;
  // Only EOT, ENQ, ACK and NAK stand alone as units; any other first byte fails.
  if (byte != kStx) {
    if (byte == kEot || byte == kEnq || byte == kAck || byte == kNak)
      return true;
    Fail("an unexpected byte from the PC: " + Hex(packet.raw));
    return false;
  }
  while (packet.raw.back() != kCr) {
    if (packet.raw.size() > kLongestUnit) {
      Fail("a block without its CR: " + Hex(packet.raw));
      return false;
    }
    if (!ReadExactly(&byte, 1, timeout)) {
      Fail("a block cut short by the PC: " + Hex(packet.raw));
      return false;
    }
    packet.raw.push_back(byte);
  }
  const Bytes& raw = packet.raw;
  // STX, sequence digit, two checksum characters and CR: 5 bytes at the least.
  if (raw.size() < 5) {
    Fail("a block too short: " + Hex(raw));
    return false;
  }
  // For STX '0' 'A' '8' 'F' CR the header is '0', the data "A", the checksum "8F"; compared byte
  // for byte, a lower-case checksum fails.
  packet.header = {raw[1]};
  packet.data.assign(raw.begin() + 2, raw.end() - 3);
  if (Checksum(raw[1], packet.data) != Bytes(raw.end() - 3, raw.end() - 1)) {
    Fail("a block with a bad checksum: " + Hex(raw));
    return false;
  }
  return true;
}

void FakeRegister::SendSerialBlock(const Bytes& data) {
  // The digit runs '0' to '9', then '0' again.
  const auto sequence = static_cast<std::uint8_t>('0' + serialSequence_);
  serialSequence_ = (serialSequence_ + 1) % 10;
  Bytes wire = {kStx, sequence};
  wire.insert(wire.end(), data.begin(), data.end());
  const Bytes checksum = Checksum(sequence, data);
  wire.insert(wire.end(), checksum.begin(), checksum.end());
  wire.push_back(kCr);
  SendRaw(wire, true);
}

// The link start is a poll beginning with EOT or a lone ENQ; it is recorded, the poll with its six
// id characters as data, before any ACK.
void FakeRegister::SerialOpen(bool answer) {
  Packet packet;
  std::uint8_t byte = 0;
  if (!ReadExactly(&byte, 1, options_.expectTimeout)) {
    Fail("no link start from the PC");
    return;
  }
  packet.raw = {byte};
  packet.kind = byte;
  if (byte == kEot) {
    // The PollSequence: EOT EOT EOT, the six characters of the terminal id, ENQ.
    Bytes rest(9);
    if (!ReadExactly(rest.data(), rest.size(), options_.expectTimeout)) {
      Fail("a poll cut short: " + Hex(packet.raw));
      return;
    }
    packet.raw.insert(packet.raw.end(), rest.begin(), rest.end());
    if (rest[0] != kEot || rest[1] != kEot || rest[8] != kEnq) {
      Fail("expected the poll, got " + Hex(packet.raw));
      return;
    }
    packet.data.assign(rest.begin() + 2, rest.begin() + 8);
  } else if (byte != kEnq) {
    Fail("expected the link start, got " + Hex(packet.raw));
    return;
  }
  {
    std::lock_guard lock(mutex_);
    packets_.push_back(packet);
  }
  if (answer)
    SendRaw({kAck});
}

// After the PC closes, polls the master until POLLHUP clears, that is until the slave is open
// again; the stop descriptor ends the wait and the close timeout bounds it.
void FakeRegister::SerialAccept() {
  WaitForClose(true);
  if (failed_)
    return;
  // Closed: wait for the PC to open its port again.
  const auto deadline = Clock::now() + options_.closeTimeout;
  while (true) {
    pollfd entries[2] = {{connection_.get(), POLLIN, 0}, {stop_.get(), POLLIN, 0}};
    ::poll(entries, 2, 0);
    if (entries[1].revents)
      return;
    if (!(entries[0].revents & POLLHUP))
      return;
    if (Clock::now() >= deadline) {
      Fail("the PC did not open its port again");
      return;
    }
    std::this_thread::sleep_for(milliseconds(1));
  }
}

// Each header and data block is answered with ACK, and a block flagged 01 ends its file. The first
// unit that is not a header block is pushed back for the next step.
void FakeRegister::ReceiveSerialSet() {
  while (true) {
    Packet header;
    if (!NextPacket(header, options_.expectTimeout))
      return;
    const std::string message = AsText(header.data);
    if (header.kind != kStx || !message.starts_with(kMarker)) {
      pushedBack_ = std::move(header);  // no (further) file: the next step sees it
      return;
    }
    ReceivedFile file;
    file.headerKind = 0x03;
    file.header = message.substr(kMarker.size());
    // A first header byte of 0 ("00") marks non-record data, as in CutSet: a 10-character prefix
    // with a 4-digit count, where records take 8.
    const bool recordFile = file.header.substr(0, 2) != "00";
    const std::size_t prefix = recordFile ? 8 : 10;
    SendRaw({kAck});
    while (true) {
      Packet packet;
      if (!NextPacket(packet, options_.expectTimeout))
        return;
      if (packet.kind != kStx || packet.data.size() < prefix) {
        Fail("expected a data block, got " + Hex(packet.raw));
        return;
      }
      bool ok = true;
      ReceivedBlock block;
      // E.g. "0001" "03" "01": index, count and flag of a record file's last block.
      block.index = static_cast<std::uint16_t>(HexValue(packet.data, 0, 4, ok));
      block.count = static_cast<std::uint16_t>(HexValue(packet.data, 4, prefix - 6, ok));
      const std::uint32_t flag = HexValue(packet.data, prefix - 2, 2, ok);
      const auto data = ParseHex(AsText(Bytes(packet.data.begin() + prefix, packet.data.end())));
      if (!ok || !data || (flag != 0 && flag != 1)) {
        Fail("a data block with a bad prefix or data: " + Hex(packet.data));
        return;
      }
      block.kind = flag ? 0x44 : 0x04;
      block.data = *data;
      file.data.insert(file.data.end(), block.data.begin(), block.data.end());
      file.blocks.push_back(std::move(block));
      SendRaw({kAck});
      if (flag)
        break;
    }
    std::lock_guard lock(mutex_);
    files_.push_back(std::move(file));
  }
}

// (1000 - 8) / 2 = 496 record bytes; (1000 - 10) / 2 = 495 other bytes.
void FakeRegister::SendSerialSet(const Step& step) {
  // A block's 1000 characters: the prefix (8 before records, 10 before other
  // data), then two characters a byte.
  const std::optional<OutgoingSet> set = CutSet(step.header, step.parts, {496, 495});
  if (!set) {
    Fail("send-set: no record fits a block");
    return;
  }
  // Each block goes after the PC's ACK (to the register's ENQ, then to each block).
  const bool sent = SendFiles(
      *set, step.blocks,
      [&](const OutgoingFile& file, std::size_t) {
        if (!ExpectKind(kAck))
          return false;
        // Full length: Hex's default limit would end a header over 48 bytes in "...".
        SendSerialBlock(AsBytes(std::string(kMarker) + Hex(file.header, file.header.size())));
        return !failed_;
      },
      [&](const OutgoingBlock& block) {
        const auto count = static_cast<std::uint8_t>(block.count);
        // The index takes 4 digits, the count 2 for record files (only its low byte) and 4
        // otherwise.
        const std::string prefix =
            Hex(Bytes{static_cast<std::uint8_t>(block.index >> 8),
                      static_cast<std::uint8_t>(block.index)}) +
            (set->recordFile ? Hex(Bytes{count})
                             : Hex(Bytes{static_cast<std::uint8_t>(block.count >> 8), count})) +
            (block.last ? "01" : "00");
        // No data characters for an empty block, since Hex gives "-" for no bytes.
        const std::string text = block.data.empty() ? "" : Hex(block.data, block.data.size());
        if (!ExpectKind(kAck))
          return false;
        SendSerialBlock(AsBytes(prefix + text));
        return !failed_;
      });
  // A cut set ends without EOT and the script goes on.
  if (sent && ExpectKind(kAck))
    SendRaw({kEot});
}

// Each block's data are stored and ACKed; the first other unit goes back for the next step.
void FakeRegister::ReceiveSerialText() {
  while (true) {
    Packet packet;
    if (!NextPacket(packet, options_.expectTimeout))
      return;
    if (packet.kind != kStx) {
      pushedBack_ = std::move(packet);
      return;
    }
    {
      std::lock_guard lock(mutex_);
      textLines_.push_back(packet.data);
    }
    SendRaw({kAck});
  }
}

// step.kind is not read; EOT follows the PC's ACK to the last block.
void FakeRegister::SendSerialText(const Step& step) {
  for (const Bytes& line : step.parts) {
    if (!ExpectKind(kAck))
      return;
    SendSerialBlock(line);
    if (failed_)
      return;
  }
  if (ExpectKind(kAck))
    SendRaw({kEot});
}

}  // namespace fake_register
