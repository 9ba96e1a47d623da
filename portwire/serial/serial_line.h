#pragma once
// The serial link's byte, unit and block level on the caller's thread:
// bringing the line up and down, sending bytes under the modem-line rules,
// receiving units, and the exchanges a job is built from (send block, poll,
// ENQ start, invite, receive block, the two EOT endings, the echo). Every
// operation returns a SerialStatus, a line state among them.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/serial_port.h"
#include "portwire/portwire.h"
#include "portwire/serial/serial_layer.h"

namespace portwire::serial {

// Opens COM port comPort at baud; null with failure set to kPortOpenFailed
// or kPortSetupFailed when it cannot.
using PortOpener =
    std::function<std::unique_ptr<platform::SerialPort>(int comPort, int baud, int& failure)>;

// The COM ports of the machine (platform::TermiosSerialPort).
PortOpener ComPortOpener();

class SerialLine {
 public:
  explicit SerialLine(SerialLayer& layer) : layer_(layer) {}
  SerialLine(const SerialLine&) = delete;
  SerialLine& operator=(const SerialLine&) = delete;

  struct Opened {
    int status = kOk;
    bool portOpened = false;  // a failed open must close the port again
  };
  // Opens the port and waits for DSR, raising DTR after a pause; full duplex
  // raises RTS as well. Duplex 0 is half duplex, 2 full duplex with the modem
  // lines ignored.
  Opened Open(const PwOpenRsParams& params, const PortOpener& opener);
  // Drops RTS and DTR and closes the port.
  void Close();

  // How long a full-duplex send may wait for the carrier before a byte.
  void SetCarrierWait(int milliseconds) { carrierWaitMs_ = milliseconds; }

  // One block of data (at most kMaxBlockData characters, cut at its first CR)
  // with the transmit sequence, resent on NAK or silence.
  int SendBlock(std::string_view data, int timeoutMs, int resends);
  // The link starts: the PollSequence, or a single ENQ; answered by ACK.
  int Poll(std::string_view terminalId, int timeoutMs, int resends);
  int EnqStart(int timeoutMs, int resends);
  // The PC's turn to receive: EOT, answered by the register's ENQ.
  int Invite(int timeoutMs, int resends);
  // Acknowledges what came before (or asks it again) and receives the next
  // block of the register into data.
  int ReceiveBlock(std::string& data, int timeoutMs);
  // 500 ms pause, EOT, 500 ms pause.
  int PlainEot();
  // EOT, answered by ACK.
  int EotWithAnswer(int timeoutMs, int resends);
  // One request block and the register's answer block; the transmit
  // sequence does not advance.
  int Echo(std::string_view request, int timeoutMs, std::string& answer);
  // Bit 0 raises or drops DTR, bit 1 RTS.
  void SignalWrite(int lines);

 private:
  enum class UnitKind { kBlock, kEot, kEnq, kAck, kNak, kTimeout, kStopped };
  struct Unit {
    UnitKind kind;
    int status = kOk;  // kStopped: the line state or kCancelled
  };

  bool Cancelled() const { return layer_.cancel().IsSet(); }
  void Pause(int fixedMs) const;
  void Idle() const;
  void StartWait(int milliseconds) {
    layer_.StartCountdown(Countdown::kWait, layer_.TicksFor(milliseconds));
  }
  void SetRts(bool raised);

  int SendBytes(std::string_view bytes);
  int SendEot();
  // EOT, then status: how an exchange ends that is cancelled or unanswered.
  int EndWithEot(int status);
  int LinkStart(std::string_view start, int timeoutMs, int resends);

  // What sends a request again besides silence.
  struct Repeat {
    bool onNak = false;            // a NAK
    bool unlessCancelled = false;  // not when a cancel request is set: EOT and kCancelled
  };
  // The status a unit of the register gives a request, or none to wait on.
  using Answer = std::function<std::optional<int>(UnitKind)>;
  // Sends request and waits for the unit that answers it, sending it again
  // on silence at most resends times (then EOT and kNoAnswer). A stopped
  // line ends the wait with its state.
  int Request(std::string_view request, int timeoutMs, int resends, Repeat repeat,
              const Answer& answer);
  // Waits for the next unit of the register while the wait countdown runs;
  // a cancel ends the wait at once.
  Unit ReceiveUnit();
  // The status of a wait that a cancel or the line's state stopped.
  int Stopped(const Unit& unit);

  SerialLayer& layer_;
  bool halfDuplex_ = false;
  int carrierWaitMs_ = 0;
  int transmitSequence_ = 0;
  int receiveSequence_ = 0;
  bool firstBlock_ = false;   // the first block of a receive is awaited
  bool dataStarted_ = false;  // a block came since the register's request
  std::string unit_;          // the unit being received
  bool stxSeen_ = false;
  bool bad_ = false;
};

}  // namespace portwire::serial
