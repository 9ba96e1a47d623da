/*
 * Makes both bitmap copies through one routine: the source is opened as a FileSource, a callback
 * turns its bytes into the copy's content, and that content is written to the destination. The
 * one-bit copy accepts only a picture exactly a logo wide, and the masked copy hands the pattern
 * to MaskBitmap.
 */
#include "rasterly/bitmap_copies.h"

#include <optional>
#include <string>

#include "rasterly/byte_source.h"
#include "rasterly/conversion.h"
#include "rasterly/masked_copy.h"
#include "rasterly/mono_bitmap.h"

namespace rasterly {
namespace fs = std::filesystem;

namespace {

// Reads the source, makes the copy's content from it and writes the copy,
// removed again when the write fails.
template <typename MakeCopy>
bool CopyBitmapFile(const fs::path& source, const fs::path& destination, MakeCopy makeCopy,
                    platform::FileFailure& failure) {
  auto file = FileSource::Open(source, failure);
  if (!file)
    return false;
  const std::optional<std::string> copy = makeCopy(*file);
  // Any content the callback rejects is reported against the source, as bad content, not against
  // the destination.
  if (!copy) {
    failure = {source, platform::EntryError::kBadContent};
    return false;
  }
  return WriteFileOrRemove(destination, *copy, failure);
}

}  // namespace

bool CopyMonoBitmapFile(const fs::path& source, const fs::path& destination,
                        platform::FileFailure& failure) {
  return CopyBitmapFile(
      source, destination,
      [](ByteSource& picture) -> std::optional<std::string> {
        const auto bitmap = ReadMonoBits(picture);
        // A picture that reads but has any other width is rejected like an unreadable one.
        if (!bitmap || bitmap->width != kLogoWidth)
          return std::nullopt;
        return EncodeMonoBmp(*bitmap);
      },
      failure);
}

bool CopyMaskedBitmapFile(const fs::path& source, const fs::path& destination, int32_t pattern,
                          platform::FileFailure& failure) {
  return CopyBitmapFile(
      source, destination, [pattern](ByteSource& picture) { return MaskBitmap(picture, pattern); },
      failure);
}

}  // namespace rasterly
