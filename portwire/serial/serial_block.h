#pragma once
// The serial link's framing: control characters, the SerialBlock (STX, a
// sequence digit, the data, a two-digit checksum, CR), the PollSequence, and
// the prefixes of the data blocks of a data set.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace portwire::serial {

inline constexpr char kStx = 0x02;
inline constexpr char kEot = 0x04;
inline constexpr char kEnq = 0x05;
inline constexpr char kAck = 0x06;
inline constexpr char kCr = 0x0D;
inline constexpr char kNak = 0x15;

inline constexpr std::size_t kMaxBlockData = 1000;  // data characters one block carries
inline constexpr std::size_t kMaxUnitBytes = 1005;  // bytes of one received unit kept
inline constexpr std::size_t kTerminalIdChars = 6;

// 0 minus the sum of the sequence character and the data characters, modulo 256.
std::uint8_t BlockChecksum(char sequence, std::string_view data);

// The block of data (cut at its first CR) with sequence digit 0-9.
std::string BuildBlock(int sequence, std::string_view data);

// EOT EOT EOT, the terminal id (its first 6 characters), ENQ.
std::string PollSequence(std::string_view terminalId);

struct ReceivedBlock {
  char sequence = 0;
  std::string_view data;
};

// A received unit from STX to CR when it is a sound block of at least
// minimumBytes bytes whose checksum matches.
std::optional<ReceivedBlock> CheckBlock(std::string_view unit, std::size_t minimumBytes);

// The prefix of a data block: for a record file the record index (4 hex
// digits), the record count (2) and the last flag ("00" or "01"); for a
// memory area the byte offset (4), the byte count (4) and the last flag.
// Values wider than their field keep their low digits.
std::string DataBlockPrefix(bool recordFile, std::uint32_t index, std::uint32_t count, bool last);
std::size_t DataBlockPrefixLength(bool recordFile);
// True when a received data block's last flag is other than "00"; a block
// too short to hold its flag cannot continue the file either.
bool DataBlockIsLast(std::string_view data, bool recordFile);

}  // namespace portwire::serial
