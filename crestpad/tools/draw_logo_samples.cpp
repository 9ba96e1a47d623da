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

namespace {

constexpr int kWidth = 288;
constexpr uint8_t kWhite = 0;
constexpr uint8_t kPink = 1;
constexpr int kTickSpacing = 24;
constexpr int kTickLength = 4;
constexpr int kDash = 4;

void Put16(std::string& out, uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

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

// An 8-bit bottom-up BMP with the palette white, pink.
std::string Bitmap(int width, int height, const std::vector<uint8_t>& dots) {
  const uint32_t stride = (static_cast<uint32_t>(width) + 3) / 4 * 4;
  const uint32_t pixelOffset = 14 + 40 + 2 * 4;
  std::string out = "BM";
  Put32(out, pixelOffset + stride * static_cast<uint32_t>(height));
  Put32(out, 0);
  Put32(out, pixelOffset);
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(width));
  Put32(out, static_cast<uint32_t>(height));
  Put16(out, 1);  // planes
  Put16(out, 8);  // bits per pixel
  Put32(out, 0);  // no compression
  Put32(out, stride * static_cast<uint32_t>(height));
  Put32(out, 3780);  // 96 dots per inch
  Put32(out, 3780);
  Put32(out, 2);  // colours used
  Put32(out, 0);
  out += std::string("\xFF\xFF\xFF\x00", 4);  // white (blue, green, red, 0)
  out += std::string("\xC6\xC6\xFF\x00", 4);  // pink
  for (int y = height - 1; y >= 0; --y) {
    std::string row(stride, static_cast<char>(kWhite));
    for (int x = 0; x < width; ++x)
      row[x] = static_cast<char>(dots[static_cast<std::size_t>(y) * width + x]);
    out += row;
  }
  return out;
}

bool WriteSample(const std::filesystem::path& file, int height) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << Bitmap(kWidth, height, Guides(kWidth, height));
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
