/*
 * Splits the arguments after the program path by their position: options, then the command file,
 * then the result file. It also tests the joined option text for the quiet and hide-Cancel
 * letters.
 */
#include "communicator/command_line.h"

namespace communicator {

bool IsOptionArgument(std::string_view argument) {
  // Example: "/f" is an option, but "/tmp/job.cmd" holds a second '/' and so is taken as the
  // command file.
  return !argument.empty() && (argument.front() == '/' || argument.front() == '-') &&
         argument.find('/', 1) == std::string_view::npos;
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (const std::string& argument : arguments) {
    // Options count only before the command file; after it, an option-like argument becomes the
    // result file.
    if (!line.commandFile) {
      if (IsOptionArgument(argument))
        line.options += argument;
      else
        line.commandFile = argument;
    } else if (!line.resultFile) {
      line.resultFile = argument;
    } else {
      line.bad = true;
    }
  }
  if (line.options.size() > kMaxOptionsBytes)
    line.bad = true;
  return line;
}

bool IsQuietRun(std::string_view options) {
  // The letters are sought anywhere in the joined text, so "-pf" and "/F" both make a quiet run.
  return options.find_first_of("fFpP") != std::string_view::npos;
}

bool HidesCancel(std::string_view options) {
  return options.find_first_of("nN") != std::string_view::npos;
}

}  // namespace communicator
