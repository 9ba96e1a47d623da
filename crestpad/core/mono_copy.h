#pragma once
// The raster library's one-bit copy of a picture (a BMP of a logo's width, or
// a one-bit PCX), written as a one-bit BMP: what the logo's dots are.

#include <filesystem>

#include "platform/file_failure.h"

namespace crestpad {

// False when the library cannot read the picture or write the copy.
bool WriteOneBitCopy(const std::filesystem::path& picture, const std::filesystem::path& copy);
// The same, failure then naming the file and saying why.
bool WriteOneBitCopy(const std::filesystem::path& picture, const std::filesystem::path& copy,
                     platform::FileFailure& failure);

}  // namespace crestpad
