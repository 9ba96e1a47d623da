#pragma once
// Thinning a logo: a one-bit BMP 288 dots wide with one of the mask patterns
// tiled over it from the bottom-left corner; a removed dot turns white.

#include <cstdint>
#include <optional>
#include <string>

#include "rasterly/byte_source.h"

namespace rasterly {

inline constexpr int32_t kLogoWidth = 288;

// The thinned file's bytes: the source's headers unchanged, then its rows
// masked. Nullopt for a pattern outside 0 to 28, a source that is not a
// one-bit BMP 288 dots wide, or one that holds fewer rows than it says.
std::optional<std::string> MaskBitmap(ByteSource& source, int32_t pattern);

}  // namespace rasterly
