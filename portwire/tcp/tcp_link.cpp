/*
 * Implements the Link interface over a TcpConnection, one packet per message. OpenTcpLink checks
 * both dotted addresses and the port, clears the cancel request, connects, and takes the link's id
 * byte from the last number of the PC address. BeginJob runs before each job to set the receive
 * time-out, send attempts, interval, direction and whether the connection stays open afterwards.
 * Outgoing messages go through SendPacket, which probes for a closed connection, numbers the
 * packet and sends it with retries. Incoming ones go through ReceivePacket, which reads and checks
 * length, body and checksum and keeps the body in received_.
 */
#include "portwire/tcp/tcp_link.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "portwire/api/hex_bytes.h"
#include "portwire/api/packet_units.h"
#include "portwire/tcp/tcp_connection.h"
#include "portwire/tcp/tcp_packet.h"

namespace portwire {
namespace {

// Four numbers separated by "."; the address written back without leading zeros.
std::optional<std::array<int, 4>> ParseAddress(const char* text) {
  std::array<int, 4> parts{};
  if (!text || std::sscanf(text, "%d.%d.%d.%d", &parts[0], &parts[1], &parts[2], &parts[3]) != 4)
    return std::nullopt;
  for (const int part : parts) {
    if (part < 0 || part > 255)
      return std::nullopt;
  }
  return parts;
}

std::string FormatAddress(const std::array<int, 4>& parts) {
  return std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." +
         std::to_string(parts[2]) + "." + std::to_string(parts[3]);
}

class TcpLink final : public Link {
 public:
  TcpLink(TcpConnection connection, std::uint8_t id, const LinkContext& context)
      : connection_(std::move(connection)), id_(id), context_(context) {}

  LinkKind kind() const override { return LinkKind::kTcp; }

  // Header text is hex, two characters to a byte, so it may fill twice the frame's data bytes that
  // remain after the header marker.
  LinkLimits limits() const override {
    return {.commandBytes = kTcpMaxData,
            .headerFileChars = 2907,
            .headerTextChars = 2 * (kTcpMaxData - kHeaderMarker.size()),
            .textLineChars = 2906,
            .emptyTextLineEndsFile = true};
  }

  std::size_t UnitsPerBlock(const dataset::DataSetHeader& header) const override {
    return UnitsInBlock(header, kTcpBlockData);
  }

  PwResult BeginJob(const PwTransferControl& control, bool hasCommand) override {
    receiveTimeout_ = std::chrono::milliseconds(control.tcpReceiveTimeout);
    attempts_ = control.retries;
    interval_ = std::chrono::milliseconds(std::max(0, control.responseTimeout));
    sending_ = control.direction == 1;
    keepOpen_ = control.keepOpen == 1;
    return PW_OK;
  }

  PwResult SendCommand(std::string_view text) override {
    // Only a sending job (direction 1) waits for the register's answer packet to the command.
    if (const PwResult result = SendPacket(true, kKindCommand, AsBytes(text)))
      return result;
    return sending_ ? ReceivePacket() : PW_OK;
  }

  PwResult InviteRegister() override { return PW_OK; }

  PwResult SendHeaderMessage(std::string_view headerHex, bool lastPart) override {
    std::vector<std::uint8_t> data(kHeaderMarker.begin(), kHeaderMarker.end());
    AppendHeaderBytes(headerHex, data);
    // A header starts a new series at sequence 0, with the marker bytes ahead of the header bytes.
    return SendPacket(true, lastPart ? kKindLastHeader : kKindHeader, data);
  }

  PwResult SendDataBlock(const OutgoingBlock& block) override {
    const auto data = DataBlockBytes(block);
    if (!data)
      return PW_ERR_DATA_FILE;
    // Blocks continue the series, numbered one past the last packet sent or received.
    return SendPacket(false, block.last ? kKindLastBlock : kKindBlock, *data);
  }

  PwResult FinishSentFile() override { return ReceivePacket(); }

  PwResult SendTextLine(std::string_view line, bool first, bool last) override {
    std::vector<std::uint8_t> data;
    if (!AppendHexBytes(line, data))
      return PW_ERR_DATA_FILE;
    return SendPacket(first, last ? kKindLastLine : kKindLine, data);
  }

  PwResult FinishSentText() override { return ReceivePacket(); }

  PwResult EndSending() override { return EndJob(); }

  PwResult ReceiveHeaderMessage(bool firstOfJob, IncomingHeader& header) override {
    if (const PwResult result = ReceivePacket())
      return result;
    // The header is the packet's data after the four-byte packet header, kept as bytes rather than
    // hex.
    header.message.assign(received_.begin() + kTcpHeaderBytes, received_.end());
    header.headerInBytes = true;
    header.lastFile = MarksLast(receivedKind());
    return PW_OK;
  }

  PwResult ReceiveDataBlock(bool recordFile, IncomingBlock& block) override {
    while (true) {
      if (const PwResult result = ReceivePacket())
        return result;
      const auto data = receivedData();
      block.last = MarksLast(receivedKind());
      // Empty packets that are not last are skipped. An empty last packet still returns, with no
      // data and last set.
      if (data.empty() && !block.last)
        continue;
      block.hex = DataBlockHex(data);
      return PW_OK;
    }
  }

  bool SetComplete(const dataset::DataSetHeader& header,
                   const IncomingHeader& message) const override {
    return PacketSetComplete(header, message);
  }

  PwResult ReceiveTextUnit(bool firstOfJob, IncomingText& text) override {
    if (const PwResult result = ReceivePacket())
      return result;
    text = TextUnitOfPacket(receivedKind(), receivedData());
    return PW_OK;
  }

