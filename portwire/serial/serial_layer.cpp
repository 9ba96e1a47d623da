/*
 * Runs the serial link's timer thread and the state it shares with the caller's thread. Start
 * resets that state and launches Run, which calls Tick once per scaled kTickMs. Tick watches DSR
 * and carrier while the line is kOk, and counts the wait countdown down. The caller attaches a
 * port, starts countdowns and polls Expired; each countdown lives under its own guard, and the
 * port slot under portMutex_.
 */
#include "portwire/serial/serial_layer.h"

namespace portwire::serial {

SerialLayer::SerialLayer(LibraryGuards& guards, CancelRequest& cancel)
    : cancel_(cancel),
      lineState_(guards.PorvntLinSttMutex, kLineDown),
      rtsState_(guards.PorvntRtsSttMutex, false),
      countdowns_{Guarded<CountdownValue>(guards.PorvntTimerMutex1, {}),
                  Guarded<CountdownValue>(guards.PorvntTimerMutex2, {}),
                  Guarded<CountdownValue>(guards.PorvntTimerMutex3, {})} {}

SerialLayer::~SerialLayer() {
  Stop();
}

bool SerialLayer::Start(const Timing& timing) {
  Stop();
  timing_ = timing;
  cancel_.Clear();
  for (auto& value : countdowns_)
    value.Set({});
  lineState_.Set(kLineDown);
  rtsState_.Set(false);
  running_ = true;
  try {
    // std::thread reports a failed start by throwing std::system_error, which becomes a false
    // result with running_ cleared.
    thread_ = std::thread(&SerialLayer::Run, this, timing_.Fixed(kTickMs));
  } catch (const std::system_error&) {
    running_ = false;
    return false;
  }
  return true;
}

void SerialLayer::Stop() {
  running_ = false;
  if (thread_.joinable())
    thread_.join();
}

void SerialLayer::AttachPort(std::shared_ptr<platform::SerialPort> port, bool ignoreLines) {
  ignoreLines_ = ignoreLines;
  std::lock_guard lock(portMutex_);
  port_ = std::move(port);
}

void SerialLayer::DetachPort() {
  std::shared_ptr<platform::SerialPort> closing;
  {
    std::lock_guard lock(portMutex_);
    // The last reference is dropped outside the lock, so a port that is slow to close never holds
    // up sharedPort in the timer thread.
    closing = std::move(port_);
  }
  ignoreLines_ = false;
  // The port closes here, or when the timer thread lets go of it.
}

std::shared_ptr<platform::SerialPort> SerialLayer::sharedPort() const {
  std::lock_guard lock(portMutex_);
  return port_;
}

void SerialLayer::StartCountdown(Countdown which, int ticks) {
  countdown(which).Set({ticks, false});
}

bool SerialLayer::Expired(Countdown which) const {
  return countdown(which).Get().expired;
}

int SerialLayer::TicksFor(int milliseconds) const {
  const long long tick = timing_.Fixed(kTickMs).count();
  // Ceiling division: with a 100 ms tick, 250 ms gives 3 ticks. Zero or negative gives 1, and
  // large values are capped at 1 << 30.
  const long long ticks = milliseconds <= 0 ? 0 : (milliseconds + tick - 1) / tick;
  return ticks < 1 ? 1 : static_cast<int>(std::min<long long>(ticks, 1 << 30));
}

platform::ModemLines SerialLayer::Lines() const {
  if (ignoreLines_)
    return {true, true, true};
  // The caller's thread holds the port for as long as it asks.
  return port_ ? port_->Lines() : platform::ModemLines{};
}

bool SerialLayer::DsrOn() const {
  return Lines().dsr;
}

bool SerialLayer::CdOn() const {
  return Lines().cd;
}

bool SerialLayer::CtsOn() const {
  return Lines().cts;
}

bool SerialLayer::CountDown(Countdown which) {
  return countdown(which).Update([](CountdownValue& value) {
    // A countdown at 0 is idle: it neither counts nor expires again, so one never started cannot
    // take the line down.
    if (value.ticks == 0)
      return false;
    if (--value.ticks == 0) {
      value.expired = true;
      return true;
    }
    return false;
  });
}

void SerialLayer::Run(std::chrono::milliseconds tick) {
  using Clock = std::chrono::steady_clock;
  auto next = Clock::now() + tick;
  while (running_) {
    const auto now = Clock::now();
    if (now >= next) {
      // Keep the cadence, but never make up for a long stall with a burst.
      next = now - next < tick ? next + tick : now + tick;
      Tick();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void SerialLayer::Tick() {
  const auto port = sharedPort();
  if (!port)
    return;
  const auto lines = [&] {
    return ignoreLines_ ? platform::ModemLines{true, true, true} : port->Lines();
  };
  if (LineState() == kOk) {
    if (lines().dsr) {
      // While DSR is on, the countdown is held at 1, so the first tick with DSR off reaches 0 and
      // takes the line down at once.
      countdown(Countdown::kDsr).Update([](CountdownValue& value) { value.ticks = 1; });
    } else if (CountDown(Countdown::kDsr)) {
      SetLineState(kDsrLost);
      port->SetDtr(false);
    }
  }
  if (LineState() == kOk) {
    if (lines().cd || RtsOn()) {
      countdown(Countdown::kCarrier).Update([](CountdownValue& value) {
        // Carrier or RTS refreshes 300 ticks (30 s at 100 ms per tick); only that long without
        // either sets kCdLost.
        value.ticks = kLineUpTicks;
      });
    } else if (CountDown(Countdown::kCarrier)) {
      SetLineState(kCdLost);
      port->SetDtr(false);
    }
  }
  // The wait countdown runs whatever the line state, but only while a port is attached, because
  // Tick returns early without one.
  CountDown(Countdown::kWait);
}

}  // namespace portwire::serial
