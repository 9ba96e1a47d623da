// libFuzzer target: an INI file as the profile functions read and rewrite it.
// The input is a section name, a key, a value and the file's content; besides
// what the sanitizers see, a key written must read back as written.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ascii_text.h"
#include "platform/profile.h"
#include "platform/testing/fuzz_check.h"
#include "platform/testing/temp_dir.h"

namespace {

bool HasAny(std::string_view text, std::string_view bytes) {
  return text.find_first_of(bytes) != std::string_view::npos;
}

// A name the file's syntax can carry: no line end, no "=" or brackets, no
// blank at either end, not a comment.
bool PlainName(std::string_view name) {
  return !name.empty() && !HasAny(name, std::string_view("\r\n=[]\0", 6)) && name.front() != ';' &&
         platform::TrimBlanks(name) == name;
}

// A value that comes back unchanged: no line end, no blank at either end,
// no enclosing quotes to lose.
bool PlainValue(std::string_view value) {
  return !HasAny(value, std::string_view("\r\n\0", 3)) && platform::TrimBlanks(value) == value &&
         (value.empty() || (value.front() != '"' && value.front() != '\''));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const testing_support::TempDir dir;
  FuzzedDataProvider input(data, size);
  const std::string section = input.ConsumeRandomLengthString(40);
  const std::string key = input.ConsumeRandomLengthString(40);
  const std::string value = input.ConsumeRandomLengthString(80);
  const std::size_t bufferSize = input.ConsumeIntegralInRange<std::size_t>(0, 1100);
  const auto file = dir.Write("fuzz.ini", input.ConsumeRemainingBytesAsString());

  platform::GetPrivateProfileString(section, key, "default", bufferSize, file);
  platform::GetPrivateProfileInt(section, key, -1, file);
  // The folder is writable.
  testing_support::FuzzCheck(platform::WritePrivateProfileString(section, key, value, file));
  if (PlainName(section) && PlainName(key) && PlainValue(value))
    testing_support::FuzzCheck(
        platform::GetPrivateProfileString(section, key, "<missing>", 2048, file) == value);
  platform::WritePrivateProfileString(section, key, std::nullopt, file);
  platform::WritePrivateProfileString(section, std::nullopt, std::nullopt, file);
  return 0;
}
