/*
 * Converts an uncompressed 1, 4, 8, 24 or 32-bit BMP into a one-bit bitmap whose set bits are
 * white dots, with rows held bottom-up; without the BM magic the source goes to ReadPcxMonoBits
 * instead. Palette entries are judged once per index, then each pixel is looked up or judged
 * directly by IsNearerWhite. EncodeMonoBmp puts the rows unchanged after MonoBmpHeader.
 */
#include "rasterly/mono_bitmap.h"

#include <array>
#include <cstdlib>

#include "rasterly/bmp_format.h"

namespace rasterly {

namespace {

bool SupportedBitCount(uint16_t bitCount) {
  return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24 || bitCount == 32;
}

// Whether each palette index is white; indexes beyond the palette read as black.
std::optional<std::array<bool, 256>> ReadPaletteShades(ByteSource& source,
                                                       const BmpHeaders& headers) {
  std::array<bool, 256> white{};
  // Capacity is 2, 16 or 256 entries. A colorsUsed of 0 or above capacity reads the full palette,
  // and unread indexes stay false.
  const uint32_t capacity = 1u << headers.bitCount;
  const uint32_t entries =
      (headers.colorsUsed == 0 || headers.colorsUsed > capacity) ? capacity : headers.colorsUsed;
  if (!source.Seek(headers.PaletteOffset()))
    return std::nullopt;
  for (uint32_t i = 0; i < entries; ++i) {
    std::array<uint8_t, 4> entry{};
    if (!source.Read(entry))
      return std::nullopt;
    // Each entry is four bytes, blue, green, red and a reserved one; the first three are judged.
    white[i] = IsNearerWhite(entry[0], entry[1], entry[2]);
  }
  return white;
}

bool PixelIsWhite(const uint8_t* row, int32_t x, uint16_t bitCount,
                  const std::array<bool, 256>& paletteWhite) {
  switch (bitCount) {
    case 1:
      // One-bit pixels take the top bit first: x=10 reads bit 5 of byte 1.
      return paletteWhite[(row[x / 8] >> (7 - x % 8)) & 1];
    case 4:
      // Four-bit pixels put the even x in the high nibble.
      return paletteWhite[(row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F];
    case 8:
      return paletteWhite[row[x]];
    case 24:
      return IsNearerWhite(row[x * 3], row[x * 3 + 1], row[x * 3 + 2]);
    default:  // 32: blue, green, red and an unused byte
      return IsNearerWhite(row[x * 4], row[x * 4 + 1], row[x * 4 + 2]);
  }
}

}  // namespace

std::size_t MonoBitmap::Stride() const {
  return static_cast<std::size_t>(BmpRowStride(static_cast<uint32_t>(width), 1));
}

std::optional<MonoBitmap> ReadMonoBits(ByteSource& source) {
  BmpHeaders headers;
  if (!ReadBmpFileHeader(source, headers))
    return std::nullopt;
  if (!headers.HasBmMagic())
    return ReadPcxMonoBits(source);
  if (!ReadBmpInfoHeader(source, headers))
    return std::nullopt;
  // The info header must be at least kBmpInfoHeaderSize bytes, and a zero height or non-positive
  // width is refused.
  if (headers.infoSize < kBmpInfoHeaderSize || headers.compression != kBmpUncompressed ||
      !SupportedBitCount(headers.bitCount) || headers.width <= 0 || headers.height == 0) {
    return std::nullopt;
  }
  const bool topDown = headers.height < 0;
  const uint64_t rows = static_cast<uint64_t>(std::llabs(int64_t{headers.height}));
  const uint64_t sourceStride =
      BmpRowStride(static_cast<uint64_t>(headers.width), headers.bitCount);
  // The rows the header promises must be in the file before anything is reserved.
  if (headers.pixelOffset > source.Size() ||
      (source.Size() - headers.pixelOffset) / sourceStride < rows) {
    return std::nullopt;
  }
  std::array<bool, 256> paletteWhite{};
  if (headers.bitCount <= 8) {
    const auto shades = ReadPaletteShades(source, headers);
    if (!shades)
      return std::nullopt;
    paletteWhite = *shades;
  }

  MonoBitmap bitmap;
  bitmap.width = headers.width;
  bitmap.height = static_cast<int32_t>(rows);
  const std::size_t stride = bitmap.Stride();
  bitmap.rows.assign(stride * rows, 0);
  // row holds one stored row at the source's padded stride, reused for every row.
  std::vector<uint8_t> row(sourceStride);
  if (!source.Seek(headers.pixelOffset))
    return std::nullopt;
  for (uint64_t stored = 0; stored < rows; ++stored) {
    if (!source.Read(row))
      return std::nullopt;
    // A top-down file (negative height) has its rows reversed here, so the output is always
    // bottom-up.
    const uint64_t bottomUpRow = topDown ? rows - 1 - stored : stored;
    uint8_t* out = bitmap.rows.data() + bottomUpRow * stride;
    for (int32_t x = 0; x < headers.width; ++x) {
      if (PixelIsWhite(row.data(), x, headers.bitCount, paletteWhite)) {
        // A white pixel sets its bit, most significant first: x=10 sets 0x20 in byte 1. Black dots
        // stay 0 from the assign above.
        out[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
      }
    }
  }
  return bitmap;
}

std::string EncodeMonoBmp(const MonoBitmap& bitmap) {
  std::string file = MonoBmpHeader(bitmap.width, bitmap.height);
  // The rows are appended exactly as held, so their size must match the width and height the
  // header was built from.
  file.append(reinterpret_cast<const char*>(bitmap.rows.data()), bitmap.rows.size());
  return file;
}

}  // namespace rasterly
