// The start-up of every program of the suite: from exec to its first window
// shown and painted, on a copy of the staged program folder, offscreen, the
// tools with the launch token as the menu starts them. The program reports the
// moment through the descriptor that QRM910_FIRST_WINDOW_FD names and is then
// ended as the desktop ends it (SIGTERM), so that every start finds the folder
// as an installation leaves it. A bare Qt Widgets program that shows one
// label starts beside each of them, start for start, as the baseline:
// x_bare is the program's best start over the bare program's best start in
// the same run (goal: 1.3 at most).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/testing/temp_dir.h"
#include "platform/testing/wait_for_exit.h"
#include "tool_common/launch_token.h"
#include "tool_common/qt/first_window_report.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The staged program folder copied once, and the environment of a desktop
// session of its own: a private runtime folder (the menu's one-per-user lock)
// and Windows folder.
class SuiteCopy {
 public:
  SuiteCopy() {
    fs::copy(QRM910_SUITE_DIR, root_ / "suite",
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    const fs::path runtime = root_.MakeFolder("runtime");
    fs::permissions(runtime, fs::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("QRM910_WINDIR", root_.MakeFolder("windows").c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::unsetenv("QRM910_APPDIR");
  }
  fs::path Program(const std::string& name) const { return root_ / "suite" / name; }

 private:
  testing_support::TempDir root_;
};

const SuiteCopy& Suite() {
  static const SuiteCopy suite;
  return suite;
}

struct Launch {
  std::optional<Clock::duration> shown;  // nullopt: no window within the limit
  std::optional<int> exitCode;           // after SIGTERM
};

// Reads the report line; false when the program ended or the limit passed first.
bool AwaitReport(int fd, std::chrono::milliseconds limit) {
  pollfd watch{fd, POLLIN, 0};
  if (::poll(&watch, 1, static_cast<int>(limit.count())) <= 0)
    return false;
  char line[16];
  return ::read(fd, line, sizeof line) > 0;
}

Launch StartOnce(const fs::path& program, const std::vector<std::string>& arguments) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0)
    return {};
  // Only the write end goes to the program.
  ::fcntl(ends[1], F_SETFD, 0);
  ::setenv(tool::kFirstWindowFdVariable, std::to_string(ends[1]).c_str(), 1);

  Launch launch;
  const Clock::time_point start = Clock::now();
  auto process = platform::ChildProcess::Start(program, arguments, program.parent_path());
  ::close(ends[1]);
  ::unsetenv(tool::kFirstWindowFdVariable);
  if (process) {
    if (AwaitReport(ends[0], std::chrono::seconds(20)))
      launch.shown = Clock::now() - start;
    ::kill(process->id(), SIGTERM);
    launch.exitCode = testing_support::WaitForExit(*process, std::chrono::seconds(20));
  }
  ::close(ends[0]);
  return launch;
}

struct Program {
  fs::path path;
  std::vector<std::string> arguments;
  // The suite's programs end with exit code 0 on SIGTERM; the bare program
  // is simply ended by the signal.
  bool endsCleanly = true;
};

Program Bare() {
  return {BARE_PROGRAM, {}, false};
}

// The time to the first window of one start; the error when there was none.
std::optional<double> TimedStart(const Program& program, benchmark::State& state) {
  const Launch launch = StartOnce(program.path, program.arguments);
  if (!launch.shown) {
    state.SkipWithError(("no window was shown: " + program.path.string()).c_str());
    return std::nullopt;
  }
  if (program.endsCleanly && launch.exitCode != 0) {
    state.SkipWithError("the program did not end cleanly on SIGTERM");
    return std::nullopt;
  }
  return std::chrono::duration<double>(*launch.shown).count();
}

void BM_StartUp(benchmark::State& state, const std::string& name,
                const std::vector<std::string>& arguments) {
  // The suite's copy also sets the environment every start runs in.
  const SuiteCopy& suite = Suite();
  const Program program =
      name == "bare_label" ? Bare() : Program{suite.Program(name), arguments, true};
  const Program bare = Bare();
  // One start of each first, untimed: the page cache then holds the programs
  // and their libraries.
  StartOnce(program.path, program.arguments);
  StartOnce(bare.path, bare.arguments);
  double best = 0;
  double bareBest = 0;
  for (auto _ : state) {
    const auto seconds = TimedStart(program, state);
    const auto bareSeconds = seconds ? TimedStart(bare, state) : std::nullopt;
    if (!bareSeconds)
      break;
    state.SetIterationTime(*seconds);
    best = best == 0 ? *seconds : std::min(best, *seconds);
    bareBest = bareBest == 0 ? *bareSeconds : std::min(bareBest, *bareSeconds);
  }
  state.counters["best_ms"] = best * 1000;
  state.counters["bare_best_ms"] = bareBest * 1000;
  state.counters["x_bare"] = bareBest > 0 ? best / bareBest : 0;
}

// Twenty starts each (and as many of the bare program), timed by the report,
// not by the loop: on a shared machine the best of fewer is mostly luck.
void Timed(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
}

const std::vector<std::string> kToken{std::string(tool::kLaunchToken)};
const std::vector<std::string> kNone;

// The bare program against itself: how far apart two equal starts fall.
BENCHMARK_CAPTURE(BM_StartUp, bare_label, "bare_label", kNone)->Apply(Timed);
BENCHMARK_CAPTURE(BM_StartUp, vorlin, "vorlin", kToken)->Apply(Timed);
BENCHMARK_CAPTURE(BM_StartUp, tallyview, "tallyview", kToken)->Apply(Timed);
BENCHMARK_CAPTURE(BM_StartUp, rollkeep, "rollkeep", kToken)->Apply(Timed);
BENCHMARK_CAPTURE(BM_StartUp, crestpad, "crestpad", kToken)->Apply(Timed);
BENCHMARK_CAPTURE(BM_StartUp, menu, "menu", kNone)->Apply(Timed);
BENCHMARK_CAPTURE(BM_StartUp, setupdeck, "setupdeck", kNone)->Apply(Timed);

}  // namespace

BENCHMARK_MAIN();
