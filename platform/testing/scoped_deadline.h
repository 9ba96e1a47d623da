#pragma once
// A bound on a call under test that must never wait (a write at a named
// pipe's name, which would wait for a reader for ever): a test that would
// hang fails instead, and the test run goes on.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

// When the scope is not left within limit, the test program ends at once
// (exit code 1) with a message saying what waited.
class ScopedDeadline {
 public:
  explicit ScopedDeadline(std::string what, std::chrono::seconds limit = std::chrono::seconds(30));
  ~ScopedDeadline();
  ScopedDeadline(const ScopedDeadline&) = delete;
  ScopedDeadline& operator=(const ScopedDeadline&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable left_;
  bool done_ = false;
  std::thread watch_;
};

}  // namespace testing_support
