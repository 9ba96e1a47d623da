#pragma once
// Hexadecimal text of the bytes the fake register sees and sends.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "portwire/tests/fake/script.h"

namespace fake_register {

// Upper-case hex text of at most limit bytes, "..." when there were more; "-" for none.
std::string Hex(const Bytes& bytes, std::size_t limit = 48);
// The bytes of hex text (either letter case); nullopt when it is not hex text.
std::optional<Bytes> ParseHex(std::string_view text);

}  // namespace fake_register
