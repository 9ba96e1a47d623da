/*
 * Turns the hexadecimal text of the PC's files into bytes appended to a caller's vector.
 * AppendHexBytes is strict and leaves the vector as it was on bad input; AppendHeaderBytes never
 * fails and writes 0 for a pair it cannot read.
 */
#include "portwire/api/hex_bytes.h"

#include "platform/hex.h"
#include "portwire/forms/data_set_header.h"

namespace portwire {

bool AppendHexBytes(std::string_view hex, std::vector<std::uint8_t>& out) {
  if (hex.size() % 2 != 0)
    return false;
  // The vector is grown once up front; on a bad digit it shrinks back to start, so bytes already
  // there survive, e.g. size 3 grows to 4 for "1G" and returns to 3.
  const std::size_t start = out.size();
  out.resize(start + hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = platform::HexDigitValue(hex[i]);
    const int low = platform::HexDigitValue(hex[i + 1]);
    if (high < 0 || low < 0) {
      out.resize(start);
      return false;
    }
    // For "A5": high 10, low 5, giving 10<<4|5 = 0xA5.
    out[start + i / 2] = static_cast<std::uint8_t>(high << 4 | low);
  }
  return true;
}

void AppendHeaderBytes(std::string_view hex, std::vector<std::uint8_t>& out) {
  // The i + 1 bound drops an odd last character: "ABC" gives the single byte 0xAB.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    const int high = dataset::UpperHexDigit(hex[i]);
    const int low = dataset::UpperHexDigit(hex[i + 1]);
    out.push_back(high < 0 || low < 0 ? 0 : static_cast<std::uint8_t>(high << 4 | low));
  }
}

}  // namespace portwire
