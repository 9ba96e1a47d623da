#pragma once
// Texts that become part of a file name the suite proposes (a print's PDF).

#include <string>

namespace tool {

// The text (UTF-8) with each character that no file name may hold here or on
// the desktops and cards the file may be copied to (folder separators,
// :*?"<>| and control characters) as "_".
std::string WithFileNameCharacters(std::string utf8);

}  // namespace tool
