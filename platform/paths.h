#pragma once
// Paths as the suite's settings, command files and stored data name them,
// written for a file system without letter case: "\" accepted as a
// separator, names found without regard to ASCII letter case, and the
// wildcard search of the Windows file functions.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Turns a narrow code-page-932 path (either separator) into a file-system path.
// A "\" that is the second byte of a double-byte character stays a character.
// Nullopt when the bytes are not valid code page 932.
std::optional<std::filesystem::path> PathFromCp932(std::string_view cp932Path);

// The narrow code-page-932 form of a path ("/" separators); nullopt when a
// name holds a character code page 932 cannot carry.
std::optional<std::string> PathToCp932(const std::filesystem::path& path);

// The path of the existing entry that matches path component by component,
// exact names first and then without regard to ASCII case; components that
// do not exist are kept as given. A file written through the result keeps
// the name of an existing file of another case.
std::filesystem::path ResolveCase(const std::filesystem::path& path);

// Windows file-search matching: "*" any run, "?" one character, ASCII case
// ignored, "*.*" matches every name (also names without a dot).
bool WildcardMatch(std::string_view pattern, std::string_view name);

struct FoundEntry {
  std::string name;  // as stored on disk
  bool isFolder = false;
};

// Lists the entries that the last component of pattern matches in its folder
// (found case-insensitively), in name order; "." and ".." never appear.
// A pattern without wildcards finds at most the one entry it names.
std::vector<FoundEntry> FindEntries(const std::filesystem::path& pattern);

// Compares names the way the listings sort them: ASCII case folded first.
bool NameLess(std::string_view a, std::string_view b);

// Whether two names are equal when ASCII letters are compared without case.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace platform
