// A stand-in for the communicator that the tests start in its place. It
// records how it was started and the command file it was given, then plays
// the scenario that the test wrote beside it:
//   results <n>|none ...   the result of each run in turn (the last repeats);
//                          "none" leaves no result file
//   delay <ms>             time the run takes
//   supply <folder>        the register's data sets: a receive job gets the
//                          files of that folder named like its base
//   mark-command           appends a line to the command file after reading it
// Records go to fake-runs/run<N>.info and run<N>.cmd beside the program, and
// the files of each send job's data set (as the run found them) to
// fake-runs/run<N>.sent/. As
// the real communicator, it hands over received files only after a run that
// succeeded and writes the result file "error.txt" beside itself.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/paths.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path, bool* ok = nullptr) {
  std::ifstream in(path, std::ios::binary);
  if (ok)
    *ok = static_cast<bool>(in);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string Lower(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos)
    return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

struct Scenario {
  std::vector<std::string> results{"151"};
  int delayMs = 0;
  fs::path supply;
  bool markCommand = false;
};

Scenario ReadScenario(const fs::path& file) {
  Scenario scenario;
  std::istringstream lines(ReadFile(file));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "results") {
      scenario.results.clear();
      for (std::string result; words >> result;)
        scenario.results.push_back(result);
    } else if (word == "delay") {
      words >> scenario.delayMs;
    } else if (word == "supply") {
      std::string folder;
      std::getline(words >> std::ws, folder);
      scenario.supply = folder;
    } else if (word == "mark-command") {
      scenario.markCommand = true;
    }
  }
  return scenario;
}

// The job lines of the command file after its connection line.
std::vector<std::string> JobLines(const std::string& commandFile) {
  std::vector<std::string> jobs;
  std::istringstream lines(commandFile);
  bool connection = true;
  for (std::string line; std::getline(lines, line);) {
    line = Trim(line);
    if (line.empty())
      continue;
    if (!connection)
      jobs.push_back(line);
    connection = false;
  }
  return jobs;
}

// The data-set base path of a job line whose job code is one of the two
// (such as "/10-" and "/11-"); empty for any other job.
fs::path JobBase(const std::string& job, std::string_view last, std::string_view more) {
  const auto semicolon = job.find(';');
  if (semicolon == std::string::npos || (!job.starts_with(last) && !job.starts_with(more)))
    return {};
  return job.substr(semicolon + 1);
}

// Keeps the files of every send job's data set, found as the communicator
// finds them, without regard to letter case.
void KeepSentSets(const std::string& commandFile, const fs::path& into) {
  for (const std::string& job : JobLines(commandFile)) {
    const fs::path base = JobBase(job, "/10-", "/11-");
    if (base.empty())
      continue;
    fs::create_directories(into);
    for (const platform::FoundEntry& entry : platform::FindEntries(fs::path(base) += ".*")) {
      std::error_code ec;
      fs::copy_file(platform::ResolveCase(base.parent_path() / entry.name), into / entry.name,
                    fs::copy_options::overwrite_existing, ec);
    }
  }
}

// The register's data sets for each receive job ("/20-" or "/21-") of the file.
void Deliver(const std::string& commandFile, const fs::path& supply) {
  for (const std::string& job : JobLines(commandFile)) {
    const fs::path base = JobBase(job, "/20-", "/21-");
    if (base.empty())
      continue;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(supply, ec)) {
      const fs::path name = entry.path().filename();
      if (Lower(name.stem().string()) == Lower(base.filename().string()))
        fs::copy_file(entry.path(), fs::path(base) += name.extension(),
                      fs::copy_options::overwrite_existing, ec);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  // Found as the communicator finds it, without regard to letter case.
  const fs::path resultFile = platform::ResolveCase(folder / "error.txt");
  const fs::path runs = folder / "fake-runs";
  fs::create_directories(runs);
  int run = 1;
  while (fs::exists(runs / ("run" + std::to_string(run) + ".info")))
    ++run;
  const std::string prefix = (runs / ("run" + std::to_string(run))).string();

  std::string info =
      "result-file-existed=" + std::string(fs::exists(resultFile) ? "1" : "0") + "\n";
  for (int i = 1; i < argc; ++i)
    info += "arg=" + std::string(argv[i]) + "\n";
  WriteFile(prefix + ".info", info);

  // Found as the communicator finds it, without regard to letter case.
  const fs::path commandPath = argc > 2 ? platform::ResolveCase(argv[argc - 1]) : fs::path();
  std::string commandFile;
  bool haveCommandFile = false;
  if (argc > 2) {
    commandFile = ReadFile(commandPath, &haveCommandFile);
    if (haveCommandFile)
      WriteFile(prefix + ".cmd", commandFile);
  }

  if (haveCommandFile)
    KeepSentSets(commandFile, prefix + ".sent");

  const Scenario scenario = ReadScenario(folder / "fake-scenario.txt");
  if (scenario.markCommand && haveCommandFile)
    WriteFile(commandPath, commandFile + "marked by run " + std::to_string(run) + "\r\n");
  std::this_thread::sleep_for(std::chrono::milliseconds(scenario.delayMs));

  const std::string result =
      scenario.results.empty()
          ? std::string("151")
          : scenario.results[std::min<std::size_t>(run, scenario.results.size()) - 1];
  if (result == "151" && !scenario.supply.empty())
    Deliver(commandFile, scenario.supply);
  if (result != "none")
    WriteFile(resultFile, result + "\r\n");
  return 0;
}
