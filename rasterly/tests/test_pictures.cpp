/*
 * Builds picture files in memory, byte by byte: DotPicture holds the dots, PackedRow packs one row
 * into bytes, and BuildBmp, MonoBmp, Os2MonoBmp and Pcx put those rows behind hand-written
 * headers. Header fields go out little-endian through Put16, Put32 and the put16 inside Pcx. Pcx
 * inverts each packed row, so a set bit is white, and compresses the rows with PcxRunLength,
 * either row by row or as one stream. Hex renders packed rows as the upper-case text that the
 * raster files are compared with.
 */
#include "rasterly/tests/test_pictures.h"

#include <cstdio>

namespace rasterly_test {

namespace {

// Low byte first; bits above 16 are dropped, so the OS/2 header can hold sizes only up to 65535.
void Put16(std::string& out, uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<char>(value >> shift));
}

// The bytes of a PCX line of width dots: the row's bytes made even.
int EvenRowBytes(int width) {
  // Worked: 288 dots are 36 bytes, already even; 289 dots are 37 bytes, made 38.
  return ((width + 7) / 8 + 1) / 2 * 2;
}

}  // namespace

void DotPicture::FillRows(int fromRow, int toRow) {
  for (int y = fromRow; y < toRow; ++y) {
    for (int x = 0; x < width_; ++x)
      Set(x, y);
  }
}

// Dots past size x 8 are dropped, and bytes past the width stay 0. Dot x sets bit 0x80 >> (x % 8),
// so x = 5 sets 0x04 in byte 0.
std::vector<uint8_t> DotPicture::PackedRow(int y, std::size_t size) const {
  std::vector<uint8_t> row(size, 0);
  for (int x = 0; x < width_ && static_cast<std::size_t>(x / 8) < size; ++x) {
    if (IsBlack(x, y))
      row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
  }
  return row;
}

std::string BuildBmp(int width, int height, const BmpLayout& layout,
                     const std::function<uint32_t(int x, int y)>& pixelValue) {
  const int32_t storedHeight = layout.height == 0 ? height : layout.height;
  // Bits are rounded up to whole 32-bit words: 288 one-bit dots need 36 bytes, 289 need 40.
  const uint32_t stride = (static_cast<uint32_t>(width) * layout.bitCount + 31) / 32 * 4;
  // 14 file-header bytes, the info header, and 4 bytes for each palette entry: 62 for a one-bit
  // picture with two entries.
  const uint32_t pixelOffset =
      14 + layout.infoSize + static_cast<uint32_t>(layout.palette.size()) * 4;
  std::string out;
  out.push_back(layout.magic[0]);
  out.push_back(layout.magic[1]);
  // The file size uses the real row count even when the stored height is negative.
  Put32(out, pixelOffset + stride * static_cast<uint32_t>(height));
  Put32(out, 0);
  Put32(out, pixelOffset);
  Put32(out, layout.infoSize);
  Put32(out, static_cast<uint32_t>(width));
  Put32(out, static_cast<uint32_t>(storedHeight));
  Put16(out, 1);
  Put16(out, layout.bitCount);
  Put32(out, layout.compression);
  Put32(out, 0);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, static_cast<uint32_t>(layout.palette.size()));
  Put32(out, 0);
  // Pads the info header out to infoSize past the 40 bytes written above; infoSize is expected to
  // be at least 40.
  out.append(layout.infoSize - 40, '\0');
  for (const auto& entry : layout.palette)
    out.append(entry.begin(), entry.end());
  for (int stored = 0; stored < height; ++stored) {
    // Rows are stored bottom-up unless the height is negative: with 130 rows, stored row 0 is
    // picture row 129.
    const int y = storedHeight < 0 ? stored : height - 1 - stored;
    std::string row(stride, '\0');
    for (int x = 0; x < width; ++x) {
      const uint32_t v = pixelValue(x, y);
      switch (layout.bitCount) {
        case 1:
          row[x / 8] = static_cast<char>(row[x / 8] | ((v & 1) << (7 - x % 8)));
          break;
        case 4:
          row[x / 2] = static_cast<char>(row[x / 2] | ((v & 0x0F) << (x % 2 == 0 ? 4 : 0)));
          break;
        case 8:
          row[x] = static_cast<char>(v);
          break;
        // 24 and 32 bits: blue, green, red, and for 32 bits a fourth byte of 0x7F.
        default: {
          const int size = layout.bitCount / 8;
          row[x * size] = static_cast<char>(v & 0xFF);              // blue
          row[x * size + 1] = static_cast<char>((v >> 8) & 0xFF);   // green
          row[x * size + 2] = static_cast<char>((v >> 16) & 0xFF);  // red
          if (size == 4)
            row[x * size + 3] = static_cast<char>(0x7F);
        }
      }
    }
    out += row;
  }
  return out;
}

