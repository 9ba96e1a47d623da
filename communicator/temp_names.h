#pragma once
// The temporary base names of staged jobs: "<prefix><number>" in the first
// usable temporary folder, the prefix being the first 20 bytes of the job's
// file base name. The base file is created empty at once so that the name
// stays taken; the number is chosen so that neither the name nor any
// "<name>.<extension>" exists in the folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace communicator {

struct TempBase {
  std::filesystem::path path;  // the reserved (empty) base file
  std::string cp932;           // the same path as the library takes it
};

// The folders to try, in order: the folder that the environment variable TMP
// names, when it names a folder, then "<communicatorDir>TMP".
std::vector<std::filesystem::path> TemporaryFolders(const std::filesystem::path& communicatorDir);

// The first 20 bytes of the base name of a file base (code page 932, "\" or
// "/" separators), never ending inside a double-byte character.
std::string TempNamePrefix(std::string_view fileBaseCp932);

// Reserves a base name in the first folder that takes one; nullopt when none does.
std::optional<TempBase> ReserveTempBase(std::string_view fileBaseCp932,
                                        const std::vector<std::filesystem::path>& folders);

}  // namespace communicator
