#pragma once
// The TCP link's packet: a two-byte length L (high byte first), the four-byte
// packet header (id, sequence, kind, sub-kind), the data, and a checksum byte
// that is the sum of every byte before it, modulo 256. L counts the header and
// the data.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace portwire {

inline constexpr std::size_t kTcpHeaderBytes = 4;
inline constexpr std::size_t kTcpMaxData = 1453;
inline constexpr std::size_t kTcpMaxLength = kTcpHeaderBytes + kTcpMaxData;  // 1457
inline constexpr std::size_t kTcpBlockData = 1449;  // data bytes after a block prefix

struct TcpPacketHeader {
  std::uint8_t id = 0;
  std::uint8_t sequence = 0;
  std::uint8_t kind = 0;
  std::uint8_t subKind = 0;
};

std::vector<std::uint8_t> BuildTcpPacket(const TcpPacketHeader& header,
                                         std::span<const std::uint8_t> data);

// The checksum of the length bytes and the L header and data bytes.
std::uint8_t TcpChecksum(std::uint8_t lengthHigh, std::uint8_t lengthLow,
                         std::span<const std::uint8_t> body);

}  // namespace portwire
