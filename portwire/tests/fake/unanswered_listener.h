#pragma once
// A listener on loopback whose queue is full: a further connection gets no
// answer, so the PC's connect waits (the system retries for minutes). It
// stands for a register address that does not answer.

#include <cstdint>
#include <vector>

#include "platform/unique_fd.h"

namespace fake_register {

class UnansweredListener {
 public:
  UnansweredListener();
  std::uint16_t port() const { return port_; }
  // False when the system answered every connection tried.
  bool full() const { return full_; }

 private:
  platform::UniqueFd listener_;
  std::vector<platform::UniqueFd> clients_;  // the connections that fill the queue
  std::uint16_t port_ = 0;
  bool full_ = false;
};

}  // namespace fake_register
