#pragma once
// Copying one data-set file between the PC's hex text and the card's binary.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_failure.h"

namespace fieldkit {

enum class Conversion { kNone, kBinaryToHex, kHexToBinary };

// Each byte as two upper-case hex digits, the high nibble first.
std::string BinaryToHex(std::string_view bytes);

// Each pair of hex digits (either case) as one byte; nullopt when the text
// holds a character that is not a hex digit or an odd number of them.
std::optional<std::string> HexToBinary(std::string_view hex);

// Streams source to destination in blocks of 1000 bytes read, converting each
// block. The destination is written under a temporary name and renamed into
// place only when every block was read, converted and written, so a failure
// leaves the destination as it was. False on any failure.
bool CopyFileConverted(const std::filesystem::path& source,
                       const std::filesystem::path& destination, Conversion conversion);
// The same, failure then naming the file and saying why: the source that
// could not be read or whose hex text is not hex text, the destination that
// could not be written (a full card).
bool CopyFileConverted(const std::filesystem::path& source,
                       const std::filesystem::path& destination, Conversion conversion,
                       platform::FileFailure& failure);

}  // namespace fieldkit
