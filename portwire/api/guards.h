#pragma once
// The library's ten guards, and Guarded, a value kept under one of them. The
// guarded values live in this process alone, so plain in-process mutexes serve: no
// other process can see what they guard. Each is held for one read or one
// write, never two at once.

#include <atomic>
#include <mutex>

namespace portwire {

struct LibraryGuards {
  std::mutex PorvntManageMutex;  // the cancel request
  // A countdown's ticks and its expiry flag change together (the timer
  // counting to 0 and the caller restarting must not interleave), so each
  // timer guard holds both and the three expiry guards stay unused.
  std::mutex PorvntTimerMutex1;  // serial countdown 1 (DSR watchdog) and its expiry
  std::mutex PorvntTimerMutex2;  // serial countdown 2 (CD watchdog) and its expiry
  std::mutex PorvntTimerMutex3;  // serial countdown 3 (the current wait) and its expiry
  std::mutex PorvntLinSttMutex;  // serial line state
  std::mutex PorvntTmOutMutex1;  // guards nothing the library reads
  std::mutex PorvntTmOutMutex2;  // guards nothing the library reads
  std::mutex PorvntTmOutMutex3;  // guards nothing the library reads
  std::mutex PorvntRtsSttMutex;  // the RTS state flag
  std::mutex PorvntReturnMutex;  // guards nothing the library reads
};

// A value read and written under its own mutex.
template <typename T>
class Guarded {
 public:
  Guarded(std::mutex& mutex, T initial) : mutex_(mutex), value_(initial) {}
  T Get() const {
    std::lock_guard lock(mutex_);
    return value_;
  }
  void Set(T value) {
    std::lock_guard lock(mutex_);
    value_ = value;
  }
  // One read and write as a single access: fn(value&) under the mutex.
  template <typename Fn>
  auto Update(Fn fn) {
    std::lock_guard lock(mutex_);
    return fn(value_);
  }

 private:
  std::mutex& mutex_;
  T value_;
};

}  // namespace portwire
