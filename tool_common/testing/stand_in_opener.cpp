#include "tool_common/testing/stand_in_opener.h"

#include <filesystem>
#include <sstream>

namespace tool::testing {

StandInOpener::StandInOpener(int exitCode) : StandInOpener(std::optional<int>(exitCode)) {}

StandInOpener::StandInOpener(std::optional<int> exitCode)
    // Only the stand-in's folder: the machine's own xdg-open is never found.
    : path_("PATH", folder_.path().string()) {
  if (!exitCode)
    return;
  // Shell built-ins only, as PATH holds nothing else; one line per start.
  const std::filesystem::path program =
      folder_.Write("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"${0%/*}/record\"\nexit " +
                                    std::to_string(*exitCode) + "\n");
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
}

std::vector<std::string> StandInOpener::urls() const {
  std::istringstream record(folder_.Exists("record") ? folder_.Read("record") : "");
  std::vector<std::string> urls;
  for (std::string line; std::getline(record, line);)
    urls.push_back(line);
  return urls;
}

}  // namespace tool::testing
