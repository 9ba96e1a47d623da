#include "crestpad/core/picture_file.h"

#include <cstdint>
#include <system_error>

#include "platform/files.h"
#include "platform/paths.h"

namespace crestpad {

namespace {

// A picture file larger than this is no logo's picture: it is not read.
constexpr std::uintmax_t kLargestPictureFile = 64u << 20;

}  // namespace

std::optional<std::string> ReadPictureFileBytes(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(platform::ResolveCase(file), error);
  if (error || size > kLargestPictureFile)
    return std::nullopt;
  return platform::ReadWholeFile(file);
}

}  // namespace crestpad
