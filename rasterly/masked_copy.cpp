/*
 * Builds a thinned copy of a 288-dot one-bit BMP in memory. Headers and palette are copied byte
 * for byte up to the pixel data. Each stored row is then read in place and masked with the pattern
 * row chosen by its distance from the bottom.
 */
#include "rasterly/masked_copy.h"

#include <array>
#include <cstdlib>

#include "rasterly/bmp_format.h"
#include "rasterly/mask_patterns.h"

namespace rasterly {

std::optional<std::string> MaskBitmap(ByteSource& source, int32_t pattern) {
  if (pattern < 0 || pattern >= kMaskPatternCount)
    return std::nullopt;
  BmpHeaders headers;
  if (!ReadBmpFileHeader(source, headers) || !ReadBmpInfoHeader(source, headers)) {
    return std::nullopt;
  }
  if (headers.bitCount != 1 || headers.compression != kBmpUncompressed ||
      headers.width != kLogoWidth || headers.height == 0) {
    return std::nullopt;
  }
  std::array<uint8_t, 8> palette{};
  const uint64_t paletteEnd = headers.PaletteOffset() + palette.size();
  if (!source.Seek(headers.PaletteOffset()) || !source.Read(palette))
    return std::nullopt;
  const uint64_t stride = BmpRowStride(kLogoWidth, 1);
  const uint64_t rows = static_cast<uint64_t>(std::llabs(int64_t{headers.height}));
  // The pixel data must start after the two palette entries, so the copied header holds them. The
  // division checks that the declared rows fit without multiplying rows by stride.
  if (headers.pixelOffset < paletteEnd || headers.pixelOffset > source.Size() ||
      (source.Size() - headers.pixelOffset) / stride < rows) {
    return std::nullopt;
  }

  std::string out(headers.pixelOffset + rows * stride, '\0');
  auto* bytes = reinterpret_cast<uint8_t*>(out.data());
  // Reading the headers from offset 0 leaves the source at pixelOffset, so the rows below are read
  // in order from there.
  if (!source.Seek(0) || !source.Read(std::span<uint8_t>(bytes, headers.pixelOffset))) {
    return std::nullopt;
  }
  // White first: bit 1 is black, and a removed dot is cleared; else it is set.
  const bool whiteFirst = palette[0] == 0xFF && palette[1] == 0xFF && palette[2] == 0xFF;
  const MaskPattern& mask = kMaskPatterns[pattern];
  const bool topDown = headers.height < 0;
  for (uint64_t stored = 0; stored < rows; ++stored) {
    uint8_t* row = bytes + headers.pixelOffset + stored * stride;
    if (!source.Read(std::span<uint8_t>(row, stride)))
      return std::nullopt;
    const uint64_t fromBottom = topDown ? rows - 1 - stored : stored;
    const uint8_t* maskRow = mask.rows[fromBottom % kMaskSize];
    for (uint64_t j = 0; j < stride; ++j) {
      // Even bytes take the mask's first byte and odd ones its second, repeating the 16-dot
      // pattern across the row. E.g. keep 0xAA turns 0xFF into 0xAA when white is first, and 0x00
      // into 0x55 otherwise.
      const uint8_t keep = maskRow[j % 2];
      row[j] = whiteFirst ? static_cast<uint8_t>(row[j] & keep)
                          : static_cast<uint8_t>(row[j] | static_cast<uint8_t>(~keep));
    }
  }
  return out;
}

}  // namespace rasterly
