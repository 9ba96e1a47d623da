#include <array>

#include "rasterly/bmp_format.h"
#include "rasterly/picture_readers.h"
#include "rasterly/rasterly.h"

namespace rasterly {

int32_t DecodeBmp(ByteSource& source, const ConversionSettings& settings, DotRaster& raster) {
  if (!settings.Usable())
    return PICT_ERR_READ;
  BmpHeaders headers;
  if (!ReadBmpFileHeader(source, headers))
    return PICT_ERR_READ;
  const bool knownMagic =
      headers.HasBmMagic() || (headers.magic[0] == 'K' && headers.magic[1] == 'B');
  if (!knownMagic)
    return PICT_ERR_FORMAT;
  if (!ReadBmpInfoHeader(source, headers))
    return PICT_ERR_READ;
  if (headers.bitCount != 1)
    return PICT_ERR_NOT_MONO;
  // Compressed rows are no rows this reader can place.
  if (headers.compression != kBmpUncompressed)
    return PICT_ERR_READ;
  // Only a bottom-up picture of exactly the configured size is taken.
  if (headers.width != settings.dataWidth || headers.height != settings.dataHeight) {
    return PICT_ERR_SIZE;
  }
  std::array<uint8_t, 8> palette{};
  if (!source.Seek(headers.PaletteOffset()) || !source.Read(palette))
    return PICT_ERR_SIZE;
  // A white first entry makes bit 1 the black dot; any other palette is taken as black first.
  const bool whiteFirst = palette[0] == 0xFF && palette[1] == 0xFF && palette[2] == 0xFF;
  const uint8_t invert = whiteFirst ? 0x00 : 0xFF;

  // One bit per pixel at the configured width: rows are PictureRowStride bytes.
  const int stride = settings.PictureRowStride();
  std::array<uint8_t, kRasterRowBytes> row{};
  const auto rowBytes = std::span<uint8_t>(row).first(stride);
  raster.Clear();
  for (int y = 0; y < settings.dataHeight; ++y) {
    const uint64_t storedRow = uint64_t{settings.dataHeight} - 1 - y;  // stored bottom row first
    if (!source.Seek(headers.pixelOffset + storedRow * stride) || !source.Read(rowBytes)) {
      return PICT_ERR_READ;
    }
    RowPlacer placer(settings, raster, y);
    for (int x = 0; x < stride; ++x)
      placer.Place(x, static_cast<uint8_t>(row[x] ^ invert));
  }
  return PICT_OK;
}

}  // namespace rasterly
