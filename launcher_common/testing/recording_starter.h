#pragma once
// A ProgramStarter for the launchers' logic tests: it records what would have
// been started, and the test decides whether the start succeeds and when the
// program ends.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "launcher_common/program_starter.h"

namespace launcher::testing {

class RecordingStarter : public ProgramStarter {
 public:
  struct Started {
    std::filesystem::path program;
    std::vector<std::string> arguments;
    friend bool operator==(const Started&, const Started&) = default;
  };

  bool Start(const std::filesystem::path& program, const std::vector<std::string>& arguments,
             std::function<void()> onEnded) override;
  // The program started last ends: the handler given with it runs.
  void EndProgram();

  bool startable = true;  // whether the coming starts succeed
  std::vector<Started> started;

 private:
  std::function<void()> onEnded_;
};

}  // namespace launcher::testing
