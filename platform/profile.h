#pragma once
// The Windows profile (INI) functions with the behaviour the suite relies on:
// section and key names match without regard to ASCII case, the first match
// wins, values are trimmed and lose one pair of enclosing quotes, a missing
// file, section or key gives the default, bytes pass through unchanged, a
// line without "=" is no key, and CR LF, LF or CR alone end a line.
// A file name without a folder lives in WindowsDir().

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The value (or defaultValue) cut to bufferSize - 1 bytes, as the Windows call
// fills a buffer of bufferSize bytes.
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::size_t bufferSize,
                                    const std::filesystem::path& file);

// The leading integer of the value ("0x" for hexadecimal), kept modulo 2^32
// as the Windows call keeps it ("4294967297" gives 1, "-2147483648" INT_MIN),
// 0 when it holds no digits, defaultValue when the key is missing or empty.
int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         const std::filesystem::path& file);

// Sets key=value, keeping every other line of the file. A missing key removes
// that key, a missing key and value the whole section. False when the file
// cannot be written, or is there but cannot be read (it is left as it was).
bool WritePrivateProfileString(std::string_view section, std::optional<std::string_view> key,
                               std::optional<std::string_view> value,
                               const std::filesystem::path& file);

}  // namespace platform
