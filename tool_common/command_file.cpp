#include "tool_common/command_file.h"

#include <string_view>

#include "platform/files.h"

namespace tool {

std::optional<std::string> ConnectionLine(const ToolPaths& paths) {
  const std::string tempDir = NarrowPath(paths.tempDir);
  if (tempDir.empty())
    return std::nullopt;
  return "USB,N920J001," + tempDir + "PORVENT.LOG";
}

std::size_t LongestProgramFolderBytes(const ToolProfile& profile) {
  // Whatever the folder, the line holds it and the same bytes around it.
  constexpr std::string_view kFolder = "/x";
  const std::size_t around = ConnectionLine(InitPaths(profile, kFolder))->size() - kFolder.size();
  return kMaxConnectionLineBytes - around;
}

bool WriteCommandFile(const std::filesystem::path& file, std::span<const std::string> lines,
                      platform::FileFailure& failure) {
  std::string text;
  for (const std::string& line : lines) {
    // A line break inside a line would make the communicator read two lines.
    if (line.find_first_of("\r\n") != std::string::npos)
      return false;
    text += line;
    text += "\r\n";
  }
  return platform::WriteWholeFile(file, text, failure);
}

}  // namespace tool
