/*
 * A watcher thread waits on a condition variable until the scope's end sets done_ or the limit
 * passes, and in the second case prints what waited and ends the process.
 */
#include "platform/testing/scoped_deadline.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace testing_support {

ScopedDeadline::ScopedDeadline(std::string what, std::chrono::seconds limit)
    : watch_([this, what = std::move(what), limit] {
        std::unique_lock lock(mutex_);
        if (left_.wait_for(lock, limit, [this] { return done_; }))
          return;
        std::fprintf(stderr, "still waiting after %lld s: %s\n",
                     static_cast<long long>(limit.count()), what.c_str());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
      }) {}

ScopedDeadline::~ScopedDeadline() {
  {
    const std::lock_guard lock(mutex_);
    // Set under the lock, so the watcher cannot miss it between its check and its wait.
    done_ = true;
  }
  left_.notify_one();
  watch_.join();
}

}  // namespace testing_support
