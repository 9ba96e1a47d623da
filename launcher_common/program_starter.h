#pragma once
// Starting a program beside the launcher: from an argument vector, never
// through a shell, without waiting for it. Windows get a starter that reports
// the program's end on the event loop; tests may use it with stub programs.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace launcher {

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Starts program with arguments (argv[1] on) and returns at once. onEnded,
  // when given, is called once the program has ended. False when the program
  // could not be started (missing, not executable); onEnded is then not called.
  virtual bool Start(const std::filesystem::path& program,
                     const std::vector<std::string>& arguments,
                     std::function<void()> onEnded = {}) = 0;
};

}  // namespace launcher
