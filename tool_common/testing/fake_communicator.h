#pragma once
// The communicator's stand-in for tests (fake_communicator_program.cpp), staged
// as <program folder>/Communicator/communicator: the test scripts each run's
// result, its duration and the register's data sets, and reads back how the
// tool started it and the command file it was given.

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tool_common/testing/program_folder.h"

namespace tool::testing {

class FakeCommunicator {
 public:
  // Stages the program (with the result 151 for every run).
  explicit FakeCommunicator(const ProgramFolder& app);

  // The result of each run in turn, the last one repeating; nullopt: the run
  // leaves no result file.
  void SetResults(std::vector<std::optional<int>> results);
  void SetDelay(std::chrono::milliseconds delay);
  // Each run appends a line to the command file after reading it, so a
  // later run shows whether the file was written anew.
  void MarkCommandFile();
  // A file of the register's data sets (such as "PLU.dat"): a successful run
  // copies it to every receive job whose base has its name.
  void Supply(std::string_view fileName, std::string_view bytes);
  // The program is gone: the tool cannot start it.
  void Remove();

  struct Run {
    std::vector<std::string> arguments;
    std::optional<std::string> commandFile;  // its bytes when the run could read it
    bool resultFileExisted = false;          // error.txt was there at the start
    // The files of the send jobs' data sets by name, their bytes as the run
    // found them.
    std::map<std::string, std::string> sentFiles;
  };
  std::vector<Run> Runs() const;

 private:
  void WriteScenario() const;

  const ProgramFolder& app_;
  std::vector<std::optional<int>> results_{151};
  std::chrono::milliseconds delay_{0};
  bool markCommand_ = false;
  bool supplied_ = false;
};

}  // namespace tool::testing
