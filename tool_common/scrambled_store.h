#pragma once
// A file scrambled into stored data (the programming tool's saved set)
// through fieldkit's C++ side, with the key the library reads, so that a
// write that fails says why: the export only counts the files it wrote.

#include <filesystem>

#include "platform/file_failure.h"

namespace tool {

// The file source scrambled into output, which is replaced whole (as the
// export does: flushed where it replaces a file). False when it was not,
// failure then naming the file and saying why (a full disk, a folder in the
// output's place, a source that cannot be read, the library's key setting
// unusable).
bool ScrambleIntoStore(const std::filesystem::path& source, const std::filesystem::path& output,
                       platform::FileFailure& failure);

}  // namespace tool
