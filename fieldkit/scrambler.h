#pragma once
// The scrambled-file format of the suite's stored files: a 4-byte little-endian
// length of the plain content, then the content in 8-byte DES-ECB blocks, the
// last one filled with zeros. Scrambling hides text from a casual look; with
// the key text in the suite's own settings it protects nothing.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_failure.h"
#include "platform/files.h"

namespace fieldkit {

using DesKey = std::array<uint8_t, 8>;

// The DES key block built from a key text of at most 7 characters.
DesKey DeriveKey(std::string_view keyText);

// The key text from the settings: QRM910_SCRAMBLE_KEY, else key "KeyText" of
// section "Scrambler" in fieldkit.cfg beside the library. Nullopt when neither
// gives a text of 1 to 7 characters.
std::optional<std::string> ConfiguredKeyText();
// The same with the settings file named: where this code is linked into a
// program beside the library, the library's own fieldkit.cfg.
std::optional<std::string> ConfiguredKeyText(const std::filesystem::path& settingsFile);

// plain holds at most 4 GiB - 1 bytes, what the length field can state.
std::string Scramble(std::string_view plain, const DesKey& key);
std::string Unscramble(std::string_view scrambled, const DesKey& key);

enum class ScrambleDirection { kEncode, kDecode };

// ScrambleFile: the file source scrambled or unscrambled into output, which
// is replaced whole (flushed as asked). False when it was not, failure then
// naming the file and saying why: the source that could not be read, the
// output that could not be written (a full disk, a folder in its place).
bool ScrambleFile(const std::filesystem::path& source, const std::filesystem::path& output,
                  const DesKey& key, ScrambleDirection direction, platform::ReplaceFlush flush,
                  platform::FileFailure& failure);

// Processes every file (not folder) that matches sourcePattern into
// destination: an existing folder receives files of the same names, anything
// else is the output file itself. Unreadable sources and unwritable outputs
// are skipped. Each output is replaced atomically, so an output that is also
// the source is never lost; one that replaces a file is flushed to the device
// first. Returns the number of files written.
int ScrambleFiles(const std::filesystem::path& sourcePattern,
                  const std::filesystem::path& destination, const DesKey& key,
                  ScrambleDirection direction);

}  // namespace fieldkit
