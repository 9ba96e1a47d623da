#pragma once
// A page of a printed PDF rendered at a printer's resolution with pdftoppm
// (poppler-utils), for tests that look at the ink on the paper: without
// anti-aliasing, as a printer inks a dot or leaves it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace tool::testing {

struct GreyImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // row by row from the top, 0 black to 255 white

  uint8_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// Page (from 1) at dotsPerInch; nullopt when pdftoppm fails or is missing.
std::optional<GreyImage> PdfPageImage(const std::filesystem::path& pdf, int page, int dotsPerInch);

}  // namespace tool::testing
