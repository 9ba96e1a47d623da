#pragma once
// The register's logo raster: 300 rows of 100 bytes, bit 1 a printed dot,
// the most significant bit the leftmost dot.

#include <array>
#include <cstdint>
#include <span>

#include "rasterly/settings.h"

namespace rasterly {

inline constexpr int kRasterRows = 300;
inline constexpr int kRasterRowBytes = 100;

class DotRaster {
 public:
  void Clear() { bytes_.fill(0); }
  std::span<uint8_t, kRasterRowBytes> Row(int row) {
    return std::span<uint8_t, kRasterRowBytes>(bytes_.data() + row * kRasterRowBytes,
                                               kRasterRowBytes);
  }
  std::span<const uint8_t, kRasterRowBytes> Row(int row) const {
    return std::span<const uint8_t, kRasterRowBytes>(bytes_.data() + row * kRasterRowBytes,
                                                     kRasterRowBytes);
  }

 private:
  std::array<uint8_t, kRasterRows * kRasterRowBytes> bytes_{};
};

// Places the bytes of one picture row (one pass: a PCX plane restarts it) into
// the raster below the top margin and right of the left margin. Bytes beyond
// the picture width or outside the raster are dropped; the bits that the left
// margin pushes out of the last stored byte are lost.
class RowPlacer {
 public:
  RowPlacer(const ConversionSettings& settings, DotRaster& raster, int pictureRow);
  // v: picture byte column x of the row, bit 1 a dot.
  void Place(int x, uint8_t v);

 private:
  const ConversionSettings& settings_;
  DotRaster& raster_;
  int rasterRow_;
  uint8_t carry_ = 0;
};

}  // namespace rasterly
