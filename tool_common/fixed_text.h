#pragma once
// The tools' own fixed texts are written in UTF-8 in the sources and used in
// code page 932, like every text the catalogue supplies.

#include <string>
#include <string_view>

namespace tool {

// The code-page-932 form of a fixed text; the texts are chosen so that the
// conversion cannot fail (a text that does fail comes back unchanged).
std::string FixedText(std::string_view utf8);

}  // namespace tool
