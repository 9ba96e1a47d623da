/*
 * Reads the few BMP header fields the readers use and writes the header of a one-bit BMP,
 * little-endian both ways. Each read function seeks to its own fixed offset, so they can be called
 * in either order.
 */
#include "rasterly/bmp_format.h"

#include <array>

namespace rasterly {

namespace {

void Put16(std::string& out, uint16_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8));
}

void Put32(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<char>(value >> shift));
}

}  // namespace

uint64_t BmpHeaders::PaletteOffset() const {
  // An info size under 40 is taken as 40, so the palette never starts inside the 40 bytes already
  // read. Example: a size of 108 gives offset 122, and a size of 12 gives 54.
  const uint64_t size = infoSize < kBmpInfoHeaderSize ? kBmpInfoHeaderSize : infoSize;
  return kBmpFileHeaderSize + size;
}

bool ReadBmpFileHeader(ByteSource& source, BmpHeaders& headers) {
  std::array<uint8_t, kBmpFileHeaderSize> bytes{};
  if (!source.Seek(0) || !source.Read(bytes))
    return false;
  headers.magic[0] = bytes[0];
  headers.magic[1] = bytes[1];
  // Bytes 2 to 9, the file size and the reserved fields, are not kept.
  headers.pixelOffset = LittleEndian32(&bytes[10]);
  return true;
}

bool ReadBmpInfoHeader(ByteSource& source, BmpHeaders& headers) {
  std::array<uint8_t, kBmpInfoHeaderSize> info{};
  if (!source.Seek(kBmpFileHeaderSize) || !source.Read(info))
    return false;
  headers.infoSize = LittleEndian32(&info[0]);
  headers.width = static_cast<int32_t>(LittleEndian32(&info[4]));
  headers.height = static_cast<int32_t>(LittleEndian32(&info[8]));
  headers.bitCount = LittleEndian16(&info[14]);
  headers.compression = LittleEndian32(&info[16]);
  headers.colorsUsed = LittleEndian32(&info[32]);
  return true;
}

uint64_t BmpRowStride(uint64_t width, uint64_t bitCount) {
  // Example: 100 pixels at 1 bit give (100 + 31) / 32 = 4 words, so 16 bytes.
  return (width * bitCount + 31) / 32 * 4;
}

bool IsNearerWhite(uint8_t blue, uint8_t green, uint8_t red) {
  const auto squared = [](int v) { return v * v; };
  const int toBlack = squared(blue) + squared(green) + squared(red);
  const int toWhite = squared(255 - blue) + squared(255 - green) + squared(255 - red);
  // Example: grey (128, 128, 128) is 49152 from black and 48387 from white, so it counts as white.
  return toWhite < toBlack;
}

std::string MonoBmpHeader(int32_t width, int32_t height) {
  // The image size only feeds the file-size field; the image-size field itself is written as zero.
  const uint32_t imageBytes = static_cast<uint32_t>(BmpRowStride(static_cast<uint32_t>(width), 1)) *
                              static_cast<uint32_t>(height);
  std::string out;
  out.reserve(kMonoBmpHeaderSize);
  out += "BM";
  Put32(out, kMonoBmpHeaderSize + imageBytes);
  Put32(out, 0);  // reserved
  Put32(out, kMonoBmpHeaderSize);
  Put32(out, kBmpInfoHeaderSize);
  Put32(out, static_cast<uint32_t>(width));
  Put32(out, static_cast<uint32_t>(height));
  Put16(out, 1);  // planes
  Put16(out, 1);  // bits per pixel
  Put32(out, 0);  // uncompressed
  Put32(out, 0);  // image size: may be 0 when uncompressed
  Put32(out, 0);  // resolution
  Put32(out, 0);
  Put32(out, 0);           // colours used: all two
  Put32(out, 0);           // colours important
  Put32(out, 0x00000000);  // black
  Put32(out, 0x00FFFFFF);  // white
  return out;
}

}  // namespace rasterly
