/*
 * Records every start, refused ones too, and keeps the handler only of a start that succeeds.
 */
#include "launcher_common/testing/recording_starter.h"

#include <utility>

namespace launcher::testing {

bool RecordingStarter::Start(const std::filesystem::path& program,
                             const std::vector<std::string>& arguments,
                             std::function<void()> onEnded) {
  started.push_back({program, arguments});
  if (!startable)
    return false;
  onEnded_ = std::move(onEnded);
  return true;
}

void RecordingStarter::EndProgram() {
  // The exchange empties the handler first, so a second EndProgram does nothing and the handler
  // can start another program.
  if (auto handler = std::exchange(onEnded_, {}))
    handler();
}

}  // namespace launcher::testing
