#pragma once
// The wait for the communicator on Qt: the event loop keeps the windows
// painted between short pauses, while every input of the user (mouse buttons,
// keys, the wheel, a window's close box) is dropped, so that no second run
// starts and no window is left until the process has ended. When the
// application quits meanwhile, the process is ended too (SIGTERM) and waited for.

#include "tool_common/process_wait.h"

namespace tool {

class QtProcessWaiter final : public ProcessWaiter {
 public:
  void WaitUntilEnded(platform::ChildProcess& process) override;
};

// Whether such a wait is under way. A message box opened meanwhile would get
// none of the user's input, and the wait could not return before it closed:
// what the event loop has to tell waits until this is false.
bool ProcessWaitUnderWay();

}  // namespace tool
