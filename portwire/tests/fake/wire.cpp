/*
 * Builds register units as uppercase hexadecimal text. HexOf turns each byte into two digits, and
 * HexByte does the same for the low byte of a value. The three public builders join these pieces,
 * each with an optional deliberate checksum error.
 */
#include "portwire/tests/fake/wire.h"

#include "platform/hex.h"

namespace fake_register {
namespace {

std::string HexOf(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) {
    char digits[2];
    platform::PutUpperHexByte(static_cast<std::uint8_t>(byte), digits);
    text.append(digits, 2);
  }
  return text;
}

std::string HexByte(unsigned value) {
  return HexOf(std::string(1, static_cast<char>(value & 0xFF)));
}

}  // namespace

// The checksum is the two's complement of the byte sum of the digit and the data, plus
// checksumError. For example, sequence 1 ('1' is 0x31) with data "A" (0x41) sums to 0x72, which
// gives checksum 0x8E. Only a sequence from 0 to 9 gives one digit.
std::string SerialBlockHex(int sequence, std::string_view data, int checksumError) {
  const char digit = static_cast<char>('0' + sequence);
  unsigned sum = static_cast<unsigned char>(digit);
  for (const char c : data)
    sum += static_cast<unsigned char>(c);
  const std::string checksum = HexByte(0u - sum + static_cast<unsigned>(checksumError));
  // The checksum is hexed twice: its two hex digits become two bytes, which take four hex digits
  // in the result.
  return "02" + HexByte(static_cast<unsigned char>(digit)) + HexOf(data) + HexOf(checksum) + "0D";
}

std::string TcpPacketHex(std::uint8_t kind, std::string_view data, int checksumError) {
  // The length counts the four header bytes after the length field, plus the data. For example, 3
  // data bytes give length 7 and the head 00 07 00 00 kind 00.
  const std::size_t length = 4 + data.size();
  const std::string head = {static_cast<char>(length >> 8),
                            static_cast<char>(length & 0xFF),
                            0,
                            0,
                            static_cast<char>(kind),
                            0};
  // Unlike the serial block, this checksum is the plain byte sum of head and data, cut to its low
  // byte.
  unsigned sum = 0;
  for (const char c : head + std::string(data))
    sum += static_cast<unsigned char>(c);
  return HexOf(head) + HexOf(data) + HexByte(sum + static_cast<unsigned>(checksumError));
}

// arrived must be at least 2, the length field itself. For example, length 0x0064 with 52 arrived
// gives "0064" followed by 100 zeros.
std::string UsbFrameHex(std::uint16_t length, std::size_t arrived) {
  return HexByte(length >> 8) + HexByte(length) + std::string(2 * (arrived - 2), '0');
}

}  // namespace fake_register
