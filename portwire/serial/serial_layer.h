#pragma once
// What the serial link shares between the caller's thread and its timer
// thread while the serial layer is started: the port, the line state, the
// RTS state and three countdowns in ticks of 100 ms. The timer thread reads
// the modem lines every tick: it takes the line down when DSR goes off, or
// when the carrier stays off for 30 s while the PC is not sending, and it
// counts the countdowns down.

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/serial_port.h"
#include "portwire/api/cancel_request.h"
#include "portwire/api/timing.h"

namespace portwire::serial {

// The serial layer's own results. They never leave the library: the link
// maps them to result codes.
enum SerialStatus : int {
  kOk = 0,
  kEotReceived = 1,
  kNoAnswer = 2,  // no answer after the resends, or a receive wait expired
  kLineDown = 256,
  kDsrLost = 512,
  kCdLost = 768,
  kCdBusy = 1024,  // half duplex: the carrier did not drop before a send
  kCtsOff = 1280,
  kCancelled = 4096,
  // The open's own failures; each becomes PW_ERR_NO_LINK.
  kBadBaud = 70,
  kPortOpenFailed = 71,
  kPortSetupFailed = 72,
};

inline constexpr int kTickMs = 100;
inline constexpr int kLineUpTicks = 300;      // DSR at open; the carrier's absence
inline constexpr int kCarrierDropTicks = 50;  // half duplex, before a send
inline constexpr int kCtsTicks = 70;          // CTS before each byte

enum class Countdown { kDsr = 0, kCarrier = 1, kWait = 2 };

class SerialLayer {
 public:
  SerialLayer(LibraryGuards& guards, CancelRequest& cancel);
  ~SerialLayer();
  SerialLayer(const SerialLayer&) = delete;
  SerialLayer& operator=(const SerialLayer&) = delete;

  // Starts the timer thread afresh, stopping one left from before: the cancel
  // request cleared, the countdowns at 0, the line down, the RTS state clear.
  // False when the thread cannot be started.
  bool Start(const Timing& timing);
  // Ends the timer thread and waits for it.
  void Stop();

  // The port the line works on; the timer thread looks at it only while one
  // is attached. With ignoreLines every modem line test answers "on".
  void AttachPort(std::shared_ptr<platform::SerialPort> port, bool ignoreLines);
  void DetachPort();
  // The attached port, for the caller's thread.
  platform::SerialPort* port() const { return port_.get(); }

  int LineState() const { return lineState_.Get(); }
  void SetLineState(int state) { lineState_.Set(state); }
  bool RtsState() const { return rtsState_.Get(); }
  void SetRtsState(bool raised) { rtsState_.Set(raised); }

  // Starting a countdown clears its expiry; it runs until the timer has
  // counted it to 0.
  void StartCountdown(Countdown which, int ticks);
  bool Expired(Countdown which) const;
  // A caller's time in ticks, rounded up (at least one, so that every wait ends).
  int TicksFor(int milliseconds) const;

  bool DsrOn() const;
  bool CdOn() const;
  bool CtsOn() const;
  bool RtsOn() const { return ignoreLines_ || RtsState(); }

  const Timing& timing() const { return timing_; }
  CancelRequest& cancel() { return cancel_; }

 private:
  struct CountdownValue {
    int ticks = 0;
    bool expired = false;
  };

  Guarded<CountdownValue>& countdown(Countdown which) {
    return countdowns_[static_cast<int>(which)];
  }
  const Guarded<CountdownValue>& countdown(Countdown which) const {
    return countdowns_[static_cast<int>(which)];
  }
  std::shared_ptr<platform::SerialPort> sharedPort() const;
  platform::ModemLines Lines() const;
  void Run(std::chrono::milliseconds tick);
  void Tick();
  // Counts down one tick; true when it reached 0 now.
  bool CountDown(Countdown which);

  CancelRequest& cancel_;
  Timing timing_;
  Guarded<int> lineState_;
  Guarded<bool> rtsState_;
  // Each countdown's ticks and expiry change together, under its timer guard.
  Guarded<CountdownValue> countdowns_[3];

  // The port slot: written by the caller's thread only, read by the timer
  // thread under the mutex.
  mutable std::mutex portMutex_;
  std::shared_ptr<platform::SerialPort> port_;
  std::atomic<bool> ignoreLines_{false};

  std::atomic<bool> running_{false};
  std::thread thread_;
};

}  // namespace portwire::serial
