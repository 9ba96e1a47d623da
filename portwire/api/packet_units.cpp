/*
 * Helpers the TCP and USB links share. A data block's bytes are a four-byte index and count prefix
 * plus its decoded hex text, and a received block's hex is everything after that prefix. The
 * single-file calls drive a callback: they send the file in chunks of at most maxData bytes, or
 * write one line for each packet received until a kind with either top bit set arrives.
 */
#include "portwire/api/packet_units.h"

#include <algorithm>

#include "portwire/api/hex_bytes.h"
#include "portwire/forms/data_writer.h"
#include "portwire/forms/file_io.h"

namespace portwire {
namespace {

// DataBlockHex skips exactly these bytes; data shorter than four bytes yields empty hex rather
// than an out-of-range subspan.
constexpr std::size_t kBlockPrefixBytes = 4;  // index and count

// The text a received text-file packet writes: by the kind's low four bits.
std::string TextOfPacket(std::uint8_t kind, std::span<const std::uint8_t> data) {
  switch (kind & 0x0F) {
    case 0x03: {
      // With low bits 3, at most the first six bytes stay raw characters and the rest become hex;
      // a four-byte packet gives just those four characters.
      const std::size_t plain = std::min<std::size_t>(6, data.size());
      return std::string(data.begin(), data.begin() + plain) +
             dataset::ToHexText(data.subspan(plain));
    }
    case 0x07:
      return std::string(data.begin(), data.end());
    default:
      return dataset::ToHexText(data);
  }
}

}  // namespace

std::size_t UnitsInBlock(const dataset::DataSetHeader& header, std::size_t blockData) {
  const std::size_t recordSize = header.RecordSize();
  // Integer division drops a partial record: 1000 data bytes with 40-byte records hold 25 records.
  // A record size of 0 gives 0, which callers treat as no fit.
  return recordSize == 0 ? 0 : blockData / recordSize;
}

std::optional<std::vector<std::uint8_t>> DataBlockBytes(const OutgoingBlock& block) {
  // Index and count each keep only their low 16 bits, high byte first: index 0x1234 becomes 12 34.
  std::vector<std::uint8_t> data = {
      static_cast<std::uint8_t>(block.index >> 8), static_cast<std::uint8_t>(block.index),
      static_cast<std::uint8_t>(block.count >> 8), static_cast<std::uint8_t>(block.count)};
  if (!AppendHexBytes(block.hex, data))
    return std::nullopt;
  return data;
}

std::string DataBlockHex(std::span<const std::uint8_t> data) {
  return dataset::ToHexText(data.subspan(std::min(kBlockPrefixBytes, data.size())));
}

IncomingText TextUnitOfPacket(std::uint8_t kind, std::span<const std::uint8_t> data) {
  return {.write = true, .last = MarksLast(kind), .text = TextOfPacket(kind, data)};
}

bool PacketSetComplete(const dataset::DataSetHeader& header, const IncomingHeader& message) {
  return header.PartNumber >= header.PartCount || message.lastFile;
}

PwResult SendFileInPackets(const PwSendFileParams& file, std::size_t maxData,
                           const SendFilePacket& send) {
  const auto path = CallerPath(file.path);
  auto input = path ? InputFile::Open(*path) : std::nullopt;
  if (!input)
    return PW_ERR_DATA_FILE;
  std::string chunk;
  for (bool first = true;; first = false) {
    chunk.clear();
    input->Read(chunk, maxData);
    if (input->failed())
      return PW_ERR_DATA_FILE;
    const bool last = input->AtEnd();
    if (const PwResult result = send(first, last ? kKindLastBlock : kKindBlock, AsBytes(chunk)))
      return result;
    if (last)
      return PW_OK;
  }
}

PwResult ReceiveFileInPackets(PwDataFileParams& file, const ReceiveFilePacket& next) {
  auto output = CreateReadFile(file);
  if (!output)
    return PW_ERR_DATA_FILE;
  ReceivedPacket packet;
  do {
    // A failing callback ends the receive at once with its result.
    if (const PwResult result = next(packet))
      return result;
    const std::string_view line(reinterpret_cast<const char*>(packet.data.data()),
                                packet.data.size());
    if (!output->WriteLine(line, file.byteTotal))
      return PW_ERR_DATA_FILE;
  } while (!MarksLast(packet.kind));
  return output->Close() ? PW_OK : PW_ERR_DATA_FILE;
}

}  // namespace portwire
