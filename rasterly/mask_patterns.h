#pragma once
// The 29 thinning patterns of 16 by 16 dots, growing stronger with the number.
// Row 0 is the bottom row; a 0 bit removes the dot under it.

#include <array>
#include <cstdint>

namespace rasterly {

inline constexpr int kMaskPatternCount = 29;
inline constexpr int kMaskSize = 16;

struct MaskPattern {
  // Two bytes per row: dots 0 to 7, then 8 to 15, the leftmost in the top bit.
  uint8_t rows[kMaskSize][2];
};

extern const std::array<MaskPattern, kMaskPatternCount> kMaskPatterns;

}  // namespace rasterly
