#pragma once
// The communicator's command line: option arguments (beginning with "/" or
// "-" and holding no further "/") before the command file, the command file,
// and an optional result file. The option letters f or p (either case) make a
// quiet run that writes the result file; n hides the Cancel button.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace communicator {

inline constexpr std::size_t kMaxOptionsBytes = 63;

struct CommandLine {
  std::string options;  // the option arguments joined
  std::optional<std::string> commandFile;
  std::optional<std::string> resultFile;
  // A further argument, or options longer than their fixed field: nothing
  // runs and the result is 180.
  bool bad = false;
};

bool IsOptionArgument(std::string_view argument);

// arguments are those after the program path.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

bool IsQuietRun(std::string_view options);
bool HidesCancel(std::string_view options);

}  // namespace communicator
