#pragma once
// The numbers of saved logos: "num.dat" in the store folder holds the number
// last handed out ("0002" and CR LF); the next save takes the one after it,
// 1 again after 1000. A number whose logo exists is passed over, so that a
// new save never overwrites a saved logo.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace crestpad {

inline constexpr int kHighestLogoNumber = 1000;

// "0002" for 2, "1000" for 1000.
std::string LogoNumberText(int number);

// NextLogoNumber: the counter's number plus one, 1 after 1000 (and after a
// counter that is negative or beyond 16 bits); a counter that is missing or
// holds no number counts as 1, so that numbering goes on from 2. Numbers that
// inUse tells are passed over. The number is written back to the counter (a
// write that fails still hands it out). Nullopt when every number from 1 to
// 1000 is in use; the counter is then left as it was.
std::optional<int> NextLogoNumber(const std::filesystem::path& counterFile,
                                  const std::function<bool(int number)>& inUse);

}  // namespace crestpad
