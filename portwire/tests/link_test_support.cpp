/*
 * Runs one library session against a fake register over TCP, USB or serial, and provides helpers
 * for test names, hex text and record bytes. The constructor sets the environment overrides and
 * then starts the library. Serve starts the fake and, on serial, points COM1 at the fake's device.
 * Open calls the matching open function, and Finish closes the link before collecting the fake's
 * report.
 */
#include "portwire/tests/link_test_support.h"

namespace portwire_testing {

// usbDir_ reads dir_.path(), which works because dir_ is declared before it in the class and so is
// built first.
LinkSession::LinkSession(Transport transport, const char* timeScale)
    : transport_(transport),
      scale_("QRM910_PW_TIMEOUT_SCALE", timeScale),
      usbDir_("QRM910_USB_DIR", dir_.path().string()) {
  Pw_Initialize();
}

LinkSession::~LinkSession() {
  // The library ends while the fake still exists, and only then is the fake released.
  Pw_End();
  fake_.reset();
}

FakeRegister& LinkSession::Serve(std::string_view script, fake_register::Options options) {
  auto parsed = fake_register::ParseScript(script);
  switch (transport_) {
    case Transport::kTcp:
      // Port 0 leaves the choice of port to the fake, and Open reads it back through port().
      fake_ = FakeRegister::ServeTcp(std::move(parsed), 0, options);
      break;
    case Transport::kUsb:
      fake_ = FakeRegister::ServeUsb(std::move(parsed), dir_ / kUsbDeviceName, options);
      break;
    case Transport::kSerial:
      fake_ = FakeRegister::ServeSerial(std::move(parsed), options);
      // A second Serve drops the earlier COM1 override before binding COM1 to the new fake's
      // device.
      comPort_.reset();
      comPort_.emplace("QRM910_COM1", fake_->device());
      break;
  }
  return *fake_;
}

int32_t LinkSession::Open() {
  if (transport_ == Transport::kSerial) {
    const PwOpenRsParams params{kTerminalId, 1, 4, 1};
    return Pw_Open_RS(&params);
  }
  if (transport_ == Transport::kTcp) {
    // Without a served fake, port 1 is used.
    PwOpenNwkParams params{"127.0.0.1", kPcAddress, fake_ ? fake_->port() : 1};
    return Pw_Open_NWK(&params);
  }
  PwOpenUsbParams params{kUsbDeviceName};
  return Pw_Open_USB(&params);
}

std::string LinkSession::Finish() {
  Pw_Close();
  return fake_ ? fake_->Finish() : "";
}

std::string TransportName(Transport transport) {
  switch (transport) {
    case Transport::kTcp:
      return "Tcp";
    case Transport::kUsb:
      return "Usb";
    case Transport::kSerial:
      return "Serial";
  }
  return "";
}

std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // The high nibble comes first, so the byte 0x3C becomes "3C".
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

std::string Hex(const fake_register::Bytes& bytes) {
  // The same bytes are viewed as chars, and no copy is made.
  return Hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string Records(std::size_t count, std::size_t recordSize, int seed) {
  std::string bytes(count * recordSize, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<char>((i * 7 + i / recordSize * 13 + seed) & 0xFF);
  return bytes;
}

}  // namespace portwire_testing
