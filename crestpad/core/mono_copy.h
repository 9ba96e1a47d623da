#pragma once
// The raster library's one-bit copy of a picture (a BMP of a logo's width, or
// a one-bit PCX), written as a one-bit BMP: what the logo's dots are.

#include <filesystem>

namespace crestpad {

// False when the library cannot read the picture or write the copy.
bool WriteOneBitCopy(const std::filesystem::path& picture, const std::filesystem::path& copy);

}  // namespace crestpad
