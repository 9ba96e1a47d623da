#include "portwire/api/hex_bytes.h"

#include <array>

#include "portwire/forms/data_set_header.h"

namespace portwire {
namespace {

// The value of each byte as a hexadecimal digit of either case, or -1.
constexpr std::array<std::int8_t, 256> kDigitValues = [] {
  std::array<std::int8_t, 256> values{};
  values.fill(-1);
  for (int i = 0; i < 10; ++i)
    values['0' + i] = static_cast<std::int8_t>(i);
  for (int i = 0; i < 6; ++i) {
    values['A' + i] = static_cast<std::int8_t>(10 + i);
    values['a' + i] = static_cast<std::int8_t>(10 + i);
  }
  return values;
}();

int AnyCaseHexDigit(char c) {
  return kDigitValues[static_cast<unsigned char>(c)];
}

}  // namespace

bool AppendHexBytes(std::string_view hex, std::vector<std::uint8_t>& out) {
  if (hex.size() % 2 != 0)
    return false;
  const std::size_t start = out.size();
  out.resize(start + hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = AnyCaseHexDigit(hex[i]);
    const int low = AnyCaseHexDigit(hex[i + 1]);
    if (high < 0 || low < 0) {
      out.resize(start);
      return false;
    }
    out[start + i / 2] = static_cast<std::uint8_t>(high << 4 | low);
  }
  return true;
}

void AppendHeaderBytes(std::string_view hex, std::vector<std::uint8_t>& out) {
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    const int high = dataset::UpperHexDigit(hex[i]);
    const int low = dataset::UpperHexDigit(hex[i + 1]);
    out.push_back(high < 0 || low < 0 ? 0 : static_cast<std::uint8_t>(high << 4 | low));
  }
}

}  // namespace portwire
