#pragma once
// The register's two logos as data sets: the store-name logo "mlgitbl" (logo
// type 1) and the receipt logo "billtbl" (logo type 2). Each is a record file
// of raster rows: one record per printed row, 36 bytes of dots (288 dots, the
// leftmost dot in the most significant bit of the first byte, a set bit
// printed), the top row first. The data file is the raster the logo maker's
// conversion writes; the header is the one the logo maker ships scrambled in
// its store folder and sends unchanged.

#include <span>
#include <string_view>

#include "data/model/register_files.h"

namespace register_model {

inline constexpr int kLogoWidthDots = 288;
inline constexpr int kLogoRowBytes = kLogoWidthDots / 8;

// Both logo files, the store-name logo first.
std::span<const FileLayout> LogoFiles();
// The logo file of logo type 1 or 2; nullptr for another type.
const FileLayout* LogoFile(int logoType);

}  // namespace register_model
