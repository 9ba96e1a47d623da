/*
 * Shared by the transfer fuzzers: FuzzFolder prepares the job folder and time scale once per
 * process, and RunTransfer drives one transfer through the library exports against a LoopbackPeer.
 * The Fix functions and UsbMessages rewrite the fuzzer's bytes so that checksums and length fields
 * pass.
 */
#include "portwire/fuzz/transfer_run.h"

#include <cstdlib>
#include <string_view>

#include "platform/hex.h"
#include "platform/testing/temp_dir.h"
#include "portwire/fuzz/fuzz_job.h"
#include "portwire/portwire.h"
#include "portwire/serial/serial_block.h"
#include "portwire/tcp/tcp_packet.h"
#include "portwire/usb/usb_frame.h"

namespace portwire_fuzz {

const std::filesystem::path& FuzzFolder() {
  static const testing_support::TempDir dir;
  static const bool prepared = [] {
    ::setenv("QRM910_PW_TIMEOUT_SCALE", "0.001", 1);
    WriteSendFiles(dir.path());
    return true;
  }();
  (void)prepared;
  return dir.path();
}

void RunTransfer(LoopbackPeer& peer, std::vector<Bytes> messages, std::uint8_t choice,
                 const std::function<int32_t()>& open) {
  portwire_testing::Job job = FuzzJob(choice, FuzzFolder());
  // The peer plays before the open so it is already listening when Pw_Open_* connects. Pw_Close
  // and Pw_End run even if the open failed, and peer.Stop comes last so its thread never outlives
  // the transfer.
  peer.Play(std::move(messages));
  Pw_Initialize();
  if (open() == PW_OK)
    job.Run();
  Pw_Close();
  Pw_End();
  peer.Stop();
}

void FixTcpChecksums(Bytes& stream) {
  std::size_t at = 0;
  while (at + 2 <= stream.size()) {
    const std::size_t length = stream[at] << 8 | stream[at + 1];
    const std::size_t end = at + 2 + length;
    // A packet is two big-endian length bytes, the data, then one checksum byte. For example, 00
    // 03 a b c x puts the checksum at index 5 and the next packet at 6; a packet lacking its
    // checksum byte ends the walk.
    if (end >= stream.size())
      return;
    stream[end] = portwire::TcpChecksum(stream[at], stream[at + 1],
                                        std::span(stream).subspan(at + 2, length));
    at = end + 1;
  }
}

void FixSerialChecksums(Bytes& stream) {
  using portwire::serial::kCr;
  using portwire::serial::kStx;
  for (std::size_t at = 0; at < stream.size(); ++at) {
    if (stream[at] != kStx)
      continue;
    std::size_t cr = at + 1;
    while (cr < stream.size() && stream[cr] != kCr && stream[cr] != kStx)
      ++cr;
    // CR must be at least four past STX to leave room for the sequence and two checksum
    // characters: STX at 0 and CR at 4 gives empty data and a checksum at 2 and 3.
    if (cr >= stream.size() || stream[cr] != kCr || cr < at + 4)
      continue;
    char* const unit = reinterpret_cast<char*>(stream.data());
    const std::string_view data(unit + at + 2, cr - 2 - (at + 2));
    platform::PutUpperHexByte(portwire::serial::BlockChecksum(unit[at + 1], data), unit + cr - 2);
    at = cr;
  }
}

std::vector<Bytes> UsbMessages(std::span<const std::uint8_t> bytes, bool fixFrames) {
  std::vector<Bytes> messages;
  std::size_t at = 0;
  while (at + 2 <= bytes.size()) {
    // Each length is capped at 1100 and then cut to what remains, so the last message may be
    // shorter than its length field.
    const std::size_t length = std::min<std::size_t>(bytes[at] << 8 | bytes[at + 1], 1100);
    at += 2;
    const std::size_t taken = std::min(length, bytes.size() - at);
    Bytes message(bytes.begin() + at, bytes.begin() + at + taken);
    at += taken;
    if (fixFrames && message.size() >= 2 && message.size() <= portwire::kUsbFrameBytes) {
      const portwire::UsbFrame frame = portwire::EncodeUsbFrame(std::span(message).subspan(2));
      message.assign(frame.begin(), frame.end());
    }
    messages.push_back(std::move(message));
  }
  return messages;
}

}  // namespace portwire_fuzz
