// libFuzzer target: a whole transfer on the USB link against a loopback
// register (a SOCK_SEQPACKET socket at the device node) that answers each of
// the PC's frames with the fuzzer's next USB frame. Input: the job's choice
// byte (FuzzJob), a flag byte (bit 0: make each frame's length field match
// and pad the frame to 1024 bytes), then the frames, each led by its own
// two-byte length.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "portwire/fuzz/transfer_run.h"
#include "portwire/portwire.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using portwire_fuzz::LoopbackPeer;
  static LoopbackPeer peer = [] {
    const auto& dir = portwire_fuzz::FuzzFolder();
    ::setenv("QRM910_USB_DIR", dir.c_str(), 1);
    return LoopbackPeer(LoopbackPeer::Kind::kUsb, dir / "qrm910usb");
  }();
  if (size < 2)
    return 0;
  auto messages = portwire_fuzz::UsbMessages({data + 2, size - 2}, data[1] & 1);
  portwire_fuzz::RunTransfer(peer, std::move(messages), data[0], [] {
    const PwOpenUsbParams params{"qrm910usb"};
    return Pw_Open_USB(&params);
  });
  return 0;
}
