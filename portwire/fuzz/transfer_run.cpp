#include "portwire/fuzz/transfer_run.h"

#include <cstdlib>

#include "platform/testing/temp_dir.h"
#include "portwire/fuzz/fuzz_job.h"
#include "portwire/portwire.h"

namespace portwire_fuzz {
namespace {

constexpr std::uint8_t kStx = 0x02;
constexpr std::uint8_t kCr = 0x0D;
constexpr std::size_t kUsbFrameBytes = 1024;

char UpperHex(unsigned digit) {
  return "0123456789ABCDEF"[digit & 0xF];
}

}  // namespace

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
  FuzzJob job(choice, FuzzFolder());
  peer.Play(std::move(messages));
  Pw_Initialize();
  if (open() == PW_OK)
    Pw_WriteRead(&job.control(), job.header(), job.data());
  Pw_Close();
  Pw_End();
  peer.Stop();
}

void FixTcpChecksums(Bytes& stream) {
  std::size_t at = 0;
  while (at + 2 <= stream.size()) {
    const std::size_t length = stream[at] << 8 | stream[at + 1];
    const std::size_t end = at + 2 + length;
    if (end >= stream.size())
      return;
    unsigned sum = 0;
    for (std::size_t i = at; i < end; ++i)
      sum += stream[i];
    stream[end] = static_cast<std::uint8_t>(sum);
    at = end + 1;
  }
}

void FixSerialChecksums(Bytes& stream) {
  for (std::size_t at = 0; at < stream.size(); ++at) {
    if (stream[at] != kStx)
      continue;
    std::size_t cr = at + 1;
    while (cr < stream.size() && stream[cr] != kCr && stream[cr] != kStx)
      ++cr;
    if (cr >= stream.size() || stream[cr] != kCr || cr < at + 4)
      continue;
    unsigned sum = 0;  // the sequence digit and the data
    for (std::size_t i = at + 1; i < cr - 2; ++i)
      sum += stream[i];
    const unsigned checksum = (0u - sum) & 0xFF;
    stream[cr - 2] = static_cast<std::uint8_t>(UpperHex(checksum >> 4));
    stream[cr - 1] = static_cast<std::uint8_t>(UpperHex(checksum));
    at = cr;
  }
}

std::vector<Bytes> UsbMessages(std::span<const std::uint8_t> bytes, bool fixFrames) {
  std::vector<Bytes> messages;
  std::size_t at = 0;
  while (at + 2 <= bytes.size()) {
    const std::size_t length = std::min<std::size_t>(bytes[at] << 8 | bytes[at + 1], 1100);
    at += 2;
    const std::size_t taken = std::min(length, bytes.size() - at);
    Bytes message(bytes.begin() + at, bytes.begin() + at + taken);
    at += taken;
    if (fixFrames && message.size() >= 2 && message.size() <= kUsbFrameBytes) {
      const std::size_t payload = message.size() - 2;
      message[0] = static_cast<std::uint8_t>(payload >> 8);
      message[1] = static_cast<std::uint8_t>(payload);
      message.resize(kUsbFrameBytes, 0);
    }
    messages.push_back(std::move(message));
  }
  return messages;
}

}  // namespace portwire_fuzz