std::string MonoBmp(const DotPicture& picture, Palette order) {
  BmpLayout layout;
  const bool whiteFirst = order == Palette::kWhiteFirst;
  layout.palette = whiteFirst
                       ? std::vector<std::array<uint8_t, 4>>{{255, 255, 255, 0}, {0, 0, 0, 0}}
                       : std::vector<std::array<uint8_t, 4>>{{0, 0, 0, 0}, {255, 255, 255, 0}};
  return BuildBmp(picture.width(), picture.height(), layout, [&](int x, int y) -> uint32_t {
    // A black dot gets the index of black in the chosen palette: 1 when white comes first, 0 when
    // black does.
    return picture.IsBlack(x, y) == whiteFirst ? 1 : 0;
  });
}

std::string Os2MonoBmp(const DotPicture& picture) {
  const uint32_t stride = (static_cast<uint32_t>(picture.width()) + 31) / 32 * 4;
  // 14 + 12 header bytes + two three-byte palette entries = 32.
  const uint32_t pixelOffset = 14 + 12 + 6;
  std::string out = "BM";
  Put32(out, pixelOffset + stride * static_cast<uint32_t>(picture.height()));
  Put32(out, 0);
  Put32(out, pixelOffset);
  Put32(out, 12);
  Put16(out, static_cast<uint32_t>(picture.width()));
  Put16(out, static_cast<uint32_t>(picture.height()));
  Put16(out, 1);
  Put16(out, 1);
  out += std::string("\xFF\xFF\xFF\0\0\0", 6);  // white, black
  // Bottom row first; a set bit selects palette entry 1, which is black.
  for (int y = picture.height() - 1; y >= 0; --y) {
    const std::vector<uint8_t> row = picture.PackedRow(y, stride);
    out.append(row.begin(), row.end());
  }
  return out;
}

std::string PcxRunLength(const std::vector<uint8_t>& data) {
  std::string out;
  for (std::size_t i = 0; i < data.size();) {
    std::size_t run = 1;
    // Runs stop at 63, the most that the six count bits hold.
    while (i + run < data.size() && data[i + run] == data[i] && run < 63)
      ++run;
    // A lone byte of 0xC0 or more still gets a count byte, or the reader would take it for a
    // count: three 0xFF bytes give C3 FF, one 0xC5 gives C1 C5, and one 0x41 stays 41.
    if (run > 1 || data[i] >= 0xC0)
      out.push_back(static_cast<char>(0xC0 | run));
    out.push_back(static_cast<char>(data[i]));
    i += run;
  }
  return out;
}

std::string Pcx(const DotPicture& picture, const PcxLayout& layout) {
  const int bytesPerLine =
      layout.bytesPerLine != 0 ? layout.bytesPerLine : EvenRowBytes(picture.width());
  std::string header(128, '\0');
  header[0] = static_cast<char>(layout.manufacturer);
  header[1] = 5;  // version
  header[2] = 1;  // run-length encoding
  header[3] = static_cast<char>(layout.bitsPerPixel);
  const auto put16 = [&](int at, int value) {
    header[at] = static_cast<char>(value & 0xFF);
    header[at + 1] = static_cast<char>((value >> 8) & 0xFF);
  };
  put16(4, 10);  // the window need not start at 0
  put16(6, 20);
  // The reader gets the size as end - start + 1, e.g. 297 - 10 + 1 = 288 dots.
  put16(8, 10 + picture.width() - 1);
  put16(10, 20 + picture.height() - 1);
  header[65] = static_cast<char>(layout.planes);
  put16(66, bytesPerLine);

  std::vector<uint8_t> data;
  std::string encoded;
  for (int y = 0; y < picture.height(); ++y) {
    std::vector<uint8_t> line = picture.PackedRow(y, bytesPerLine);
    for (uint8_t& byte : line)
      byte = static_cast<uint8_t>(~byte);
    data.insert(data.end(), line.begin(), line.end());
    for (int plane = 1; plane < layout.planes; ++plane) {
      data.insert(data.end(), bytesPerLine, layout.otherPlaneFill);
    }
    // Per-row mode flushes after each row, so no run crosses a row end; otherwise data grows until
    // the final flush.
    if (!layout.runsAcrossRows) {
      encoded += PcxRunLength(data);
      data.clear();
    }
  }
  encoded += PcxRunLength(data);
  return header + encoded;
}

BmpLayout OtherMagicBmp() {
  BmpLayout layout;
  layout.magic[0] = 'K';
  layout.magic[1] = 'B';
  layout.palette = {{255, 255, 255, 0}, {0, 0, 0, 0}};
  return layout;
}

PcxLayout EightBitPcx() {
  PcxLayout layout;
  layout.bitsPerPixel = 8;
  return layout;
}

PcxLayout PlanelessPcx() {
  PcxLayout layout;
  layout.planes = 0;
  return layout;
}

PcxLayout NarrowLinePcx(int width) {
  PcxLayout layout;
  layout.bytesPerLine = EvenRowBytes(width) - 2;
  return layout;
}

std::string Hex(const std::vector<uint8_t>& bytes) {
  std::string text;
  char pair[3];
  for (const uint8_t byte : bytes) {
    std::snprintf(pair, sizeof pair, "%02X", byte);
    text += pair;
  }
  return text;
}

}  // namespace rasterly_test
