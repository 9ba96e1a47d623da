#pragma once
// The command files with which every tool hands work to the communicator:
// code-page-932 text, each line ended by CR LF, the connection line first.

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/file_failure.h"
#include "tool_common/tool_paths.h"

namespace tool {

// The widest connection line the communicator takes, in bytes; a longer one
// makes it refuse the whole command file without a result.
inline constexpr std::size_t kMaxConnectionLineBytes = 99;

// The USB link to the register's device, with the communicator's log of this
// tool's runs in the tool's temp folder: "USB,N920J001,<TempDir>PORVENT.LOG".
// Nullopt when the temp folder's path cannot be written in code page 932.
std::optional<std::string> ConnectionLine(const ToolPaths& paths);

// The longest program folder path (code page 932 bytes, without its trailing
// separator) whose connection line still fits the communicator's.
std::size_t LongestProgramFolderBytes(const ToolProfile& profile);

// Writes file anew with the lines, each ended by CR LF. False on any
// failure, failure then naming the file and why where the write failed
// (what stands at its name and is no file, a named pipe among them, is
// refused at once: platform::WriteWholeFile); the caller then starts no
// communicator and says so (CommunicatorRun::ShowCommandFileFailure).
bool WriteCommandFile(const std::filesystem::path& file, std::span<const std::string> lines,
                      platform::FileFailure& failure);

}  // namespace tool
