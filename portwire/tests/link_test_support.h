#pragma once
// A library session against a fake register, for the link tests and the
// benchmark: the library's fixed times shortened, the USB node folder a
// temporary folder, COM1 the fake's pseudo-terminal, and job records that
// keep their texts alive.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_dir.h"
#include "portwire/portwire.h"
#include "portwire/tests/fake/fake_register.h"
#include "portwire/tests/fake/wire.h"
#include "portwire/tests/link_job.h"

namespace portwire_testing {

using fake_register::FakeRegister;
using fake_register::Transport;

inline constexpr char kPcAddress[] = "192.168.000.010";  // id byte 10
inline constexpr char kUsbDeviceName[] = "qrm910usb0";
inline constexpr char kTerminalId[] = "000001";

class LinkSession {
 public:
  explicit LinkSession(Transport transport, const char* timeScale = "0.02");
  ~LinkSession();

  // Starts a fake register playing the script.
  FakeRegister& Serve(std::string_view script, fake_register::Options options = {});
  // Opens the library's link to the fake register (serial: COM1 in full
  // duplex at 38400 baud, terminal kTerminalId).
  int32_t Open();
  // Closes the link and returns what the fake register found amiss.
  std::string Finish();

  // The opening step of a job that starts the link ("" on TCP).
  std::string Opening() const { return transport_ == Transport::kTcp ? "" : "open\n"; }
  Transport transport() const { return transport_; }
  const testing_support::TempDir& dir() const { return dir_; }
  FakeRegister& fake() { return *fake_; }

 private:
  Transport transport_;
  testing_support::TempDir dir_;
  testing_support::ScopedEnv scale_;
  testing_support::ScopedEnv usbDir_;
  std::optional<testing_support::ScopedEnv> comPort_;
  std::unique_ptr<FakeRegister> fake_;
};

using fake_register::SerialBlockHex;

// A link's name in the names of parameterised tests: "Tcp", "Usb", "Serial".
std::string TransportName(Transport transport);

// The upper-case hex text of bytes.
std::string Hex(std::string_view bytes);
std::string Hex(const fake_register::Bytes& bytes);
// count records of recordSize bytes with varying content.
std::string Records(std::size_t count, std::size_t recordSize, int seed = 0);

}  // namespace portwire_testing
