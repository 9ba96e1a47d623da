/*
 * Builds the TCP link's packets and computes their checksum. BuildTcpPacket appends the sum
 * TcpChecksum gives over every byte written before it, and the link checks received packets with
 * the same function.
 */
#include "portwire/tcp/tcp_packet.h"

namespace portwire {

std::uint8_t TcpChecksum(std::uint8_t lengthHigh, std::uint8_t lengthLow,
                         std::span<const std::uint8_t> body) {
  unsigned sum = lengthHigh + lengthLow;
  for (const std::uint8_t byte : body)
    sum += byte;
  return static_cast<std::uint8_t>(sum);
}

std::vector<std::uint8_t> BuildTcpPacket(const TcpPacketHeader& header,
                                         std::span<const std::uint8_t> data) {
  // Two data bytes give length 6 and a packet of 9 bytes: two length bytes, four header bytes, two
  // data bytes and one checksum byte.
  const std::size_t length = kTcpHeaderBytes + data.size();
  std::vector<std::uint8_t> packet;
  packet.reserve(length + 3);
  packet.push_back(static_cast<std::uint8_t>(length >> 8));
  packet.push_back(static_cast<std::uint8_t>(length & 0xFF));
  packet.insert(packet.end(), {header.id, header.sequence, header.kind, header.subKind});
  packet.insert(packet.end(), data.begin(), data.end());
  packet.push_back(TcpChecksum(packet[0], packet[1], std::span(packet).subspan(2)));
  return packet;
}

}  // namespace portwire
