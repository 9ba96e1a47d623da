#pragma once
// The words of a failure, for every message that tells why a file or folder
// could not be written, read or used: the path as a message names it, and
// why in the user's words: a full disk as such, what is wrong with an entry
// in the way (a named pipe, a mount point, a folder where a file should be),
// a common error in Japanese whatever the locale, else the system's words. A
// message adds them below its own text (FailureLines).

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/file_failure.h"

namespace tool {

// A path for a message, in code page 932; a character that code page 932
// cannot carry shows as "?".
std::string DisplayPath(const std::filesystem::path& path);

// No space left on the device, or the user's share of it used up.
bool IsDiskFull(const std::error_code& error);

// Why a file could not be copied or written, as a reason of its own, for a
// message (UTF-8): a full disk as "ディスクに空きがありません", what an entry
// in the way is ("名前付きパイプです"), a common error (a missing file, access
// denied, a read-only file system, an I/O error, ...) in Japanese whatever
// the locale, a rarer one in the system's words.
std::string WriteFailureReason(const std::error_code& error);

// What the failed file was for: written (a store) or read (a card read).
enum class FileUse { kWritten, kRead };

// Why, for a message (UTF-8): "ディスクに空きがありません" for a full disk,
// what the entry is for an EntryError or a folder in a file's place (that it
// cannot be saved, or read), a file not there for a read, any other error as
// WriteFailureReason says it.
std::string FailureReason(const std::error_code& error, FileUse use = FileUse::kWritten);

// The file of a failure for a message (code page 932): its path as the user
// knows it, and where its link leads when the entry at the link's end failed
// ("…/2403.LNK（リンク先：/dev/null）").
std::string FailedFileText(const platform::FileFailure& failure);

// What a failure message adds below its own text (code page 932): a line
// with the file (FailedFileText), then a line with the reason; nothing when
// no failure is known.
std::string FailureLines(const platform::FileFailure& failure, FileUse use = FileUse::kWritten);

// What an entry that is no file is, as a sentence of its own (UTF-8), for a
// message about a name it takes: "ファイルではなくフォルダです。", a named
// pipe, a socket or a device file; nullopt for any other error.
std::optional<std::string> WhatTheEntryIs(const std::error_code& error);

}  // namespace tool
