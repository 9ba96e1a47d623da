#pragma once
// The headers of a Windows bitmap file: a 14-byte file header, an info header
// of at least 40 bytes, an optional palette of 4-byte entries (blue, green,
// red, 0), then the pixel rows, each padded to a multiple of 4 bytes.

#include <cstdint>
#include <span>
#include <string>

#include "rasterly/byte_source.h"

namespace rasterly {

inline constexpr int kBmpFileHeaderSize = 14;
inline constexpr int kBmpInfoHeaderSize = 40;
// The file header, the info header and a two-entry palette.
inline constexpr int kMonoBmpHeaderSize = kBmpFileHeaderSize + kBmpInfoHeaderSize + 8;
// The info header's compression of plain rows; every reader here reads only those.
inline constexpr uint32_t kBmpUncompressed = 0;

inline uint16_t LittleEndian16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}
inline uint32_t LittleEndian32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

struct BmpHeaders {
  uint8_t magic[2] = {};
  uint32_t pixelOffset = 0;
  uint32_t infoSize = 0;
  int32_t width = 0;
  int32_t height = 0;  // negative: stored top row first
  uint16_t bitCount = 0;
  uint32_t compression = 0;
  uint32_t colorsUsed = 0;

  bool HasBmMagic() const { return magic[0] == 'B' && magic[1] == 'M'; }
  // Where the palette starts: right after the info header as its size gives it.
  uint64_t PaletteOffset() const;
};

// Read the file header from the start of source, and then the first 40 bytes
// of the info header; false when the file ends first.
bool ReadBmpFileHeader(ByteSource& source, BmpHeaders& headers);
bool ReadBmpInfoHeader(ByteSource& source, BmpHeaders& headers);

// Bytes of one stored row of width pixels at bitCount bits each, padded to 4.
uint64_t BmpRowStride(uint64_t width, uint64_t bitCount);

// A palette entry's colour decided as the nearer of black and white.
bool IsNearerWhite(uint8_t blue, uint8_t green, uint8_t red);

// The 62 header bytes of a one-bit, bottom-up BMP of width by height pixels
// with the palette black then white.
std::string MonoBmpHeader(int32_t width, int32_t height);

}  // namespace rasterly
