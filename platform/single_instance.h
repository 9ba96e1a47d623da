#pragma once
// A program's named mutex (CreateInstanceMutex, IsWindowsNt), and the guard
// against a second copy of a program that holds it for the life of the
// process.

#include <memory>
#include <string>
#include <string_view>

#include "platform/named_mutex.h"

namespace platform {

// The name CreateInstanceMutex gives a program's mutex: "Global\" + base name.
// Several users may share the machine (IsWindowsNt always holds): the prefix
// makes the mutex one for every user, so that a second copy is refused
// whoever starts it.
std::string InstanceMutexName(std::string_view baseName);

class SingleInstance {
 public:
  // Takes the named mutex for this process. Null when another process (or
  // another guard of this one) holds it, or when it cannot be made: a
  // second copy must end.
  static std::unique_ptr<SingleInstance> Claim(std::string_view mutexName);

  explicit SingleInstance(std::unique_ptr<NamedMutex> held) : held_(std::move(held)) {}
  ~SingleInstance() { held_->unlock(); }
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

 private:
  std::unique_ptr<NamedMutex> held_;
};

}  // namespace platform
