/*
 * Makes the raster library's one-bit copy of a picture; the two-argument form calls the
 * three-argument one and drops the failure details.
 */
#include "crestpad/core/mono_copy.h"

#include "rasterly/bitmap_copies.h"

namespace crestpad {

bool WriteOneBitCopy(const std::filesystem::path& picture, const std::filesystem::path& copy) {
  platform::FileFailure ignored;
  return WriteOneBitCopy(picture, copy, ignored);
}

bool WriteOneBitCopy(const std::filesystem::path& picture, const std::filesystem::path& copy,
                     platform::FileFailure& failure) {
  return rasterly::CopyMonoBitmapFile(picture, copy, failure);
}

}  // namespace crestpad
