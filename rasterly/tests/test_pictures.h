#pragma once
// Small synthetic pictures for the tests, built in memory: BMP files of every
// depth the library reads and run-length PCX files.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rasterly_test {

// A black-and-white picture, top row first.
class DotPicture {
 public:
  DotPicture(int width, int height) : width_(width), height_(height), dots_(width * height) {}
  int width() const { return width_; }
  int height() const { return height_; }
  bool IsBlack(int x, int y) const { return dots_[y * width_ + x]; }
  void Set(int x, int y, bool black = true) { dots_[y * width_ + x] = black; }
  void FillRows(int fromRow, int toRow);  // rows fromRow to toRow - 1 black
  void FillAll() { FillRows(0, height_); }
  // Row y, leftmost dot in the top bit, 1 for black, padded with 0 to size bytes.
  std::vector<uint8_t> PackedRow(int y, std::size_t size) const;

 private:
  int width_;
  int height_;
  std::vector<bool> dots_;
};

struct BmpLayout {
  int32_t height = 0;  // 0: the picture's; negative: stored top row first
  uint16_t bitCount = 1;
  std::vector<std::array<uint8_t, 4>> palette;  // blue, green, red, 0
  char magic[2] = {'B', 'M'};
  uint32_t compression = 0;
  uint32_t infoSize = 40;
};

// A BMP of width x height pixels whose pixel (x, y), y counted from the top,
// is pixelValue(x, y): a palette index up to 8 bits, else 0xRRGGBB.
std::string BuildBmp(int width, int height, const BmpLayout& layout,
                     const std::function<uint32_t(int x, int y)>& pixelValue);

enum class Palette { kWhiteFirst, kBlackFirst };
// A one-bit BMP of the picture; the palette order decides which bit is black.
std::string MonoBmp(const DotPicture& picture, Palette order = Palette::kWhiteFirst);
// A one-bit BMP of the picture with an OS/2 header: 12 bytes with 16-bit
// sizes, palette entries of three bytes (white, black).
std::string Os2MonoBmp(const DotPicture& picture);

// A PCX of the picture (a set bit is white). bytesPerLine 0 takes the row's
// even byte count; planes beyond the first hold the given filler byte. With
// runsAcrossRows, runs go on from one row into the next.
struct PcxLayout {
  int bytesPerLine = 0;
  int planes = 1;
  uint8_t otherPlaneFill = 0x5A;
  bool runsAcrossRows = false;
  uint8_t bitsPerPixel = 1;
  uint8_t manufacturer = 10;
};
std::string Pcx(const DotPicture& picture, const PcxLayout& layout = {});

// Layouts out of the common way, which the readers refuse (the conversion
// alone takes the other magic): a one-bit BMP, white first, signed "KB" in
// place of "BM"; PCX of eight bits per pixel, of no plane, and of lines two
// bytes shorter than a row of width dots needs.
BmpLayout OtherMagicBmp();
PcxLayout EightBitPcx();
PcxLayout PlanelessPcx();
PcxLayout NarrowLinePcx(int width);

// The PCX run-length encoding of data.
std::string PcxRunLength(const std::vector<uint8_t>& data);

// Hexadecimal text of bytes as the raster file has it.
std::string Hex(const std::vector<uint8_t>& bytes);

}  // namespace rasterly_test
