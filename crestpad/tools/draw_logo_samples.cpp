// Build step: draws the logo maker's two sample pictures into the store folder:
//   draw_logo_samples <folder>
// "LogoSample.bmp" (288 x 130 dots, the store-name logo) and "BillSample.bmp"
// (288 x 180, the receipt logo): white, with guides in the pink that the
// logo's render takes for white (red 255, green 198, blue 198), so that the
// guides show on the editor's canvas and never print. Each is an 8-bit BMP
// with a palette of those two colours; the raster conversion refuses it as
// not monochrome, so a sample is never sent by mistake.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "crestpad/tools/bitmap_file.h"

namespace {

constexpr int kWidth = 288;
constexpr uint8_t kWhite = 0;
constexpr uint8_t kPink = 1;
constexpr int kTickSpacing = 24;
constexpr int kTickLength = 4;
constexpr int kDash = 4;

// The guides, top row first: a frame, dashed centre lines and a tick every 24
// dots along the four edges.
std::vector<uint8_t> Guides(int width, int height) {
  std::vector<uint8_t> dots(static_cast<std::size_t>(width) * height, kWhite);
  const auto set = [&](int x, int y) { dots[static_cast<std::size_t>(y) * width + x] = kPink; };
  for (int x = 0; x < width; ++x) {
    set(x, 0);
    set(x, height - 1);
    if ((x / kDash) % 2 == 0)
      set(x, height / 2);
  }
  for (int y = 0; y < height; ++y) {
    set(0, y);
    set(width - 1, y);
    if ((y / kDash) % 2 == 0)
      set(width / 2, y);
  }
  for (int x = kTickSpacing; x < width; x += kTickSpacing) {
    for (int t = 1; t <= kTickLength; ++t) {
      set(x, t);
      set(x, height - 1 - t);
    }
  }
  for (int y = kTickSpacing; y < height; y += kTickSpacing) {
    for (int t = 1; t <= kTickLength; ++t) {
      set(t, y);
      set(width - 1 - t, y);
    }
  }
  return dots;
}

bool WriteSample(const std::filesystem::path& file, int height) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  const std::vector<uint8_t> dots = Guides(kWidth, height);
  // Blue, green, red: white, then the pink.
  out << crestpad_tools::BitmapFile(kWidth, height, 8, {{0xFF, 0xFF, 0xFF}, {0xC6, 0xC6, 0xFF}},
                                    [&](int x, int y) { return dots[y * kWidth + x]; });
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_logo_samples <folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!WriteSample(folder / "LogoSample.bmp", 130) ||
      !WriteSample(folder / "BillSample.bmp", 180)) {
    std::fprintf(stderr, "draw_logo_samples: cannot write into %s\n", folder.c_str());
    return 1;
  }
  return 0;
}
