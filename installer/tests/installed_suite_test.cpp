// The installer run as a shop owner runs it, on the staged suite: it installs
// into the user's folders, the installed menu (on a display of its own) starts
// a tool and comes back when the tool ends, and an update keeps the user's data.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "launcher_common/testing/stub_program.h"
#include "platform/process.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/small_file_system.h"
#include "platform/testing/temp_dir.h"
#include "tool_common/failure_words.h"
#include "tool_common/launch_token.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using launcher::testing::StubProgram;
using testing_support::ScopedEnv;
using testing_support::TempDir;

constexpr auto kPatience = std::chrono::seconds(30);
const fs::path kSuite = QRM910_SUITE_DIR;

// The program's exit code; nullopt when it had to be killed after kPatience.
std::optional<int> RunToEnd(const fs::path& program, const std::vector<std::string>& arguments) {
  auto process = platform::ChildProcess::Start(program, arguments);
  if (!process)
    return std::nullopt;
  const auto deadline = Clock::now() + kPatience;
  while (!process->HasEnded()) {
    if (Clock::now() > deadline) {
      kill(process->id(), SIGKILL);
      process->Wait();
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return process->ExitCode();
}

// RunToEnd, with what the program wrote to its standard error.
std::pair<std::optional<int>, std::string> RunReadingErrors(
    const fs::path& program, const std::vector<std::string>& arguments,
    const fs::path& errorsFile) {
  // The child inherits this process's standard error for as long as it starts.
  const int saved = ::dup(STDERR_FILENO);
  const int errors = ::open(errorsFile.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0600);
  ::dup2(errors, STDERR_FILENO);
  ::close(errors);
  const std::optional<int> code = RunToEnd(program, arguments);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  std::ifstream in(errorsFile, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return {code, text.str()};
}

// Polls until the condition holds; false after kPatience.
template <typename Condition>
bool Eventually(Condition condition) {
  const auto deadline = Clock::now() + kPatience;
  while (!condition()) {
    if (Clock::now() > deadline)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// An X server of the test's own (Xvfb), on the first free display.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
      return;
    // Only Xvfb inherits the end it tells its display number through.
    ::fcntl(pipe[1], F_SETFD, 0);
    server_ =
        platform::ChildProcess::Start("Xvfb", {"-displayfd", std::to_string(pipe[1]), "-nolisten",
                                               "tcp", "-noreset", "-screen", "0", "1024x768x24"});
    ::close(pipe[1]);
    std::string number;
    char c;
    while (server_ && ::read(pipe[0], &c, 1) == 1 && c != '\n')
      number += c;
    ::close(pipe[0]);
    if (!number.empty())
      name_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (server_) {
      kill(server_->id(), SIGTERM);
      server_->Wait();
    }
  }
  // ":<n>", or empty when the server did not start.
  const std::string& name() const { return name_; }

 private:
  std::optional<platform::ChildProcess> server_;
  std::string name_;
};

std::optional<int> Xdotool(std::vector<std::string> arguments) {
  return RunToEnd("xdotool", arguments);
}

const std::vector<std::string> kFindVisibleMenu = {"search", "--onlyvisible", "--name",
                                                   "^Menu ver1\\.00$"};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

TEST(InstalledSuite, InstallsForTheUserStartsAToolFromTheMenuAndUpdatesKeepingTheData) {
  TempDir home;
  ScopedEnv homeEnv("HOME", home.path().string());
  ScopedEnv dataHome("XDG_DATA_HOME", std::nullopt);
  ScopedEnv runtime("XDG_RUNTIME_DIR", home.MakeFolder("run").string());
  ScopedEnv appDir("QRM910_APPDIR", std::nullopt);
  fs::permissions(home / "run", fs::perms::owner_all, fs::perm_options::replace);

  ASSERT_EQ(RunToEnd(kSuite / "setup", {"--unattended"}), 0);
  const fs::path installed = home / ".local/share/qrm910";
  ASSERT_TRUE(fs::is_regular_file(installed / "menu"));
  const std::string entry = ReadFile(home / ".local/share/applications/qrm910-menu.desktop");
  EXPECT_NE(entry.find("\nExec=" + (installed / "menu").string() + "\n"), std::string::npos)
      << entry;

  StubProgram vorlin(installed / "vorlin", StubProgram::Hold::kUntilReleased);
  const VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  ScopedEnv displayEnv("DISPLAY", display.name());
  ScopedEnv platformName("QT_QPA_PLATFORM", "xcb");
  auto menu = platform::ChildProcess::Start(installed / "menu", {});
  ASSERT_TRUE(menu);

  // Once the menu shows, a click on the programming tool's button.
  std::vector<std::string> click = kFindVisibleMenu;
  click.insert(click.begin() + 1, "--sync");
  click.insert(click.end(), {"mousemove", "--window", "%1", "500", "326", "click", "1"});
  ASSERT_EQ(Xdotool(click), 0) << "the installed menu did not show";
  ASSERT_TRUE(Eventually([&] { return vorlin.Started(); }));
  EXPECT_EQ(*vorlin.Arguments(), (std::vector<std::string>{(installed / "vorlin").string(),
                                                           std::string(tool::kLaunchToken)}));
  EXPECT_TRUE(Eventually([&] { return Xdotool(kFindVisibleMenu) == 1; }))
      << "the menu stayed visible while the tool ran";
  vorlin.Release();
  EXPECT_TRUE(Eventually([&] { return Xdotool(kFindVisibleMenu) == 0; }))
      << "the menu did not come back";
  kill(menu->id(), SIGTERM);
  menu->Wait();
  EXPECT_EQ(menu->ExitCode(), 0);

  // The second installation, over the first.
  std::ofstream(installed / "DATA/shop.txt") << "the shop's own";
  ASSERT_EQ(RunToEnd(kSuite / "setup", {"--unattended"}), 0);
  EXPECT_EQ(ReadFile(installed / "DATA/shop.txt"), "the shop's own");
  // The stub in place of the programming tool was a program file: replaced.
  EXPECT_EQ(ReadFile(installed / "vorlin"), ReadFile(kSuite / "vorlin"));
}

// A second installation into another folder leaves the one menu entry with
// the first unless it is told to take it over.
TEST(InstalledSuite, AnUnattendedSecondInstallationKeepsTheMenuEntryUnlessTold) {
  TempDir home;
  ScopedEnv homeEnv("HOME", home.path().string());
  ScopedEnv dataHome("XDG_DATA_HOME", std::nullopt);
  const fs::path entry = home / ".local/share/applications/qrm910-menu.desktop";
  const auto starts = [&](const fs::path& folder) {
    return ReadFile(entry).find("\nExec=" + (folder / "menu").string() + "\n") != std::string::npos;
  };
  ASSERT_EQ(RunToEnd(kSuite / "setup", {"--unattended"}), 0);
  const fs::path first = home / ".local/share/qrm910";
  ASSERT_TRUE(starts(first));

  ASSERT_EQ(RunToEnd(kSuite / "setup", {"--unattended", "--target", "~/second"}), 0);
  EXPECT_TRUE(fs::is_regular_file(home / "second/menu"));
  EXPECT_TRUE(starts(first));
  ASSERT_EQ(
      RunToEnd(kSuite / "setup", {"--unattended", "--target", "~/third", "--move-menu-entry"}), 0);
  EXPECT_TRUE(starts(home / "third"));
  EXPECT_EQ(RunToEnd(kSuite / "setup", {"--move-menu-entry"}), 2) << "only with --unattended";
}

// As seen: a disk with room for part of the program folder. The installer
// names the file that did not fit and says that the disk has no room, where
// the standard library's copy made it an I/O error.
TEST(InstalledSuite, AFullDiskIsToldAsSuchWithTheFileThatDidNotFit) {
  TempDir home;
  ScopedEnv homeEnv("HOME", home.path().string());
  ScopedEnv dataHome("XDG_DATA_HOME", std::nullopt);
  std::string whyNot;
  const auto disk =
      testing_support::SmallFileSystem::Mount(home / "small", 4 * 1024 * 1024, whyNot);
  if (!disk)
    GTEST_SKIP() << whyNot;
  const fs::path target = home / "small/qrm910";

  const auto [code, errors] = RunReadingErrors(
      kSuite / "setup", {"--unattended", "--target", target.string()}, home / "errors.txt");
  EXPECT_EQ(code, 1);
  EXPECT_NE(errors.find("ファイルをコピーできません「" + target.string() + "/"), std::string::npos)
      << errors;
  const std::string full =
      tool::WriteFailureReason(std::make_error_code(std::errc::no_space_on_device));
  EXPECT_NE(errors.find("」：" + full + "\n"), std::string::npos) << errors;
  EXPECT_FALSE(fs::exists(home / ".local/share/applications/qrm910-menu.desktop"));
}

}  // namespace
