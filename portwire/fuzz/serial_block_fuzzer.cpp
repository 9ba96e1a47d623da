// libFuzzer target: the serial link's blocks. The input after its first three
// bytes is what the register's side of an in-memory COM port delivers, byte
// by byte, to one transfer job (chosen by the first byte, the duplex mode by
// the second, the modem lines by the third): blocks, control characters,
// checksums and sequence digits as a noisy line or a hostile peer sends them.
// The serial layer's timer runs at a thousandth of its real tick.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/serial_port.h"
#include "platform/testing/fuzz_check.h"
#include "platform/testing/temp_dir.h"
#include "portwire/api/transfer_engine.h"
#include "portwire/fuzz/fuzz_job.h"
#include "portwire/serial/serial_block.h"
#include "portwire/serial/serial_link.h"

namespace {

// A COM port whose register sends the fuzzer's bytes and takes whatever the
// PC writes.
class InputPort final : public platform::SerialPort {
 public:
  InputPort(std::span<const std::uint8_t> bytes, platform::ModemLines lines)
      : bytes_(bytes), lines_(lines) {}

  platform::PortRead ReadByte(std::uint8_t& byte) override {
    if (next_ >= bytes_.size())
      return platform::PortRead::kNone;
    byte = bytes_[next_++];
    return platform::PortRead::kByte;
  }
  void WaitForInput(std::chrono::milliseconds) override {}
  platform::PortWrite WriteByte(std::uint8_t) override { return platform::PortWrite::kWritten; }
  platform::ModemLines Lines() override { return lines_; }
  void SetDtr(bool) override {}
  void SetRts(bool) override {}

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t next_ = 0;
  platform::ModemLines lines_;
};

// The framing alone: every block form a unit of the input could be.
void CheckUnits(std::span<const std::uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  for (const std::size_t minimum : {6u, 7u}) {
    if (const auto block = portwire::serial::CheckBlock(text, minimum)) {
      // A sound block is rebuilt from its parts.
      const bool rebuilt = portwire::serial::BuildBlock(block->sequence - '0', block->data) == text;
      testing_support::FuzzCheck(rebuilt || block->sequence < '0' || block->sequence > '9' ||
                                 block->data.find('\r') != std::string_view::npos);
    }
  }
  portwire::serial::DataBlockIsLast(text, true);
  portwire::serial::DataBlockIsLast(text, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const testing_support::TempDir dir;
  static portwire::LibraryGuards guards;
  static portwire::CancelRequest cancel(guards.PorvntManageMutex);
  static portwire::serial::SerialLayer layer(guards, cancel);
  static const bool started = [] {
    portwire_fuzz::WriteSendFiles(dir.path());
    return layer.Start(portwire::Timing(0.001));
  }();
  if (!started || size < 3)
    return 0;
  const std::span<const std::uint8_t> bytes(data + 3, size - 3);
  CheckUnits(bytes);

  const platform::ModemLines lines{.dsr = (data[2] & 1) != 0 || data[2] >= 0x20,
                                   .cd = (data[2] & 2) != 0 || data[2] >= 0x20,
                                   .cts = (data[2] & 4) != 0 || data[2] >= 0x20};
  const PwOpenRsParams params{"000001", 1, 4, data[1] % 3};
  auto opened = portwire::OpenSerialLink(
      params, layer, [&](int, int, int&) -> std::unique_ptr<platform::SerialPort> {
        return std::make_unique<InputPort>(bytes, lines);
      });
  if (!opened.link)
    return 0;
  portwire_fuzz::FuzzJob(data[0], dir.path())
      .RunWith([&](PwTransferControl& control, const PwHeaderFileParams* header,
                   PwDataFileParams* data) {
        return portwire::RunTransferJob(*opened.link, control, header, data);
      });
  opened.link->Close();
  return 0;
}
