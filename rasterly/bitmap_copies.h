#pragma once
// The bitmap copies of a picture file (the exports CopyMonoBitmap and
// CopyMaskedBitmap), for C++ callers too, which learn why a copy failed.

#include <cstdint>
#include <filesystem>

#include "platform/file_failure.h"

namespace rasterly {

// The one-bit copy of a BMP, or of a one-bit PCX, a logo wide, written to
// destination (removed again when it cannot be written whole). False when it
// was not, failure then naming the file and saying why: the source that
// cannot be read or is no such picture, the copy that cannot be written (a
// full disk).
bool CopyMonoBitmapFile(const std::filesystem::path& source,
                        const std::filesystem::path& destination, platform::FileFailure& failure);

// The one-bit BMP a logo wide thinned with the mask pattern (0 to 28),
// written to destination as the one-bit copy is.
bool CopyMaskedBitmapFile(const std::filesystem::path& source,
                          const std::filesystem::path& destination, int32_t pattern,
                          platform::FileFailure& failure);

}  // namespace rasterly
