// Build step: draws the logo maker's materials, the ready-made graphics of
// the editor's list "サンプルデータから選択", into the store's Material folder:
//   draw_logo_materials <folder>
// Each is a one-bit BMP (palette white, black) with its dimmed twin of the
// same name ending in ".bmb" (palette white, light grey), which the editor's
// canvas shows while a text item is selected. Frames for both logo sizes, a
// star and a ring.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "crestpad/tools/bitmap_file.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

using Dots = std::function<bool(int x, int y)>;

// A frame around the whole logo: a bold line at the edge, a thin one inside
// it, and a square at each corner between them.
Dots Frame(int width, int height) {
  return [width, height](int x, int y) {
    const int edge = std::min({x, y, width - 1 - x, height - 1 - y});
    const bool corner = (x < 12 || x >= width - 12) && (y < 12 || y >= height - 12);
    return edge < 3 || edge == 6 || (corner && edge >= 4 && edge <= 8);
  };
}

// A filled five-pointed star in a square of size dots.
Dots Star(int size) {
  std::vector<std::pair<double, double>> points;
  const double centre = (size - 1) / 2.0;
  for (int i = 0; i < 10; ++i) {
    const double radius = i % 2 == 0 ? centre : centre * 0.4;
    const double angle = -kPi / 2 + i * kPi / 5;
    points.emplace_back(centre + radius * std::cos(angle), centre + radius * std::sin(angle));
  }
  return [points](int x, int y) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const auto [xi, yi] = points[i];
      const auto [xj, yj] = points[j];
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
        inside = !inside;
    }
    return inside;
  };
}

// Two rings around a dot in a square of size dots.
Dots Ring(int size) {
  return [size](int x, int y) {
    const double centre = (size - 1) / 2.0;
    const double distance = std::hypot(x - centre, y - centre);
    return distance <= centre * 0.25 || (distance >= centre * 0.55 && distance <= centre * 0.7) ||
           (distance >= centre * 0.85 && distance <= centre);
  };
}

bool WriteMaterial(const std::filesystem::path& folder, const std::string& name, int width,
                   int height, const Dots& ink) {
  for (const auto& [extension, shade] : {std::pair{".bmp", uint8_t{0}}, {".bmb", uint8_t{0xC0}}}) {
    std::ofstream out(folder / (name + extension), std::ios::binary | std::ios::trunc);
    // Palette entry 0 white, entry 1 the ink.
    out << crestpad_tools::BitmapFile(width, height, 1, {{0xFF, 0xFF, 0xFF}, {shade, shade, shade}},
                                      [&](int x, int y) { return ink(x, y) ? 1 : 0; });
    if (!out.flush())
      return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_logo_materials <folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const bool written = WriteMaterial(folder, "Frame_Logo", 288, 130, Frame(288, 130)) &&
                       WriteMaterial(folder, "Frame_Bill", 288, 180, Frame(288, 180)) &&
                       WriteMaterial(folder, "Star", 72, 72, Star(72)) &&
                       WriteMaterial(folder, "Ring", 72, 72, Ring(72));
  if (!written) {
    std::fprintf(stderr, "draw_logo_materials: cannot write into %s\n", folder.c_str());
    return 1;
  }
  return 0;
}
