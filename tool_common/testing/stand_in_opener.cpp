#include "tool_common/testing/stand_in_opener.h"

#include <filesystem>
#include <sstream>

namespace tool::testing {

namespace {

// Every second line of the record: the stand-in writes its folder, then the URL.
std::vector<std::string> RecordLines(const testing_support::TempDir& folder, int which) {
  std::istringstream record(folder.Exists("record") ? folder.Read("record") : "");
  std::vector<std::string> lines;
  int index = 0;
  for (std::string line; std::getline(record, line); ++index) {
    if (index % 2 == which)
      lines.push_back(line);
  }
  return lines;
}

}  // namespace

StandInOpener::StandInOpener(int exitCode) : StandInOpener(std::optional<int>(exitCode)) {}

StandInOpener::StandInOpener(std::optional<int> exitCode)
    // Only the stand-in's folder: the machine's own xdg-open is never found.
    : path_("PATH", folder_.path().string()) {
  if (!exitCode)
    return;
  // Shell built-ins only, as PATH holds nothing else.
  const std::filesystem::path program = folder_.Write(
      "xdg-open", "#!/bin/sh\n{ pwd; printf '%s\\n' \"$1\"; } >> \"${0%/*}/record\"\nexit " +
                      std::to_string(*exitCode) + "\n");
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
}

std::vector<std::string> StandInOpener::urls() const {
  return RecordLines(folder_, 1);
}

std::vector<std::string> StandInOpener::workingFolders() const {
  return RecordLines(folder_, 0);
}

}  // namespace tool::testing
