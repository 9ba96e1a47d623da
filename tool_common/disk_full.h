#pragma once
// A file that could not be written because its disk has no room left is told
// to the user as such, not in the system's words for the failed write.

#include <string>
#include <system_error>

namespace tool {

// No space left on the device, or the user's share of it used up.
bool IsDiskFull(const std::error_code& error);

// Why a file could not be copied or written, for a message (UTF-8): a full
// disk as "ディスクに空きがありません", any other error in the system's words.
std::string WriteFailureReason(const std::error_code& error);

}  // namespace tool
