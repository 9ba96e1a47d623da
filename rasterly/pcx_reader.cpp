#include <array>

#include "rasterly/bmp_format.h"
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

}  // namespace

int32_t DecodePcx(ByteSource& source, const ConversionSettings& settings, DotRaster& raster) {
  if (!settings.Usable())
    return PICT_ERR_READ;
  std::array<uint8_t, kPcxHeaderSize> header{};
  if (!source.Seek(0) || !source.Read(header))
    return PICT_ERR_READ;
  if (header[0] != kPcxManufacturer)
    return PICT_ERR_FORMAT;
  if (header[3] != 1)
    return PICT_ERR_NOT_MONO;
  const uint16_t width =
      static_cast<uint16_t>(LittleEndian16(&header[8]) - LittleEndian16(&header[4]) + 1);
  const uint16_t height =
      static_cast<uint16_t>(LittleEndian16(&header[10]) - LittleEndian16(&header[6]) + 1);
  if (width != settings.dataWidth || height != settings.dataHeight)
    return PICT_ERR_SIZE;
  const int planes = header[65];
  const int bytesPerLine = LittleEndian16(&header[66]);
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
