#pragma once
// A store, save, import, export or card copy that failed is told with its
// own message first, then the file it failed on and why: a full disk as
// such, what is wrong with an entry in the way (a named pipe, a mount point,
// a folder where a file should be), else the system's words.

#include <string>
#include <system_error>

#include "platform/file_failure.h"

namespace tool {

// What the failed file was for: written (a store) or read (a card read).
enum class FileUse { kWritten, kRead };

// Why, for a message (UTF-8): "ディスクに空きがありません" for a full disk,
// what the entry is for an EntryError or a folder in a file's place (that it
// cannot be saved, or read), a file not there for a read, any other error in
// the system's words (WriteFailureReason).
std::string FailureReason(const std::error_code& error, FileUse use = FileUse::kWritten);

// What a failure message adds below its own text (code page 932): a line
// with the file, then a line with the reason; nothing when no failure is
// known.
std::string FailureLines(const platform::FileFailure& failure, FileUse use = FileUse::kWritten);

}  // namespace tool
