#pragma once
// The library's own fixed times (time-outs, pauses, wait slices). They stay as
// the register expects them; QRM910_PW_TIMEOUT_SCALE, read at Pw_Initialize,
// multiplies all of them at once so that tests run quickly. Times that a
// caller passes in its records are never scaled.

#include <chrono>

namespace portwire {

inline constexpr int kUsbIoTimeoutMs = 45000;
inline constexpr int kUsbDrainWaitMs = 100;
inline constexpr int kUsbDrainFrames = 5;
inline constexpr int kUsbWriteAfterCancelMs = 1000;  // the abort after a cancel
inline constexpr int kKeepOpenPauseMs = 200;         // TCP and USB
inline constexpr int kTcpSliceMs = 1000;
inline constexpr int kTcpProbeMs = 10;
inline constexpr int kTcpReceiveTimeoutMs = 80000;
inline constexpr int kTcpSendAttempts = 160;
inline constexpr int kTcpAttemptIntervalMs = 250;

class Timing {
 public:
  explicit Timing(double scale = 1.0) : scale_(scale > 0 ? scale : 1.0) {}
  // The scale from QRM910_PW_TIMEOUT_SCALE (a positive decimal number), else 1.
  static Timing FromEnvironment();

  // A fixed time of the library, scaled; never below 1 ms.
  std::chrono::milliseconds Fixed(int ms) const;
  double scale() const { return scale_; }

 private:
  double scale_;
};

}  // namespace portwire
