#pragma once
// The table that every tool's transfer through the communicator runs: what
// stands at the command file's name and is no file is refused at once, told
// with the file and why, and no communicator starts.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tool::testing {

class FakeCommunicator;
class ScriptedUi;

// Makes each entry that is no file at commandFile in turn (a folder, a named
// pipe without a reader, a socket, a device file where the test may make
// one) and runs the transfer under a bound on its time (one that waits on the
// pipe ends the test program). A transfer as it should be starts no
// communicator, leaves the entry as it was, and as its last message tells
// that the command file could not be written: its own line, the file and
// what stands there, titled title (UTF-8). One line for each way it was not;
// empty when it was in every case. (A link at the name goes with the old
// command file, as a file there would.)
std::vector<std::string> CommandFileRefusalMismatches(const ScriptedUi& ui,
                                                      const FakeCommunicator& communicator,
                                                      const std::filesystem::path& commandFile,
                                                      std::string_view title,
                                                      const std::function<void()>& transfer);

}  // namespace tool::testing
