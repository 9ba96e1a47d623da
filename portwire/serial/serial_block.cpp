/*
 * Builds and checks the serial link's units. BuildBlock and CheckBlock share BlockChecksum and the
 * uppercase AppendHex for the two checksum characters, while the prefix helpers lay out
 * fixed-width hex fields of data blocks.
 */
#include "portwire/serial/serial_block.h"

#include "platform/hex.h"

namespace portwire::serial {
namespace {

void AppendHex(std::string& out, std::uint32_t value, int digits) {
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
    out += platform::kUpperHexDigits[(value >> shift) & 0xF];
}

}  // namespace

std::uint8_t BlockChecksum(char sequence, std::string_view data) {
  unsigned sum = static_cast<unsigned char>(sequence);
  for (const char c : data)
    sum += static_cast<unsigned char>(c);
  // For example, sequence '1' (0x31) and data "A" (0x41) sum to 0x72, and 0 minus that is 0x8E,
  // sent as "8E".
  return static_cast<std::uint8_t>(0u - sum);
}

std::string BuildBlock(int sequence, std::string_view data) {
  data = data.substr(0, data.find(kCr));
  const char digit = static_cast<char>('0' + sequence % 10);
  std::string block;
  block.reserve(data.size() + 5);
  block += kStx;
  block += digit;
  block += data;
  AppendHex(block, BlockChecksum(digit, data), 2);
  block += kCr;
  return block;
}

std::string PollSequence(std::string_view terminalId) {
  std::string poll(3, kEot);
  poll += terminalId.substr(0, kTerminalIdChars);
  poll += kEnq;
  return poll;
}

std::optional<ReceivedBlock> CheckBlock(std::string_view unit, std::size_t minimumBytes) {
  if (unit.size() < minimumBytes || unit.size() < 5 || unit.front() != kStx || unit.back() != kCr)
    return std::nullopt;
  // Five bytes are STX, sequence, two checksum characters and CR with empty data. Only uppercase
  // digits compare equal, so a lowercase checksum fails.
  const ReceivedBlock block{unit[1], unit.substr(2, unit.size() - 5)};
  std::string checksum;
  AppendHex(checksum, BlockChecksum(block.sequence, block.data), 2);
  if (unit.substr(unit.size() - 3, 2) != checksum)
    return std::nullopt;
  return block;
}

std::string DataBlockPrefix(bool recordFile, std::uint32_t index, std::uint32_t count, bool last) {
  std::string prefix;
  AppendHex(prefix, index, 4);
  AppendHex(prefix, count, recordFile ? 2 : 4);
  prefix += last ? "01" : "00";
  return prefix;
}

std::size_t DataBlockPrefixLength(bool recordFile) {
  return recordFile ? 8 : 10;
}

bool DataBlockIsLast(std::string_view data, bool recordFile) {
  const std::size_t length = DataBlockPrefixLength(recordFile);
  // The flag is the prefix's last two characters: the record-file prefix "00010201" has "01" at
  // offset 6 and is last.
  return data.size() < length || data.substr(length - 2, 2) != "00";
}

}  // namespace portwire::serial
