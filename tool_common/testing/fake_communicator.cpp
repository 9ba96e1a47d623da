/*
 * Stages a copy of the fake communicator program in the program folder and keeps its scenario file
 * in step with the test's settings. Every setter rewrites the whole scenario, so the settings
 * apply to the next run in whatever order they were made. Runs reads back the records the program
 * leaves under fake-runs, numbered from 1.
 */
#include "tool_common/testing/fake_communicator.h"

#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace tool::testing {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kProgram = "Communicator/communicator";

}  // namespace

FakeCommunicator::FakeCommunicator(const ProgramFolder& app) : app_(app) {
  const fs::path target = app_.path() / kProgram;
  fs::copy_file(QRM910_FAKE_COMMUNICATOR, target, fs::copy_options::overwrite_existing);
  // Owner permission bits are added so the copied file can be executed.
  fs::permissions(target, fs::perms::owner_all, fs::perm_options::add);
  // Writes the default scenario at once, so a run started before any setter still finds the result
  // 151 and no delay.
  WriteScenario();
}

void FakeCommunicator::SetResults(std::vector<std::optional<int>> results) {
  // At least one result is required, because the program picks a result by run number and repeats
  // the last one.
  if (results.empty())
    throw std::invalid_argument("FakeCommunicator: no result");
  results_ = std::move(results);
  WriteScenario();
}

void FakeCommunicator::SetDelay(std::chrono::milliseconds delay) {
  delay_ = delay;
  WriteScenario();
}

void FakeCommunicator::MarkCommandFile() {
  markCommand_ = true;
  WriteScenario();
}

void FakeCommunicator::Supply(std::string_view fileName, std::string_view bytes) {
  app_.root().Write("register/" + std::string(fileName), bytes);
  supplied_ = true;
  WriteScenario();
}

void FakeCommunicator::Remove() {
  fs::remove(app_.path() / kProgram);
}

void FakeCommunicator::WriteScenario() const {
  std::string scenario = "results";
  for (const auto& result : results_)
    scenario += " " + (result ? std::to_string(*result) : std::string("none"));
  scenario += "\ndelay " + std::to_string(delay_.count()) + "\n";
  if (supplied_)
    scenario += "supply " + (app_.root() / "register").string() + "\n";
  if (markCommand_)
    scenario += "mark-command\n";
  app_.WriteRaw("Communicator/fake-scenario.txt", scenario);
}

std::vector<FakeCommunicator::Run> FakeCommunicator::Runs() const {
  std::vector<Run> runs;
  // Runs are numbered from 1 without gaps, as the program takes the first free number, so the
  // first missing .info ends the list.
  for (int n = 1;; ++n) {
    const std::string prefix = "Communicator/fake-runs/run" + std::to_string(n);
    if (!app_.Exists(prefix + ".info"))
      break;
    Run run;
    std::istringstream lines(app_.Read(prefix + ".info"));
    for (std::string line; std::getline(lines, line);) {
      // Everything after "arg=" is one argument, so an argument containing spaces stays whole.
      if (line.starts_with("arg="))
        run.arguments.push_back(line.substr(4));
      else if (line == "result-file-existed=1")
        run.resultFileExisted = true;
    }
    // No .cmd record means the run could not read a command file, which leaves commandFile as
    // nullopt.
    if (app_.Exists(prefix + ".cmd"))
      run.commandFile = app_.Read(prefix + ".cmd");
    std::error_code ec;
    // The error code absorbs a missing .sent folder, which is what a run without send jobs leaves,
    // and gives no sent files.
    for (const auto& sent : fs::directory_iterator(app_.path() / (prefix + ".sent"), ec))
      run.sentFiles[sent.path().filename().string()] =
          app_.Read(prefix + ".sent/" + sent.path().filename().string());
    runs.push_back(std::move(run));
  }
  return runs;
}

}  // namespace tool::testing
