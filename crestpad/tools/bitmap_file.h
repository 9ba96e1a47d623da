#pragma once
// The bitmap files the logo maker's build steps draw: uncompressed,
// bottom-up BMPs with a palette, of one or eight bits per pixel.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace crestpad_tools {

// A palette entry: blue, green, red.
using PaletteColour = std::array<uint8_t, 3>;

inline void Put16(std::string& out, uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

inline void Put32(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The file of a picture whose pixel (x, y), y counted from the top, has the
// palette index index(x, y); bitCount 1 or 8; 96 dots per inch.
inline std::string BitmapFile(int width, int height, uint16_t bitCount,
                              const std::vector<PaletteColour>& palette,
                              const std::function<uint8_t(int x, int y)>& index) {
  const uint32_t stride = (static_cast<uint32_t>(width) * bitCount + 31) / 32 * 4;
  const auto colours = static_cast<uint32_t>(palette.size());
  const uint32_t pixelOffset = 14 + 40 + 4 * colours;
  std::string out = "BM";
  Put32(out, pixelOffset + stride * static_cast<uint32_t>(height));
  Put32(out, 0);
  Put32(out, pixelOffset);
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(width));
  Put32(out, static_cast<uint32_t>(height));
  Put16(out, 1);  // planes
  Put16(out, bitCount);
  Put32(out, 0);  // no compression
  Put32(out, stride * static_cast<uint32_t>(height));
  Put32(out, 3780);  // 96 dots per inch
  Put32(out, 3780);
  Put32(out, colours);
  Put32(out, 0);
  for (const PaletteColour& colour : palette)
    out += std::string{static_cast<char>(colour[0]), static_cast<char>(colour[1]),
                       static_cast<char>(colour[2]), '\0'};
  for (int y = height - 1; y >= 0; --y) {
    std::string row(stride, '\0');
    for (int x = 0; x < width; ++x) {
      const uint8_t value = index(x, y);
      if (bitCount == 8)
        row[x] = static_cast<char>(value);
      else if (value != 0)
        row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
    }
    out += row;
  }
  return out;
}

}  // namespace crestpad_tools
