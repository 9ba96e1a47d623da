#pragma once
// The layout header of a work data set as the programming tool reads it: the
// first line of "<name>.opt" when that file exists, else of "<name>.fds". Of
// the header it takes the two flags, the largest record count, the part count
// and the first sixteen field widths; bytes 4 to 7 are skipped.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "vorlin/records/definition_tables.h"

namespace vorlin {

struct FileLayout {
  int widthsFlag = 0;
  int rawFlag = 0;
  int32_t maxRecords = 0;  // 0 to 65535
  int partCount = 0;
  std::array<int, kFieldBlocks> fieldWidths{};
  int recordSize = 0;  // the sum of the widths, at most 4080

  friend bool operator==(const FileLayout&, const FileLayout&) = default;
};

// The layout of a header line, or nullopt when the line cannot be trusted:
// shorter than the flags and the record count (8 characters), ending inside a
// byte, or holding a character other than a hexadecimal digit (either case)
// where the tool reads.
std::optional<FileLayout> ParseLayoutHeader(std::string_view line);

// The header file of the data set name in dataDir: the ".opt" when it exists,
// else the ".fds"; nullopt for a name that is not valid code page 932.
std::optional<std::filesystem::path> LayoutHeaderPath(const std::filesystem::path& dataDir,
                                                      std::string_view name);

// The layout from the first line of the data set's header file; nullopt when
// the file cannot be read, is empty or is unusable.
std::optional<FileLayout> ReadLayoutHeader(const std::filesystem::path& dataDir,
                                           std::string_view name);

// Stores a layout in the header fields of a file entry.
void ApplyLayout(FileEntry& file, const FileLayout& layout);

}  // namespace vorlin
