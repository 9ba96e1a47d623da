#pragma once
// Whole-file helpers. Every path is resolved without regard to letter case
// before it is used (see ResolveCase).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Creates or empties the file and writes content; false when any byte failed.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view content);

// Appends content; false when the file cannot be opened or written.
bool AppendToFile(const std::filesystem::path& path, std::string_view content);

// Writes content beside the target and renames it into place, so readers see
// the old file or the new one, never a part of either.
bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view content);

// Removes a file; a missing file or any error is ignored.
void DeleteFileQuietly(const std::filesystem::path& path);

bool IsFile(const std::filesystem::path& path);
bool IsFolder(const std::filesystem::path& path);

// Copies one file (overwriting); false on any failure.
bool CopyWholeFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace platform
