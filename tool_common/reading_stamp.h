#pragma once
// The date and time of a stored sales reading in a file name: the sales
// tool's prints and the daily report propose their PDF files under it.

#include <string>
#include <string_view>

namespace tool {

// "20240315_0930" from the reading folder's path ".../2024/03/15/09_30"
// ("/" or "\" between, one after it or none); empty for a path of another
// shape.
std::string ReadingFolderStamp(std::string_view readingPath);

}  // namespace tool
