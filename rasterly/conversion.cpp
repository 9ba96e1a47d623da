/*
 * Drives one conversion. The picture name picks the BMP or PCX decoder, the decoded raster is
 * measured, and it can be written as upper-case hex text. A headerless binary raster file is
 * measured the same way from its own rows. Every write goes through WriteFileOrRemove, so a partly
 * written output is deleted.
 */
#include "rasterly/conversion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

#include "platform/files.h"
#include "platform/hex.h"
#include "rasterly/picture_readers.h"
#include "rasterly/rasterly.h"

namespace rasterly {

bool HasBmpExtension(std::string_view pictureName) {
  if (pictureName.size() < 4)
    return false;
  const std::string_view ending = pictureName.substr(pictureName.size() - 4);
  constexpr std::string_view kBmp = ".BMP";
  for (std::size_t i = 0; i < kBmp.size(); ++i) {
    char c = ending[i];
    // Only ASCII lower-case letters are folded, so bytes of other code pages compare unchanged.
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
    if (c != kBmp[i])
      return false;
  }
  return true;
}

int32_t ConvertPicture(ByteSource& picture, bool isBmp, const ConversionSettings& settings,
                       DotRaster& raster, PrintDensity& density) {
  const int32_t result =
      isBmp ? DecodeBmp(picture, settings, raster) : DecodePcx(picture, settings, raster);
  // On failure density keeps whatever the caller passed in.
  if (result != PICT_OK)
    return result;
  density = MeasureDensity(CountRowDots(raster, settings), settings);
  return PICT_OK;
}

std::string RasterHexText(const DotRaster& raster, const ConversionSettings& settings) {
  // Both counts are clamped to the raster's own size, so settings above 300 rows or 100 bytes
  // cannot index past it. Each byte becomes two characters, e.g. 0x0A gives "0A", hence the
  // reserve of twice the byte count.
  const int rows = std::min<int>(settings.totalHeight, kRasterRows);
  const int rowBytes = std::min<int>(settings.RowBytes(), kRasterRowBytes);
  std::string text;
  text.reserve(static_cast<std::size_t>(rows) * rowBytes * 2);
  for (int r = 0; r < rows; ++r) {
    for (const uint8_t byte : raster.Row(r).first(rowBytes)) {
      char digits[2];
      platform::PutUpperHexByte(byte, digits);
      text.append(digits, 2);
    }
  }
  return text;
}

bool WriteFileOrRemove(const std::filesystem::path& path, std::string_view content) {
  platform::FileFailure ignored;
  return WriteFileOrRemove(path, content, ignored);
}

bool WriteFileOrRemove(const std::filesystem::path& path, std::string_view content,
                       platform::FileFailure& failure) {
  if (platform::WriteWholeFile(path, content, failure))
    return true;
  // Removal follows any failed write whatever its cause, and failure keeps what WriteWholeFile
  // reported.
  platform::DeleteFileQuietly(path);
  return false;
}

bool WriteRasterFile(const std::filesystem::path& path, const DotRaster& raster,
                     const ConversionSettings& settings) {
  return WriteFileOrRemove(path, RasterHexText(raster, settings));
}

int32_t MeasureRasterFile(ByteSource& rasterFile, const ConversionSettings& settings,
                          PrintDensity& density) {
  if (!settings.Usable())
    return PICT_ERR_READ;
  RowDotCounts counts;
  std::array<uint8_t, kRasterRowBytes> row{};
  const auto rowBytes = std::span<uint8_t>(row).first(settings.PictureRowStride());
  // Rows are read back to back from the source's current position. A short read anywhere fails the
  // whole measurement before density is touched.
  for (int r = 0; r < settings.totalHeight; ++r) {
    if (!rasterFile.Read(rowBytes))
      return PICT_ERR_READ;
    uint32_t dots = 0;
    for (const uint8_t byte : rowBytes)
      dots += std::popcount(byte);
    counts.rows[r] = dots;
    counts.total += dots;
  }
  density = MeasureDensity(counts, settings);
  return PICT_OK;
}

}  // namespace rasterly
