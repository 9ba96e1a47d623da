#include "launcher_common/testing/stub_program.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace launcher::testing {

namespace fs = std::filesystem;

namespace {

fs::path Sibling(const fs::path& path, const char* suffix) {
  return fs::path(path.string() + suffix);
}

}  // namespace

fs::path StubProgramFile() {
  return QRM910_STUB_PROGRAM;
}

StubProgram::StubProgram(fs::path path, Hold hold) : path_(std::move(path)) {
  fs::create_directories(path_.parent_path());
  fs::copy_file(StubProgramFile(), path_, fs::copy_options::overwrite_existing);
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add);
  fs::remove(Sibling(path_, ".args"));
  fs::remove(Sibling(path_, ".hold"));
  if (hold == Hold::kUntilReleased) {
    if (::mkfifo(Sibling(path_, ".hold").c_str(), 0600) != 0)
      throw std::runtime_error("cannot make the stub's FIFO");
    released_ = false;
  }
}

StubProgram::~StubProgram() {
  // A stub that was started and is still held must not outlive the test.
  if (!released_ && Started())
    Release();
}

std::optional<std::vector<std::string>> StubProgram::Arguments() const {
  std::ifstream in(Sibling(path_, ".args"), std::ios::binary);
  if (!in)
    return std::nullopt;
  std::vector<std::string> arguments;
  for (std::string line; std::getline(in, line);)
    arguments.push_back(line);
  return arguments;
}

void StubProgram::Release() {
  if (released_)
    return;
  released_ = true;
  // Opening the writing end waits for the stub's reading end; closing it
  // ends the stub's wait.
  const int fd = ::open(Sibling(path_, ".hold").c_str(), O_WRONLY | O_CLOEXEC);
  if (fd >= 0)
    ::close(fd);
}

}  // namespace launcher::testing
