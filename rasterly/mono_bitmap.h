#pragma once
// Any uncompressed BMP (1, 4, 8, 24 or 32 bits per pixel, either row order)
// turned into one bit per pixel, each colour becoming the nearer of black and
// white, or a one-bit PCX of a logo's width, and written as a one-bit BMP.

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

// A BMP by its magic "BM", else a PCX. Nullopt when the file is not such a
// picture, or holds fewer rows than it says.
std::optional<MonoBitmap> ReadMonoBits(ByteSource& source);

// A one-bit PCX exactly a logo wide and no taller than the logo raster, read
// as the conversion reads it: the first plane, a set bit white.
std::optional<MonoBitmap> ReadPcxMonoBits(ByteSource& source);

// The file's bytes: headers, the palette black then white, and the rows.
std::string EncodeMonoBmp(const MonoBitmap& bitmap);

}  // namespace rasterly
