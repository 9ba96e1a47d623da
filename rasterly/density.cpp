/*
 * Turns dot counts into print rates. CountRowDots tallies set bits per raster row. MeasureDensity
 * divides the total by the picture height times the printer's dot limit, then asks FindPrintPeak
 * for the first row whose surrounding rows together exceed the peak limit. Limit tests use ceiling
 * quotients, while reported rates use exact quotient-plus-fraction values.
 */
#include "rasterly/density.h"

#include <algorithm>
#include <bit>

namespace rasterly {

namespace {

uint64_t CeilDiv(uint64_t numerator, uint64_t divisor) {
  // E.g. 7 over 2 gives 4, while an exact 6 over 2 stays 3.
  return numerator / divisor + (numerator % divisor != 0 ? 1 : 0);
}

// Quotient plus remainder over divisor, so that an exact quotient stays exact.
double RealDiv(uint64_t numerator, uint64_t divisor) {
  return static_cast<double>(numerator / divisor) +
         static_cast<double>(numerator % divisor) / static_cast<double>(divisor);
}

}  // namespace

RowDotCounts CountRowDots(const DotRaster& raster, const ConversionSettings& settings) {
  RowDotCounts counts;
  const int rows = std::min<int>(settings.totalHeight, kRasterRows);
  const int stride = std::min<int>(settings.PictureRowStride(), kRasterRowBytes);
  for (int r = 0; r < rows; ++r) {
    uint32_t dots = 0;
    for (const uint8_t byte : raster.Row(r).first(stride))
      dots += std::popcount(byte);
    counts.rows[r] = dots;
    counts.total += dots;
  }
  return counts;
}

PrintPeak FindPrintPeak(const RowDotCounts& counts, const ConversionSettings& settings) {
  PrintPeak peak;
  // A zero dot limit would divide by zero below, so no peak is reported.
  if (settings.printerDotLimit == 0)
    return peak;
  // The window never reaches outside the picture area, but its divisor is the full window.
  const int first = settings.topDummyLength;
  const int end = std::min<int>(settings.topDummyLength + settings.dataHeight, kRasterRows);
  const uint64_t divisor =
      (uint64_t{settings.topPeakRange} + settings.bottomPeakRange + 1) * settings.printerDotLimit;
  for (int r = first; r < end; ++r) {
    // E.g. 75 dots against a limit of 80 gives ceil(7500/80) = 94 percent. Only rows above
    // lineLimit have their window summed.
    const uint64_t rowRate = CeilDiv(uint64_t{counts.rows[r]} * 100, settings.printerDotLimit);
    if (rowRate <= settings.lineLimit)
      continue;
    uint64_t windowSum = 0;
    const int from = std::max(first, r - int{settings.topPeakRange});
    const int to = std::min(end - 1, r + int{settings.bottomPeakRange});
    for (int k = from; k <= to; ++k)
      windowSum += counts.rows[k];
    // With ranges of 2 and 2 and a limit of 80 the divisor is 400. A clipped window of 300 dots at
    // the picture's top edge is still divided by 400, giving 75, so edge windows read lower.
    if (CeilDiv(windowSum * 100, divisor) > settings.peakLimit) {
      peak.row = r + 1;
      peak.rate = static_cast<float>(RealDiv(windowSum * 100, divisor));
      return peak;
    }
  }
  return peak;
}

PrintDensity MeasureDensity(const RowDotCounts& counts, const ConversionSettings& settings) {
  PrintDensity density;
  const uint64_t divisor = uint64_t{settings.dataHeight} * settings.printerDotLimit;
  if (divisor == 0)
    return density;
  density.rate = RealDiv(uint64_t{counts.total} * 100, divisor);
  density.overLimit = density.rate > settings.limit;
  density.peak = FindPrintPeak(counts, settings);
  return density;
}

}  // namespace rasterly
