#pragma once
// The Japanese fonts the suite draws and prints its texts in (the IPA fonts,
// for "ＭＳ ゴシック" and "ＭＳ Ｐゴシック"), looked up with fontconfig, and
// what the user is told when some are missing.

#include <functional>
#include <string>
#include <vector>

namespace installer {

// The Debian package that holds both fonts.
inline constexpr char kFontPackage[] = "fonts-ipafont-gothic";

// Whether fontconfig knows a font of that family (by any of its names).
bool FontconfigHasFamily(const std::string& family);

// The suite's font families that installed does not know.
std::vector<std::string> MissingFonts(
    const std::function<bool(const std::string&)>& installed = FontconfigHasFamily);

// The finishing notes' part on missing fonts (UTF-8): which package to
// install, and how; empty when none is missing.
std::string MissingFontNotes(const std::vector<std::string>& missing);

}  // namespace installer
