#include "tool_common/testing/stand_in_opener.h"

#include <filesystem>
#include <sstream>

namespace tool::testing {

StandInOpener::StandInOpener(int exitCode, std::chrono::milliseconds delay)
    : StandInOpener(std::optional<int>(exitCode), delay) {}

StandInOpener::StandInOpener(std::optional<int> exitCode, std::chrono::milliseconds delay)
    // Only the stand-in's folder: the machine's own xdg-open is never found.
    : path_("PATH", folder_.path().string()) {
  if (!exitCode)
    return;
  // Shell built-ins only, as PATH holds nothing else (sleep by its full
  // path); one line per start.
  std::string script = "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"${0%/*}/record\"\n";
  if (delay.count() > 0) {
    const std::string thousandths = std::to_string(1000 + delay.count() % 1000).substr(1);
    script += "/bin/sleep " + std::to_string(delay.count() / 1000) + "." + thousandths + "\n";
  }
  script += "exit " + std::to_string(*exitCode) + "\n";
  const std::filesystem::path program = folder_.Write("xdg-open", script);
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
