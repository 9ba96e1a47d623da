#pragma once
// How much of the thermal printer's capacity a logo uses: the overall print
// rate and the first local peak, measured on the dot counts of raster rows.

#include <array>
#include <cstdint>

#include "rasterly/dot_raster.h"
#include "rasterly/settings.h"

namespace rasterly {

// Dots in each raster row (only the settings' raster height is filled).
struct RowDotCounts {
  std::array<uint32_t, kRasterRows> rows{};
  uint32_t total = 0;
};

struct PrintPeak {
  int32_t row = 0;    // 1-based raster row of the first peak, 0 when none
  float rate = 0.0f;  // the peak window's rate in percent
};

struct PrintDensity {
  double rate = 0.0;  // overall rate in percent
  bool overLimit = false;
  PrintPeak peak;
};

// The bits of the first PictureRowStride bytes of each raster row.
RowDotCounts CountRowDots(const DotRaster& raster, const ConversionSettings& settings);

// The first row, from the top of the picture area, whose row rate is above
// linelimit and whose window of rows around it is above peaklimit.
PrintPeak FindPrintPeak(const RowDotCounts& counts, const ConversionSettings& settings);

// The overall rate (all raster rows against the picture height), the limit
// test and the peak.
PrintDensity MeasureDensity(const RowDotCounts& counts, const ConversionSettings& settings);

}  // namespace rasterly
