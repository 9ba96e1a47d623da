/*
 * RowPlacer writes one picture row's bytes into a raster row. Each byte is shifted right by the
 * margin's leftover bits, and its pushed-out low bits carry into the next byte, so Place must be
 * called in increasing x on one placer.
 */
#include "rasterly/dot_raster.h"

namespace rasterly {

RowPlacer::RowPlacer(const ConversionSettings& settings, DotRaster& raster, int pictureRow)
    : settings_(settings), raster_(raster), rasterRow_(settings.topDummyLength + pictureRow) {}

void RowPlacer::Place(int x, uint8_t v) {
  const int lastColumn = settings_.dataWidth / 8;
  if (x > lastColumn)
    return;
  const int column = settings_.LeftPadBytes() + x;
  if (rasterRow_ >= settings_.totalHeight || rasterRow_ >= kRasterRows ||
      column >= settings_.RowBytes() || column >= kRasterRowBytes) {
    return;
  }
  if (x == lastColumn) {
    // The partial last byte keeps only the picture's own leftmost dots.
    const int keep = settings_.dataWidth % 8;
    // With a width that is a multiple of 8, keep is 0 and this extra column becomes 0. Only the
    // bits carried from the previous byte are then written there.
    v &= static_cast<uint8_t>(0xFF << (8 - keep));
  }
  const int shift = settings_.LeftPadBits();
  if (shift == 0) {
    raster_.Row(rasterRow_)[column] = v;
    return;
  }
  raster_.Row(rasterRow_)[column] = static_cast<uint8_t>((v >> shift) | carry_);
  carry_ = static_cast<uint8_t>(v << (8 - shift));
}

}  // namespace rasterly
