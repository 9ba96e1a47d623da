#pragma once
// The cancel request: 0, or 4096 while set. Set from another thread by
// Pw_Cancel; read at every cancel point of a link. Besides the value it keeps
// a descriptor that is readable exactly while the request is set, so that a
// link waiting on its device or socket wakes the moment the request comes
// instead of at the end of its wait.

#include <chrono>
#include <mutex>

#include "platform/unique_fd.h"
#include "portwire/api/guards.h"

namespace portwire {

class CancelRequest {
 public:
  static constexpr int kSet = 4096;
  explicit CancelRequest(std::mutex& mutex);
  CancelRequest(const CancelRequest&) = delete;
  CancelRequest& operator=(const CancelRequest&) = delete;

  bool IsSet() const { return value_.Get() != 0; }
  void Set();
  void Clear();
  // Readable while the request is set; poll() it beside the descriptor a
  // wait is for. -1 when none could be made (waits then see the request at
  // their next slice).
  int wakeFd() const { return wake_.get(); }
  // Sleeps for time, or less when the request is set meanwhile; false when
  // it is set.
  bool SleepUnlessSet(std::chrono::milliseconds time) const;

 private:
  Guarded<int> value_;
  platform::UniqueFd wake_;  // an eventfd
};

}  // namespace portwire
