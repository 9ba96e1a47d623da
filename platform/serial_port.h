#pragma once
// A COM port on a POSIX terminal device: 7 data bits, odd parity, one stop
// bit, raw, polled (a read returns at once with what has arrived), and the
// modem lines read and driven through their ioctls. The register link talks
// to the SerialPort interface so that tests can put a scripted port in its
// place.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/unique_fd.h"

namespace platform {

struct ModemLines {
  bool dsr = false;
  bool cd = false;
  bool cts = false;
};

enum class PortRead { kByte, kNone, kFailed };
enum class PortWrite { kWritten, kNotYet, kFailed };  // kNotYet: try the same byte again

class SerialPort {
 public:
  virtual ~SerialPort() = default;

  // One byte that has arrived, without waiting.
  virtual PortRead ReadByte(std::uint8_t& byte) = 0;
  // Waits at most timeout for input; returns early when some arrives.
  virtual void WaitForInput(std::chrono::milliseconds timeout) = 0;
  // Writes one byte; kNotYet when the port took nothing this time.
  virtual PortWrite WriteByte(std::uint8_t byte) = 0;
  virtual ModemLines Lines() = 0;
  virtual void SetDtr(bool on) = 0;
  virtual void SetRts(bool on) = 0;
};

// The device of port COMn: the one QRM910_COM<n> names, else /dev/ttyS<n-1>.
// Empty for a number below 1.
std::string ComDevicePath(int portNumber);

enum class PortOpenError { kNone, kOpen, kSetup };

class TermiosSerialPort final : public SerialPort {
 public:
  // Opens an existing terminal device for reading and writing, exclusively,
  // at baud (2400, 4800, 9600, 19200 or 38400), with pending data discarded.
  // kOpen when the device cannot be opened, kSetup when it is no terminal or
  // refuses the settings.
  static std::unique_ptr<TermiosSerialPort> Open(const std::string& device, int baud,
                                                 PortOpenError& error);

  PortRead ReadByte(std::uint8_t& byte) override;
  void WaitForInput(std::chrono::milliseconds timeout) override;
  PortWrite WriteByte(std::uint8_t byte) override;
  // A device without modem lines (a pseudo-terminal refuses the calls with
  // ENOTTY) reads as every line on; any other failure as every line off.
  ModemLines Lines() override;
  void SetDtr(bool on) override;
  void SetRts(bool on) override;

  explicit TermiosSerialPort(UniqueFd fd) : fd_(std::move(fd)) {}
  // Gives up the exclusive use, which a pseudo-terminal would otherwise keep
  // after the close, and closes.
  ~TermiosSerialPort() override;

 private:
  void SetLine(int line, bool on);

  UniqueFd fd_;
  std::uint8_t buffer_[256] = {};
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

}  // namespace platform
