#pragma once
// The bytes of a picture file the logo maker reads: a saved logo's picture, a
// sample picture, a picture chosen from a file.

#include <filesystem>
#include <optional>
#include <string>

namespace crestpad {

// The file's bytes (found without regard to letter case), read by the name's
// own bytes; nullopt when it cannot be read or is larger than any logo's
// picture.
std::optional<std::string> ReadPictureFileBytes(const std::filesystem::path& file);

}  // namespace crestpad
