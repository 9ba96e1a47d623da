#include "portwire/serial/serial_line.h"

#include <chrono>
#include <optional>
#include <thread>

#include "portwire/serial/serial_block.h"

namespace portwire::serial {
namespace {

constexpr int kBaudRates[] = {2400, 4800, 9600, 19200, 38400};
constexpr int kOpenPauseMs = 1000;  // before DTR goes up
constexpr int kLineUpPauseMs = 100;
constexpr int kClosePauseMs = 100;
constexpr int kTurnAroundPauseMs = 100;  // half duplex, after the last byte
constexpr int kPlainEotPauseMs = 500;
constexpr std::size_t kTransferBlockBytes = 7;  // STX, sequence, two data characters, checksum, CR
constexpr std::size_t kEchoBlockBytes = 6;      // one data character is enough for an echo

char SequenceDigit(int sequence) {
  return static_cast<char>('0' + sequence);
}

}  // namespace

PortOpener ComPortOpener() {
  return [](int comPort, int baud, int& failure) -> std::unique_ptr<platform::SerialPort> {
    platform::PortOpenError error = platform::PortOpenError::kNone;
    auto port = platform::TermiosSerialPort::Open(platform::ComDevicePath(comPort), baud, error);
    if (!port)
      failure = error == platform::PortOpenError::kSetup ? kPortSetupFailed : kPortOpenFailed;
    return port;
  };
}

void SerialLine::Pause(int fixedMs) const {
  std::this_thread::sleep_for(layer_.timing().Fixed(fixedMs));
}

void SerialLine::Idle() const {
  // Nothing to do yet: let the port wake us when bytes come, at most 1 ms on.
  if (auto* port = layer_.port())
    port->WaitForInput(std::chrono::milliseconds(1));
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void SerialLine::SetRts(bool raised) {
  if (auto* port = layer_.port())
    port->SetRts(raised);
  layer_.SetRtsState(raised);
}

SerialLine::Opened SerialLine::Open(const PwOpenRsParams& params, const PortOpener& opener) {
  layer_.cancel().Clear();
  if (params.baudIndex < 0 || params.baudIndex > 4)
    return {kBadBaud, false};
  int failure = kPortOpenFailed;
  std::shared_ptr<platform::SerialPort> port =
      opener(params.comPort, kBaudRates[params.baudIndex], failure);
  if (!port)
    return {failure, false};
  halfDuplex_ = params.duplexMode == 0;
  layer_.AttachPort(port, params.duplexMode == 2);

  layer_.StartCountdown(Countdown::kWait, kLineUpTicks);
  // A cancel during the pause ends the open before DTR goes up.
  const bool paused = layer_.cancel().SleepUnlessSet(layer_.timing().Fixed(kOpenPauseMs));
  if (paused)
    port->SetDtr(true);
  bool up = false;
  while (paused && !layer_.Expired(Countdown::kWait)) {
    if (layer_.DsrOn()) {
      up = true;
      break;
    }
    if (Cancelled())
      break;
    Idle();
  }
  if (!up) {
    port->SetDtr(false);
    layer_.SetLineState(kLineDown);
    return {Cancelled() ? kCancelled : kNoAnswer, true};
  }
  // The open has just seen DSR on: the watchdog is armed from now, so a DSR
  // that drops before the timer's next tick is not missed.
  layer_.StartCountdown(Countdown::kDsr, 1);
  layer_.StartCountdown(Countdown::kCarrier, kLineUpTicks);
  if (!halfDuplex_)
    SetRts(true);
  layer_.SetLineState(kOk);
  Pause(kLineUpPauseMs);
  return {kOk, true};
}

void SerialLine::Close() {
  if (auto* port = layer_.port()) {
    Pause(kClosePauseMs);
    SetRts(false);
    port->SetDtr(false);
  }
  layer_.SetRtsState(false);
  layer_.SetLineState(kLineDown);
  layer_.DetachPort();
}

int SerialLine::SendBytes(std::string_view bytes) {
  auto* port = layer_.port();
  if (!port)
    return kLineDown;
  if (halfDuplex_) {
    // The register may still be sending: wait for its carrier to drop.
    layer_.StartCountdown(Countdown::kWait, kCarrierDropTicks);
    while (layer_.CdOn()) {
      if (const int state = layer_.LineState())
        return state;
      if (layer_.Expired(Countdown::kWait))
        return kCdBusy;
      if (Cancelled())
        return kCancelled;
      Idle();
    }
    SetRts(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  using Clock = std::chrono::steady_clock;
  const auto tick = layer_.timing().Fixed(kTickMs);
  for (const char byte : bytes) {
    std::optional<Clock::time_point> stalledUntil;
    while (true) {
      if (const int state = layer_.LineState())
        return state;
      const bool dsr = layer_.DsrOn();
      if (dsr && (halfDuplex_ || layer_.CdOn())) {
        stalledUntil.reset();
        if (layer_.CtsOn()) {
          layer_.StartCountdown(Countdown::kWait, kCtsTicks);
          const auto written = port->WriteByte(static_cast<std::uint8_t>(byte));
          if (written == platform::PortWrite::kNotYet)
            continue;
          if (written == platform::PortWrite::kFailed) {
            // The port is gone or broken: the line is down, not some system error.
            layer_.SetLineState(kLineDown);
            return kLineDown;
          }
          if (Cancelled())
            return kCancelled;
          break;
        }
        if (layer_.Expired(Countdown::kWait)) {
          if (halfDuplex_)
            SetRts(false);
          return kCtsOff;
        }
      } else {
        // Full duplex sends nothing while the carrier is off; the wait is
        // bounded by the response time-out rather than left open.
        const auto now = Clock::now();
        if (!stalledUntil)
          stalledUntil = now + tick * layer_.TicksFor(carrierWaitMs_);
        else if (now >= *stalledUntil)
          return kNoAnswer;
      }
      if (Cancelled())
        return kCancelled;
      Idle();
    }
  }
  if (halfDuplex_) {
    Pause(kTurnAroundPauseMs);
    SetRts(false);
  }
  return kOk;
}

int SerialLine::SendEot() {
  return SendBytes(std::string_view(&kEot, 1));
}

int SerialLine::EndWithEot(int status) {
  SendEot();
  return status;
}

int SerialLine::Stopped(const Unit& unit) {
  // A cancel tells the register with EOT that the PC has given up; a line
  // that went down carries nothing more.
  return unit.status == kCancelled ? EndWithEot(kCancelled) : unit.status;
}

int SerialLine::Request(std::string_view request, int timeoutMs, int resends, Repeat repeat,
                        const Answer& answer) {
  if (const int status = SendBytes(request))
    return status;
  StartWait(timeoutMs);
  while (true) {
    const Unit unit = ReceiveUnit();
    if (unit.kind == UnitKind::kStopped)
      return Stopped(unit);
    const bool again =
        unit.kind == UnitKind::kTimeout || (repeat.onNak && unit.kind == UnitKind::kNak);
    if (!again) {
      if (const auto status = answer(unit.kind))
        return *status;
      continue;
    }
    if (resends-- <= 0)
      return EndWithEot(kNoAnswer);
    if (repeat.unlessCancelled && Cancelled())
      return EndWithEot(kCancelled);
    if (const int status = SendBytes(request))
      return status;
    StartWait(timeoutMs);
  }
}

SerialLine::Unit SerialLine::ReceiveUnit() {
  unit_.clear();
  stxSeen_ = false;
  bad_ = false;
  auto* port = layer_.port();
  while (!layer_.Expired(Countdown::kWait)) {
    if (const int state = layer_.LineState())
      return {UnitKind::kStopped, state};
    if (!port)
      return {UnitKind::kStopped, kLineDown};
    if (!layer_.DsrOn()) {
      if (Cancelled())
        return {UnitKind::kStopped, kCancelled};
      Idle();
      continue;
    }
    std::uint8_t byte = 0;
    const auto read = port->ReadByte(byte);
    if (read == platform::PortRead::kNone) {
      // A silent register must not keep a cancel waiting for the time-out.
      if (Cancelled())
        return {UnitKind::kStopped, kCancelled};
      Idle();
      continue;
    }
    if (read == platform::PortRead::kFailed) {
      byte = 0;
      bad_ = true;
      Idle();  // a failing port must not make the wait spin
    }
    if (unit_.size() < kMaxUnitBytes)
      unit_ += static_cast<char>(byte);
    else
      bad_ = true;
    switch (static_cast<char>(byte)) {
      case kStx:
        unit_.assign(1, kStx);
        stxSeen_ = true;
        bad_ = false;
        break;
      case kEot:
        return {UnitKind::kEot};
      case kEnq:
        return {UnitKind::kEnq};
      case kAck:
        return {UnitKind::kAck};
      case kCr:
        return {UnitKind::kBlock};
      case kNak:
        return {UnitKind::kNak};
      default:
        if (Cancelled())
          return {UnitKind::kStopped, kCancelled};
        break;
    }
  }
  return {UnitKind::kTimeout};
}

int SerialLine::SendBlock(std::string_view data, int timeoutMs, int resends) {
  // The callers keep to a block's size; anything longer is refused, never cut.
  if (data.substr(0, data.find(kCr)).size() > kMaxBlockData)
    return PW_ERR_STATE;
  const std::string block = BuildBlock(transmitSequence_, data);
  if (Cancelled())
    return EndWithEot(kCancelled);
  while (true) {
    if (const int status = SendBytes(block))
      return status;
    StartWait(timeoutMs);
    Unit unit;
    do {
      unit = ReceiveUnit();
    } while (unit.kind == UnitKind::kBlock || unit.kind == UnitKind::kEnq);
    switch (unit.kind) {
      case UnitKind::kEot:
        return kEotReceived;
      case UnitKind::kAck:
        transmitSequence_ = (transmitSequence_ + 1) % 10;
        return kOk;
      case UnitKind::kStopped:
        return Stopped(unit);
      default:  // NAK or silence: send it again
        break;
    }
    if (resends-- <= 0)
      return EndWithEot(kNoAnswer);
    if (Cancelled())
      return EndWithEot(kCancelled);
  }
}

int SerialLine::LinkStart(std::string_view start, int timeoutMs, int resends) {
  return Request(start, timeoutMs, resends, {}, [this](UnitKind kind) -> std::optional<int> {
    if (kind != UnitKind::kAck)
      return std::nullopt;  // anything else: the same wait goes on
    transmitSequence_ = 0;
    return kOk;
  });
}

int SerialLine::Poll(std::string_view terminalId, int timeoutMs, int resends) {
  return LinkStart(PollSequence(terminalId), timeoutMs, resends);
}

int SerialLine::EnqStart(int timeoutMs, int resends) {
  return LinkStart(std::string_view(&kEnq, 1), timeoutMs, resends);
}

int SerialLine::Invite(int timeoutMs, int resends) {
  const auto answer = [this](UnitKind kind) -> std::optional<int> {
    switch (kind) {
      case UnitKind::kEot:
        return kEotReceived;
      case UnitKind::kEnq:
        firstBlock_ = true;
        receiveSequence_ = 0;
        dataStarted_ = false;
        return kOk;
      default:  // a block, ACK or NAK: not the register's request
        return std::nullopt;
    }
  };
  return Request(std::string_view(&kEot, 1), timeoutMs, resends, {}, answer);
}

int SerialLine::ReceiveBlock(std::string& data, int timeoutMs) {
  char answer = kAck;
  while (true) {
    if (Cancelled())
      return EndWithEot(kCancelled);
    if (const int status = SendBytes(std::string_view(&answer, 1)))
      return status;
    StartWait(timeoutMs);
    bool answerAgain = false;
    while (!answerAgain) {
      const Unit unit = ReceiveUnit();
      switch (unit.kind) {
        case UnitKind::kAck:
        case UnitKind::kNak:
          break;
        case UnitKind::kEnq:
          // Before any block the register repeats its request: answer it again.
          answerAgain = !dataStarted_;
          break;
        case UnitKind::kEot:
          return kEotReceived;
        case UnitKind::kTimeout:
          return kNoAnswer;
        case UnitKind::kStopped:
          return Stopped(unit);
        case UnitKind::kBlock: {
          dataStarted_ = true;
          answerAgain = true;
          const auto block =
              stxSeen_ && !bad_ ? CheckBlock(unit_, kTransferBlockBytes) : std::nullopt;
          if (block && !firstBlock_ && block->sequence == SequenceDigit(receiveSequence_)) {
            answer = kAck;  // the register did not see our ACK: the block is stored already
            break;
          }
          const int expected = firstBlock_ ? receiveSequence_ : (receiveSequence_ + 1) % 10;
          if (block && block->sequence == SequenceDigit(expected)) {
            firstBlock_ = false;
            receiveSequence_ = expected;
            data.assign(block->data);
            return kOk;
          }
          answer = kNak;
          break;
        }
      }
    }
  }
}

int SerialLine::PlainEot() {
  // After a cancel the EOT goes at once: the pauses only space it for a
  // register that is still listening.
  const auto pause = layer_.timing().Fixed(kPlainEotPauseMs);
  layer_.cancel().SleepUnlessSet(pause);
  const int status = SendEot();
  layer_.cancel().SleepUnlessSet(pause);
  return status;
}

int SerialLine::EotWithAnswer(int timeoutMs, int resends) {
  if (Cancelled())
    return EndWithEot(kCancelled);
  const auto answer = [](UnitKind kind) -> std::optional<int> {
    switch (kind) {
      case UnitKind::kAck:
        return kOk;
      case UnitKind::kEot:
        return kEotReceived;
      default:  // a block or ENQ: the same wait goes on
        return std::nullopt;
    }
  };
  return Request(std::string_view(&kEot, 1), timeoutMs, resends,
                 {.onNak = true, .unlessCancelled = true}, answer);
}

int SerialLine::Echo(std::string_view request, int timeoutMs, std::string& answer) {
  if (request.substr(0, request.find(kCr)).size() > kMaxBlockData)
    return PW_ERR_STATE;
  const std::string block = BuildBlock(transmitSequence_, request);
  if (Cancelled())
    return EndWithEot(kCancelled);
  if (const int status = SendBytes(block))
    return status;
  StartWait(timeoutMs);
  while (true) {
    const Unit unit = ReceiveUnit();
    switch (unit.kind) {
      case UnitKind::kAck:
      case UnitKind::kNak:
        break;
      case UnitKind::kEnq:
        if (!dataStarted_)
          return kNoAnswer;
        break;
      case UnitKind::kEot:
        return kEotReceived;
      case UnitKind::kTimeout:
        return EndWithEot(kNoAnswer);
      case UnitKind::kStopped:
        return Stopped(unit);
      case UnitKind::kBlock: {
        dataStarted_ = true;
        const auto received = stxSeen_ && !bad_ ? CheckBlock(unit_, kEchoBlockBytes) : std::nullopt;
        if (!received)
          return kNoAnswer;
        SendEot();
        answer.assign(received->data);
        return kOk;
      }
    }
  }
}

void SerialLine::SignalWrite(int lines) {
  if (auto* port = layer_.port())
    port->SetDtr((lines & 1) != 0);
  SetRts((lines & 2) != 0);
}

}  // namespace portwire::serial
