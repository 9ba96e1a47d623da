#include "portwire/api/cancel_request.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace portwire {

CancelRequest::CancelRequest(std::mutex& mutex)
    : value_(mutex, 0), wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

void CancelRequest::Set() {
  // The value and the descriptor change under one lock, so that the
  // descriptor is never readable while the value is clear.
  value_.Update([this](int& value) {
    value = kSet;
    if (wake_) {
      const std::uint64_t one = 1;
      [[maybe_unused]] const auto wrote = ::write(wake_.get(), &one, sizeof one);
    }
  });
}

void CancelRequest::Clear() {
  value_.Update([this](int& value) {
    value = 0;
    if (wake_) {
      std::uint64_t count = 0;
      [[maybe_unused]] const auto got = ::read(wake_.get(), &count, sizeof count);
    }
  });
}

bool CancelRequest::SleepUnlessSet(std::chrono::milliseconds time) const {
  using Clock = std::chrono::steady_clock;
  // Slices keep the request seen even without the descriptor.
  constexpr std::chrono::milliseconds kSlice(100);
  const auto deadline = Clock::now() + time;
  while (!IsSet()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0)
      return true;
    pollfd entry{wake_.get(), POLLIN, 0};
    ::poll(&entry, 1, static_cast<int>(std::min(left, kSlice).count()));
  }
  return false;
}

}  // namespace portwire
