#pragma once
// The folders a tool works in, all below its program folder. Every folder path
// ends with a separator; the tool creates none of them.

#include <filesystem>
#include <optional>
#include <string>

#include "tool_common/tool_profile.h"

namespace tool {

struct ToolPaths {
  std::filesystem::path appDir;           // the program folder
  std::filesystem::path iniDir;           // where the decoded INI files are read (= appDir)
  std::filesystem::path communicatorDir;  // appDir + "Communicator/"
  std::filesystem::path dataDir;          // appDir + "DATA/" (as the tool spells it)
  std::filesystem::path tempDir;          // appDir + "TEMP/" (as the tool spells it)
  std::filesystem::path iniStoreDir;      // appDir + "INI-data/<tool>/"
  std::filesystem::path helpFile;         // appDir + "QR_M910Manual1.html"
};

// InitPaths: the folder paths of a tool whose program folder is appDir.
ToolPaths InitPaths(const ToolProfile& profile, const std::filesystem::path& appDir);

// What keeps a tool from working from its program folder. Paths travel in
// code page 932 and in the communicator's command lines, whose fields end at
// "," and ";" and whose connection line has a limit.
enum class FolderFault {
  kNone,
  kUncodable,  // a character that code page 932 cannot carry
  kSeparator,  // "," or ";"
  kTooLong,    // the connection line would pass the communicator's limit
};

// The first fault of the program folder of paths, for the tool of profile.
FolderFault CheckProgramFolder(const ToolPaths& paths, const ToolProfile& profile);

// Why the tool cannot work from such a folder and what a folder needs (UTF-8,
// one paragraph; for kTooLong with the folder's length and the limit).
std::string FolderFaultReason(FolderFault fault, const ToolPaths& paths,
                              const ToolProfile& profile);

// Why the program folder cannot serve, as a message for the user (code page
// 932), or nullopt when it can.
std::optional<std::string> ProgramFolderProblem(const ToolPaths& paths, const ToolProfile& profile);

// The code-page-932 text of a path, "/" separated; empty when the path holds a
// character code page 932 cannot carry.
std::string NarrowPath(const std::filesystem::path& path);

// A folder path without its trailing separator ("/" stays "/").
std::filesystem::path WithoutTrailingSeparator(const std::filesystem::path& folder);

}  // namespace tool
