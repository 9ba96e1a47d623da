#include <array>

#include "rasterly/bmp_format.h"
#include "rasterly/masked_copy.h"
#include "rasterly/mono_bitmap.h"
#include "rasterly/picture_readers.h"
#include "rasterly/rasterly.h"

namespace rasterly {

namespace {

constexpr int kPcxHeaderSize = 128;
constexpr uint8_t kPcxManufacturer = 10;

// The run-length decoder: a byte of 0xC0 or more counts the repeats of the
// byte after it; runs go on across planes and rows. The count is 16 bits
// wide, so a count of 0 serves 65536 positions.
class PcxRunDecoder {
 public:
  explicit PcxRunDecoder(ByteSource& source) : source_(source) {}

  bool Next(uint8_t& out) {
    if (left_ == 0) {
      uint8_t byte = 0;
      if (!source_.ReadByte(byte))
        return false;
      if (byte >= 0xC0) {
        left_ = byte & 0x3F;
        if (!source_.ReadByte(value_))
          return false;
      } else {
        left_ = 1;
        value_ = byte;
      }
    }
    --left_;
    out = value_;
    return true;
  }

 private:
  ByteSource& source_;
  uint16_t left_ = 0;
  uint8_t value_ = 0;
};

// The header's fields that both readers use.
struct PcxHeader {
  uint8_t bitsPerPixel = 0;
  uint16_t width = 0;
  uint16_t height = 0;
  int planes = 0;
  int bytesPerLine = 0;
};

PcxHeader ParsePcxHeader(const std::array<uint8_t, kPcxHeaderSize>& bytes) {
  PcxHeader header;
  header.bitsPerPixel = bytes[3];
  header.width = static_cast<uint16_t>(LittleEndian16(&bytes[8]) - LittleEndian16(&bytes[4]) + 1);
  header.height = static_cast<uint16_t>(LittleEndian16(&bytes[10]) - LittleEndian16(&bytes[6]) + 1);
  header.planes = bytes[65];
  header.bytesPerLine = LittleEndian16(&bytes[66]);
  return header;
}

}  // namespace

std::optional<MonoBitmap> ReadPcxMonoBits(ByteSource& source) {
  std::array<uint8_t, kPcxHeaderSize> bytes{};
  if (!source.Seek(0) || !source.Read(bytes) || bytes[0] != kPcxManufacturer)
    return std::nullopt;
  const PcxHeader header = ParsePcxHeader(bytes);
  if (header.bitsPerPixel != 1 || header.width != kLogoWidth || header.height == 0 ||
      header.height > kRasterRows || header.planes == 0 ||
      header.bytesPerLine < (header.width + 7) / 8) {
    return std::nullopt;
  }
  MonoBitmap bitmap;
  bitmap.width = header.width;
  bitmap.height = header.height;
  const std::size_t stride = bitmap.Stride();
  bitmap.rows.assign(stride * header.height, 0);
  const std::size_t pictureBytes = (header.width + 7) / 8;
  PcxRunDecoder decoder(source);
  for (int y = 0; y < header.height; ++y) {
    // Stored top row first; the bitmap keeps the bottom row first.
    uint8_t* out = bitmap.rows.data() + (header.height - 1 - y) * stride;
    for (int plane = 0; plane < header.planes; ++plane) {
      for (int x = 0; x < header.bytesPerLine; ++x) {
        uint8_t value = 0;
        if (!decoder.Next(value))
          return std::nullopt;
        if (plane == 0 && static_cast<std::size_t>(x) < pictureBytes)
          out[x] = value;
      }
    }
  }
  return bitmap;
}

int32_t DecodePcx(ByteSource& source, const ConversionSettings& settings, DotRaster& raster) {
  if (!settings.Usable())
    return PICT_ERR_READ;
  std::array<uint8_t, kPcxHeaderSize> bytes{};
  if (!source.Seek(0) || !source.Read(bytes))
    return PICT_ERR_READ;
  if (bytes[0] != kPcxManufacturer)
    return PICT_ERR_FORMAT;
  const PcxHeader header = ParsePcxHeader(bytes);
  if (header.bitsPerPixel != 1)
    return PICT_ERR_NOT_MONO;
  if (header.width != settings.dataWidth || header.height != settings.dataHeight)
    return PICT_ERR_SIZE;
  const int planes = header.planes;
  const int bytesPerLine = header.bytesPerLine;
  // Rows without a plane, or narrower than the picture, cannot hold it.
  if (planes == 0 || bytesPerLine < (settings.dataWidth + 7) / 8)
    return PICT_ERR_READ;

  raster.Clear();
  PcxRunDecoder decoder(source);
  for (int y = 0; y < settings.dataHeight; ++y) {
    for (int plane = 0; plane < planes; ++plane) {
      RowPlacer placer(settings, raster, y);
      for (int x = 0; x < bytesPerLine; ++x) {
        uint8_t value = 0;
        if (!decoder.Next(value))
          return PICT_ERR_READ;
        // The palette is not read: a set bit in the file is white. Other planes are skipped.
        if (plane == 0)
          placer.Place(x, static_cast<uint8_t>(~value));
      }
    }
  }
  return PICT_OK;
}

}  // namespace rasterly
