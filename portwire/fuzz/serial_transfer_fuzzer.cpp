// libFuzzer target: a whole transfer on the serial link through the library's
// COM port on a pseudo-terminal, whose other side sends the fuzzer's bytes
// once the PC has spoken. Input: the job's choice byte (FuzzJob), a flag byte
// (bit 0: make each block's checksum right; bit 1: full duplex with the modem
// lines ignored, else full duplex), then the bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "portwire/fuzz/transfer_run.h"
#include "portwire/portwire.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using portwire_fuzz::LoopbackPeer;
  portwire_fuzz::FuzzFolder();
  static LoopbackPeer peer(LoopbackPeer::Kind::kSerial);
  static const bool comPortSet = ::setenv("QRM910_COM1", peer.device().c_str(), 1) == 0;
  (void)comPortSet;
  if (size < 2)
    return 0;
  portwire_fuzz::Bytes bytes(data + 2, data + size);
  if (data[1] & 1)
    portwire_fuzz::FixSerialChecksums(bytes);
  const int32_t duplex = (data[1] & 2) ? 2 : 1;
  portwire_fuzz::RunTransfer(peer, {std::move(bytes)}, data[0], [duplex] {
    const PwOpenRsParams params{"000001", 1, 4, duplex};
    return Pw_Open_RS(&params);
  });
  return 0;
}
