#pragma once
// File and folder probes in the manner of the Windows file search: names are
// found without regard to case, and a pattern with "*" or "?" probes its first
// match in name order.

#include <filesystem>

namespace fieldkit {

// 0 when the path's first match is a file; -1 when nothing matches or it is a folder.
int ProbeFile(const std::filesystem::path& path);

// 0 when the path's first match is a folder; -1 when nothing matches or it is a file.
int ProbeFolder(const std::filesystem::path& path);

}  // namespace fieldkit
