#pragma once
// Any uncompressed BMP (1, 4, 8, 24 or 32 bits per pixel, either row order)
// turned into one bit per pixel, each colour becoming the nearer of black and
// white, and written as a one-bit BMP.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rasterly/byte_source.h"

namespace rasterly {

struct MonoBitmap {
  int32_t width = 0;
  int32_t height = 0;
  // Rows bottom row first, padded to 4 bytes; bit 1 white, the leftmost dot
  // in the most significant bit.
  std::vector<uint8_t> rows;

  std::size_t Stride() const;
};

// Nullopt when the file is not such a bitmap, or holds fewer rows than it says.
std::optional<MonoBitmap> ReadMonoBits(ByteSource& source);

// The file's bytes: headers, the palette black then white, and the rows.
std::string EncodeMonoBmp(const MonoBitmap& bitmap);

}  // namespace rasterly
