/*
 * Decides, from a Windows bitmap's own headers, whether the file is too short to hold every pixel
 * row those headers describe. Two little-endian readers pull header fields.
 * BitmapEndsBeforeItsRows picks the OS/2 core layout or the info layout by the header's size
 * field, derives the row stride padded to 32-bit words, and compares the bytes after the pixel
 * offset with the row count.
 */
#include "crestpad/render/whole_bitmap.h"

#include <cstdint>
#include <cstdlib>

namespace crestpad {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;  // OS/2: 16-bit width and height
constexpr uint32_t kInfoHeaderSize = 40;
// Compressions whose rows are stored plain.
constexpr uint32_t kPlainRows = 0;
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kAlphaBitFields = 6;

// Little-endian. There is no bounds check, so the caller must already know that bytes holds at and
// at + 1.
uint32_t Read16(std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<uint32_t>(uint8_t(bytes[at + i])); };
  return byte(0) | byte(1) << 8;
}

uint32_t Read32(std::string_view bytes, std::size_t at) {
  return Read16(bytes, at) | Read16(bytes, at + 2) << 16;
}

}  // namespace

bool BitmapEndsBeforeItsRows(std::string_view bytes) {
  if (!bytes.starts_with("BM") || bytes.size() < kFileHeaderSize + 4)
    return false;
  // File header offset 10 holds where the pixel rows begin. The size check above guarantees bytes
  // 10 to 17 exist.
  const uint64_t pixelOffset = Read32(bytes, 10);
  const uint32_t infoSize = Read32(bytes, kFileHeaderSize);
  uint64_t width = 0;
  uint64_t rows = 0;
  uint64_t bitCount = 0;
  uint32_t compression = kPlainRows;
  if (infoSize == kCoreHeaderSize) {
    if (bytes.size() < kFileHeaderSize + kCoreHeaderSize)
      return true;
    width = Read16(bytes, 18);
    rows = Read16(bytes, 20);
    bitCount = Read16(bytes, 24);
  } else if (infoSize >= kInfoHeaderSize) {
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize)
      return true;
    // Info header width and height are signed, and a negative height marks top-down rows. Taking
    // the magnitude counts the rows in either order, and the 64-bit widening keeps the negation of
    // the smallest int32 in range.
    width = static_cast<uint64_t>(std::llabs(int64_t{static_cast<int32_t>(Read32(bytes, 18))}));
    rows = static_cast<uint64_t>(std::llabs(int64_t{static_cast<int32_t>(Read32(bytes, 22))}));
    bitCount = Read16(bytes, 28);
    compression = Read32(bytes, 30);
  } else {
    return false;
  }
  if (compression != kPlainRows && compression != kBitFields && compression != kAlphaBitFields)
    return false;
  // Each row is padded to whole 32-bit words.
  const uint64_t stride = (width * bitCount + 31) / 32 * 4;
  // For example, width 10 at 24 bits gives (240 + 31) / 32 * 4 = 32 bytes. A stride of zero would
  // divide by zero below.
  if (stride == 0 || rows == 0)
    return false;
  // For example, a 1000-byte file with rows at 54 and stride 32 holds (1000 - 54) / 32 = 29 whole
  // rows, so a header of 30 rows gives true. The first test keeps the subtraction from wrapping.
  return pixelOffset > bytes.size() || (bytes.size() - pixelOffset) / stride < rows;
}

}  // namespace crestpad
