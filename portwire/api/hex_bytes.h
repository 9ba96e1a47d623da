#pragma once
// Hexadecimal text of the PC's files turned into the bytes the TCP and USB
// links carry.

#include <cstdint>
#include <string_view>
#include <vector>

namespace portwire {

// Appends the bytes of hex (two digits a byte, either letter case); false when
// the text has an odd length or a character that is no hexadecimal digit.
bool AppendHexBytes(std::string_view hex, std::vector<std::uint8_t>& out);

// As AppendHexBytes, but a pair that is not upper-case hexadecimal gives 0 and
// a last odd character is dropped (a header's bytes, read as its parser does).
void AppendHeaderBytes(std::string_view hex, std::vector<std::uint8_t>& out);

}  // namespace portwire
