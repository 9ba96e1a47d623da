#pragma once
// What the two packet links (TCP and USB) carry alike: the kinds of their
// packets, the data of a data block, the text a received text-file packet
// writes, and the single-file calls that move a file packet by packet.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "portwire/api/link.h"

namespace portwire {

inline constexpr std::uint8_t kKindCommand = 0x00;
inline constexpr std::uint8_t kKindHeader = 0x03;
inline constexpr std::uint8_t kKindLastHeader = 0x43;
inline constexpr std::uint8_t kKindBlock = 0x04;
inline constexpr std::uint8_t kKindLastBlock = 0x44;
inline constexpr std::uint8_t kKindLine = 0x05;
inline constexpr std::uint8_t kKindLastLine = 0x45;
inline constexpr std::uint8_t kKindEnd = 0x81;
inline constexpr std::uint8_t kKindAbort = 0x82;

// Whether a packet of this kind is the last of its file.
constexpr bool MarksLast(std::uint8_t kind) {
  return (kind & 0xC0) != 0;
}

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Records (bytes for a memory area) that blockData bytes of a data block
// hold; 0 when a record does not fit.
std::size_t UnitsInBlock(const dataset::DataSetHeader& header, std::size_t blockData);

// The data of a data block: its index and count (two bytes each, high byte
// first), then the bytes of its hex text; nullopt when that is no hex text.
std::optional<std::vector<std::uint8_t>> DataBlockBytes(const OutgoingBlock& block);

// The hex text of a received data block's records: its data after the index
// and count.
std::string DataBlockHex(std::span<const std::uint8_t> data);

// A received text-file packet as the unit the engine writes; its kind
// decides what text the data makes.
IncomingText TextUnitOfPacket(std::uint8_t kind, std::span<const std::uint8_t> data);

// A received data set is complete after its last part, or after a header
// whose kind marked its file the last.
bool PacketSetComplete(const dataset::DataSetHeader& header, const IncomingHeader& message);

// Sends the caller's file in pieces of at most maxData bytes, the last one of
// kind kKindLastBlock, the others kKindBlock.
using SendFilePacket =
    std::function<PwResult(bool first, std::uint8_t kind, std::span<const std::uint8_t> data)>;
PwResult SendFileInPackets(const PwSendFileParams& file, std::size_t maxData,
                           const SendFilePacket& send);

// Writes a line of the caller's file for each packet that next receives,
// through the packet whose kind marks the last.
struct ReceivedPacket {
  std::uint8_t kind = 0;
  std::span<const std::uint8_t> data;
};
using ReceiveFilePacket = std::function<PwResult(ReceivedPacket& packet)>;
PwResult ReceiveFileInPackets(PwDataFileParams& file, const ReceiveFilePacket& next);

}  // namespace portwire
