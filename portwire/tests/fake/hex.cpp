/*
 * Converts bytes to and from the upper-case hex text of blocks and messages, one digit at a time
 * through the platform helpers.
 */
#include "portwire/tests/fake/hex.h"

#include "platform/hex.h"

namespace fake_register {

std::string Hex(const Bytes& bytes, std::size_t limit) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size() && i < limit; ++i) {
    char digits[2];
    platform::PutUpperHexByte(bytes[i], digits);
    text.append(digits, 2);
  }
  if (bytes.size() > limit)
    text += "...";
  // Only empty bytes give "-"; 01 02 03 with limit 2 gives "0102...".
  return text.empty() ? "-" : text;
}

std::optional<Bytes> ParseHex(std::string_view text) {
  // Empty text gives no bytes, not nullopt.
  if (text.size() % 2 != 0)
    return std::nullopt;
  Bytes bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int high = platform::HexDigitValue(text[i]);
    const int low = platform::HexDigitValue(text[i + 1]);
    if (high < 0 || low < 0)
      return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  return bytes;
}

}  // namespace fake_register
