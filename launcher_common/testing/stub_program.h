#pragma once
// A stub program staged where a launcher expects a tool or the installer: it
// records the arguments it was started with and, when held, keeps running
// until the test releases it.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace launcher::testing {

class StubProgram {
 public:
  enum class Hold { kNo, kUntilReleased };
  // Copies the stub to path (replacing what is there).
  explicit StubProgram(std::filesystem::path path, Hold hold = Hold::kNo);
  ~StubProgram();
  StubProgram(const StubProgram&) = delete;
  StubProgram& operator=(const StubProgram&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The argument vector of the started stub (argv[0] first); nullopt until it
  // has started.
  std::optional<std::vector<std::string>> Arguments() const;
  bool Started() const { return Arguments().has_value(); }
  // Lets a held stub end; it must have started. Waits until the stub has
  // taken the release (it opens its end of the FIFO right after starting).
  void Release();

 private:
  std::filesystem::path path_;
  bool released_ = true;
};

// The stub's program file, for tests that start it otherwise.
std::filesystem::path StubProgramFile();

}  // namespace launcher::testing
