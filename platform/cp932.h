#pragma once
// Code page 932 (Shift-JIS as Windows has it): the encoding of every text the
// suite stores or passes to its libraries. Unicode appears only at the window layer.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// True for the first byte of a double-byte character (0x81-0x9F, 0xE0-0xFC).
constexpr bool IsCp932LeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Conversions fail (nullopt) on bytes or characters the other side cannot hold;
// nothing is ever replaced by "?".
std::optional<std::string> Cp932ToUtf8(std::string_view cp932);
std::optional<std::string> Utf8ToCp932(std::string_view utf8);
std::optional<std::u16string> Cp932ToUtf16(std::string_view cp932);
std::optional<std::string> Utf16ToCp932(std::u16string_view utf16);

// Bytes that the text takes in code page 932; nullopt when it cannot be encoded.
std::optional<std::size_t> Cp932ByteLength(std::u16string_view utf16);

// The longest prefix of at most maxBytes bytes that does not end inside a
// double-byte character.
std::string_view CutCp932(std::string_view cp932, std::size_t maxBytes);

// The characters of the text in order: a lead byte with the byte after it,
// every other byte alone (so is a lead byte that ends the text).
std::vector<std::string_view> Cp932Characters(std::string_view cp932);

}  // namespace platform
