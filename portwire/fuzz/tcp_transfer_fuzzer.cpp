// libFuzzer target: a whole transfer on the TCP link against a loopback
// register that sends the fuzzer's bytes as its stream of TCP packets. Input:
// the job's choice byte (FuzzJob), a flag byte (bit 0: make each packet's
// checksum right), the stream.

#include <cstddef>
#include <cstdint>

#include "portwire/fuzz/transfer_run.h"
#include "portwire/portwire.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using portwire_fuzz::LoopbackPeer;
  portwire_fuzz::FuzzFolder();
  static LoopbackPeer peer(LoopbackPeer::Kind::kTcp);
  if (size < 2)
    return 0;
  portwire_fuzz::Bytes stream(data + 2, data + size);
  if (data[1] & 1)
    portwire_fuzz::FixTcpChecksums(stream);
  portwire_fuzz::RunTransfer(peer, {std::move(stream)}, data[0], [] {
    const PwOpenNwkParams params{"127.0.0.1", "192.168.0.10", peer.port()};
    return Pw_Open_NWK(&params);
  });
  return 0;
}