  PwResult EndReceiving(ReceiveForm form) override {
    // Only data sets and text files end the job; other forms leave the connection as it is.
    if (form == ReceiveForm::kDataSet || form == ReceiveForm::kTextFile)
      return EndJob();
    return PW_OK;
  }

  PwResult Fail(FailurePoint point, PwResult code) override { return code; }

  PwResult WriteFile(const PwSendFileParams& file) override {
    return SendFileInPackets(
        file, kTcpMaxData,
        [this](bool first, std::uint8_t kind, std::span<const std::uint8_t> data) {
          return SendPacket(first, kind, data);
        });
  }

  PwResult ReadFile(PwDataFileParams& file) override {
    return ReceiveFileInPackets(file, [this](ReceivedPacket& packet) {
      if (const PwResult result = ReceivePacket())
        return result;
      packet = {receivedKind(), receivedData()};
      return PW_OK;
    });
  }

  void Close() override { connection_.Shutdown(); }

 private:
  // Before the first packet, received_ holds four zero bytes, so the kind reads 0. ReceivePacket
  // keeps at least four bytes in it, so index 2 always exists.
  std::uint8_t receivedKind() const { return received_[2]; }
  std::span<const std::uint8_t> receivedData() const {
    return std::span(received_).subspan(kTcpHeaderBytes);
  }

  PwResult EndJob() {
    // With keepOpen set, no End packet goes out; there is only a fixed pause, which the timing's
    // scale can change.
    if (keepOpen_) {
      std::this_thread::sleep_for(context_.timing.Fixed(kKeepOpenPauseMs));
      return PW_OK;
    }
    return SendPacket(true, kKindEnd, {});
  }

  PwResult SendPacket(bool firstOfSeries, std::uint8_t kind, std::span<const std::uint8_t> data) {
    if (data.size() > kTcpMaxData)
      return PW_ERR_STATE;  // the callers keep to the frame
    if (connection_.ClosedByPeer(context_.timing.Fixed(kTcpProbeMs)))
      return PW_ERR_TCP_ABORT;
    // The uint8_t cast makes the number wrap from 255 to 0.
    sequence_ = firstOfSeries ? 0 : static_cast<std::uint8_t>(sequence_ + 1);
    const auto packet = BuildTcpPacket({id_, sequence_, kind, 0}, data);
    // With no send attempts set, the packet is built but not sent, and the call reports success.
    if (attempts_ <= 0)
      return PW_OK;
    return connection_.Send(packet, attempts_, interval_, *context_.cancel);
  }

  PwResult ReceivePacket() {
    const CancelRequest& cancel = *context_.cancel;
    if (cancel.IsSet())
      return PW_ERR_CANCELLED;
    const auto slice = context_.timing.Fixed(kTcpSliceMs);
    std::array<std::uint8_t, 2> length{};
    if (const PwResult result = connection_.Receive(length, receiveTimeout_, slice, cancel))
      return result;
    // The length is big-endian. For example, bytes 00 06 give 6, a four-byte header and 2 data
    // bytes, so the read below takes 7 bytes with the checksum.
    const std::size_t bodyLength = length[0] << 8 | length[1];
    // A length the frame cannot hold, or too short for the packet header, is a
    // broken packet: nothing past it is read.
    if (bodyLength > kTcpMaxLength || bodyLength < kTcpHeaderBytes)
      return PW_ERR_TCP_RECEIVE;
    std::vector<std::uint8_t> body(bodyLength + 1);
    if (const PwResult result = connection_.Receive(body, receiveTimeout_, slice, cancel))
      return result;
    const std::uint8_t checksum = body.back();
    body.pop_back();
    if (TcpChecksum(length[0], length[1], body) != checksum)
      return PW_ERR_TCP_RECEIVE;
    received_ = std::move(body);
    // The register's number replaces ours, so the next packet sent with firstOfSeries false
    // carries one more than the packet just received.
    sequence_ = received_[1];  // one packet buffer serves both directions
    return receivedKind() == kKindAbort ? PW_ERR_TCP_ABORT : PW_OK;
  }

  TcpConnection connection_;
  std::uint8_t id_;
  LinkContext context_;
  std::uint8_t sequence_ = 0;
  std::chrono::milliseconds receiveTimeout_{kTcpReceiveTimeoutMs};
  int attempts_ = kTcpSendAttempts;
  std::chrono::milliseconds interval_{kTcpAttemptIntervalMs};
  bool sending_ = false;
  bool keepOpen_ = false;
  std::vector<std::uint8_t> received_ = std::vector<std::uint8_t>(kTcpHeaderBytes);
};

}  // namespace

std::unique_ptr<Link> OpenTcpLink(const PwOpenNwkParams& params, const LinkContext& context) {
  const auto registerAddress = ParseAddress(params.registerAddress);
  const auto pcAddress = ParseAddress(params.pcAddress);
  if (!registerAddress || !pcAddress)
    return nullptr;
  // The port is cut to 16 bits, so 65536 becomes 0 and is refused like 0 itself.
  const auto port = static_cast<std::uint16_t>(params.port & 0xFFFF);
  if (port == 0)
    return nullptr;
  // Cleared so that a cancel left over from earlier does not stop this connect at once; a cancel
  // set during the connect still ends it.
  context.cancel->Clear();
  auto connection = TcpConnection::Connect(FormatAddress(*registerAddress), port, *context.cancel);
  if (!connection)
    return nullptr;
  return std::make_unique<TcpLink>(std::move(*connection),
                                   static_cast<std::uint8_t>((*pcAddress)[3]), context);
}

}  // namespace portwire
