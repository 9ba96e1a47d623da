#include "fieldkit/code_conversion.h"

#include <array>
#include <span>

#include "platform/hex.h"

namespace fieldkit {
namespace {

struct CodePair {
  uint16_t registerCode;
  uint16_t pcCode;
};

constexpr CodePair kEditingTable[] = {
    {0x00, 0x0F},     {0x02, 0x7E},     {0x1E, 0x0E},     {0x1F, 0x0C},     {0x7E, 0x02},
    {0xED76, 0xFA93}, {0xED77, 0xFA94}, {0xED78, 0xFA95}, {0xED79, 0xFA96}, {0xED7A, 0xFA97},
    {0xED7B, 0xFA98}, {0xED7C, 0xFA99}, {0xED7D, 0xFA9A}, {0xED7E, 0xFA9B}, {0xED94, 0xFAB0},
    {0xED95, 0xFAB1}, {0xED96, 0xFAB2}, {0xED97, 0xFAB3}, {0xED98, 0xFAB4}, {0xED99, 0xFAB5},
    {0xED9A, 0xFAB6}, {0xED9B, 0xFAB7}, {0xED9C, 0xFAB8}, {0xED9D, 0xFAB9}, {0xED9E, 0xFABA},
};

constexpr CodePair kDisplayTable[] = {
    {0x00, 0x20},     {0x02, 0x20},     {0x0B, 0x20},     {0x10, 0x20},     {0x11, 0x20},
    {0x12, 0x20},     {0x13, 0x20},     {0x14, 0x20},     {0x15, 0x20},     {0x16, 0x20},
    {0x17, 0x20},     {0x18, 0x20},     {0x19, 0x20},     {0x1A, 0x20},     {0x1B, 0x20},
    {0x1C, 0x20},     {0x1D, 0x20},     {0x1E, 0x20},     {0x1F, 0x20},     {0x7E, 0x20},
    {0x7F, 0x20},     {0xA0, 0x20},     {0xED76, 0x2020}, {0xED77, 0x2020}, {0xED78, 0x2020},
    {0xED79, 0x2020}, {0xED7A, 0x2020}, {0xED7B, 0x2020}, {0xED7C, 0x2020}, {0xED7D, 0x2020},
    {0xED7E, 0x2020}, {0xED94, 0x2020}, {0xED95, 0x2020}, {0xED96, 0x2020}, {0xED97, 0x2020},
    {0xED98, 0x2020}, {0xED99, 0x2020}, {0xED9A, 0x2020}, {0xED9B, 0x2020}, {0xED9C, 0x2020},
    {0xED9D, 0x2020}, {0xED9E, 0x2020},
};

constexpr bool IsLeadByte(unsigned byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Single-byte codes map through a 256-entry array per direction; double-byte
// codes are looked up in the short list (first match), and only for the lead
// bytes that occur in it, so that plain text runs at memory speed.
class ConversionTable {
 public:
  explicit constexpr ConversionTable(std::span<const CodePair> pairs) : pairs_(pairs) {
    for (unsigned b = 0; b < 256; ++b) {
      pcToRegister_[b] = static_cast<uint8_t>(b);
      registerToPc_[b] = static_cast<uint16_t>(b);
    }
    // Fill backwards so that the first matching entry wins.
    for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) {
      if (it->pcCode < 0x100)
        pcToRegister_[it->pcCode] = static_cast<uint8_t>(it->registerCode);
      if (it->registerCode < 0x100)
        registerToPc_[it->registerCode] = it->pcCode;
      if (it->pcCode >= 0x100)
        pcLeads_[it->pcCode >> 8] = true;
      if (it->registerCode >= 0x100)
        registerLeads_[it->registerCode >> 8] = true;
    }
  }

  uint8_t PcByteToRegister(unsigned byte) const { return pcToRegister_[byte]; }
  uint16_t RegisterByteToPc(unsigned byte) const { return registerToPc_[byte]; }

  uint16_t PcPairToRegister(uint16_t code) const {
    if (!pcLeads_[code >> 8])
      return code;
    for (const CodePair& pair : pairs_) {
      if (pair.pcCode == code)
        return pair.registerCode;
    }
    return code;
  }

  // The PC code of a double-byte register code; a result below 0x100 would be
  // a single byte, so callers always write two bytes as the table pairs them.
  uint16_t RegisterPairToPc(uint16_t code) const {
    if (!registerLeads_[code >> 8])
      return code;
    for (const CodePair& pair : pairs_) {
      if (pair.registerCode == code)
        return pair.pcCode;
    }
    return code;
  }

 private:
  std::span<const CodePair> pairs_;
  std::array<uint8_t, 256> pcToRegister_{};
  std::array<uint16_t, 256> registerToPc_{};
  std::array<bool, 256> pcLeads_{};
  std::array<bool, 256> registerLeads_{};
};

constexpr ConversionTable kTables[] = {ConversionTable(kEditingTable),
                                       ConversionTable(kDisplayTable)};

const ConversionTable& TableFor(ExceptionTable table) {
  return kTables[table == ExceptionTable::kDisplay ? 1 : 0];
}

// A pair of the register's hex text: its hex digits up to the first other
// character ("3G" is 3, "G3" is 0), so that damaged text still converts.
unsigned ParsePair(char high, char low) {
  const int h = platform::HexDigitValue(high);
  if (h < 0)
    return 0;
  const int l = platform::HexDigitValue(low);
  return l < 0 ? static_cast<unsigned>(h) : static_cast<unsigned>(h * 16 + l);
}

}  // namespace

std::string PcToRegisterHex(std::string_view pcText, ExceptionTable table) {
  const ConversionTable& conversion = TableFor(table);
  std::string out(pcText.size() * 2, '\0');
  char* cursor = out.data();
  auto put = [&cursor](unsigned byte) {
    platform::PutUpperHexByte(byte, cursor);
    cursor += 2;
  };
  const auto* bytes = reinterpret_cast<const unsigned char*>(pcText.data());
  const std::size_t size = pcText.size();
  for (std::size_t i = 0; i < size;) {
    const unsigned byte = bytes[i];
    if (IsLeadByte(byte)) {
      if (i + 1 >= size)
        break;  // half a character
      const uint16_t registerCode =
          conversion.PcPairToRegister(static_cast<uint16_t>(byte << 8 | bytes[i + 1]));
      put(registerCode >> 8);
      put(registerCode & 0xFF);
      i += 2;
    } else {
      put(conversion.PcByteToRegister(byte));
      ++i;
    }
  }
  out.resize(static_cast<std::size_t>(cursor - out.data()));
  return out;
}

std::string RegisterHexToPc(std::string_view hexText, ExceptionTable table) {
  const ConversionTable& conversion = TableFor(table);
  std::string out;
  out.reserve(hexText.size() / 2);
  const std::size_t pairs = hexText.size() / 2;
  for (std::size_t p = 0; p < pairs;) {
    const unsigned value = ParsePair(hexText[2 * p], hexText[2 * p + 1]);
    if (IsLeadByte(value)) {
      if (p + 1 >= pairs)
        break;  // a lead code without its second byte
      const unsigned trail = ParsePair(hexText[2 * p + 2], hexText[2 * p + 3]);
      const uint16_t pcCode =
          conversion.RegisterPairToPc(static_cast<uint16_t>(value << 8 | trail));
      out.push_back(static_cast<char>(pcCode >> 8));
      out.push_back(static_cast<char>(pcCode & 0xFF));
      p += 2;
    } else {
      out.push_back(static_cast<char>(conversion.RegisterByteToPc(value) & 0xFF));
      ++p;
    }
  }
  return out;
}

}  // namespace fieldkit
