/*
 * Each scope records the old environment value or current folder in its constructor and puts it
 * back in its destructor.
 */
#include "platform/testing/scoped_env.h"

#include <cstdlib>

namespace testing_support {

ScopedEnv::ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
  // Copied before setenv or unsetenv can change the storage that getenv points at.
  if (const char* old = std::getenv(name_.c_str()))
    previous_ = old;
  if (value) {
    setenv(name_.c_str(), value->c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

ScopedEnv::~ScopedEnv() {
  if (previous_) {
    setenv(name_.c_str(), previous_->c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

ScopedCurrentFolder::ScopedCurrentFolder(const std::filesystem::path& folder)
    : previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(folder);
}

ScopedCurrentFolder::~ScopedCurrentFolder() {
  std::error_code ignored;
  // The error_code form keeps a failed change back from throwing out of the destructor.
  std::filesystem::current_path(previous_, ignored);
}

}  // namespace testing_support
