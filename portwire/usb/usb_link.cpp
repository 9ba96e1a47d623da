/*
 * Implements the Link interface over a UsbDevice with one packet buffer for both directions: the
 * 22-byte header, then up to 1000 data bytes. Each send stamps the kind at byte 2 and a zero at
 * byte 3, leaving the other header bytes as the last received packet set them. An exchange sends a
 * packet and reads the register's answer back into the same buffer. A cancel hook decides whether
 * a set cancel request stops a write; it is cleared once a NAK or abort must reach the register.
 * OpenUsbLink checks the node name, opens the device and starts the removal watcher.
 */
#include "portwire/usb/usb_link.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "portwire/api/hex_bytes.h"
#include "portwire/api/packet_units.h"
#include "portwire/usb/removal_watch.h"
#include "portwire/usb/usb_device.h"

namespace portwire {
namespace {

// The USB link's own kinds, beside the packet kinds both links share.
constexpr std::uint8_t kKindNext = 0x01;  // opening answer; the PC's request for the next packet
constexpr std::uint8_t kKindNak = 0x02;
constexpr std::uint8_t kKindOpening = 0x0F;
// OpenUsbLink refuses longer device names.
constexpr std::size_t kMaxDeviceName = 255;

class UsbLink final : public Link {
 public:
  UsbLink(std::unique_ptr<UsbDevice> device, const LinkContext& context)
      : device_(std::move(device)), context_(context) {}
  // The watcher is stopped before the device is reset, so the descriptor is not closed while the
  // watcher may still poll it.
  ~UsbLink() override { Close(); }

  bool StartWatcher() { return watch_.Start(*device_); }

  LinkKind kind() const override { return LinkKind::kUsb; }

  LinkLimits limits() const override {
    // Header text leaves room for the marker that SendHeaderMessage puts before the hex, so marker
    // plus text fit the 1000 data bytes.
    return {.commandBytes = kUsbMaxData,
            .headerFileChars = 2001,
            .headerTextChars = kUsbMaxData - kHeaderMarker.size(),
            .textLineChars = 2000,
            .emptyTextLineEndsFile = false};
  }

  std::size_t UnitsPerBlock(const dataset::DataSetHeader& header) const override {
    // A block carries 996 data bytes; the other 4 of the 1000 go to the block prefix.
    return UnitsInBlock(header, kUsbBlockData);
  }

  PwResult BeginJob(const PwTransferControl& control, bool hasCommand) override {
    // The direction and keepOpen flags are recorded before the linkStart check, so they hold even
    // when no opening exchange runs.
    sending_ = control.direction == 1;
    keepOpen_ = control.keepOpen == 1;
    // A linkStart of neither 0 nor 1 skips the opening exchange and succeeds. A linkStart of 0
    // opens with kKindOpening; 1 opens with kKindNext.
    if (control.linkStart != 0 && control.linkStart != 1)
      return PW_OK;
    return Opening(control.linkStart == 0 ? kKindOpening : kKindNext);
  }

  PwResult SendCommand(std::string_view text) override {
    SetData(AsBytes(text));
    // When sending, the register answers the command here. When receiving, the command is only
    // sent, and the first receive reads the reply as the job's unasked first packet.
    return sending_ ? Exchange(kKindCommand, text.size()) : SendPacket(kKindCommand, text.size());
  }

  PwResult InviteRegister() override { return PW_OK; }

  PwResult SendHeaderMessage(std::string_view headerHex, bool lastPart) override {
    std::vector<std::uint8_t> data(kHeaderMarker.begin(), kHeaderMarker.end());
    data.insert(data.end(), headerHex.begin(), headerHex.end());
    SetData(data);
    return Exchange(lastPart ? kKindLastHeader : kKindHeader, data.size());
  }

  PwResult SendDataBlock(const OutgoingBlock& block) override {
    const auto data = DataBlockBytes(block);
    // A block that DataBlockBytes cannot turn into bytes fails the job as a data-file error.
    if (!data)
      return PW_ERR_DATA_FILE;
    SetData(*data);
    return Exchange(block.last ? kKindLastBlock : kKindBlock, data->size());
  }

  PwResult FinishSentFile() override { return PW_OK; }

  PwResult SendTextLine(std::string_view line, bool first, bool last) override {
    std::vector<std::uint8_t> data;
    if (!AppendHexBytes(line, data))
      return PW_ERR_DATA_FILE;
    SetData(data);
    return Exchange(last ? kKindLastLine : kKindLine, data.size());
  }

  PwResult FinishSentText() override { return PW_OK; }

  PwResult EndSending() override { return End(); }

  PwResult ReceiveHeaderMessage(bool firstOfJob, IncomingHeader& header) override {
    if (const PwResult result = ReceiveNext(firstOfJob))
      return result;
    const auto data = receivedData();
    header.message.assign(data.begin(), data.end());
    header.headerInBytes = false;
    header.lastFile = MarksLast(packet_[2]);
    return PW_OK;
  }

  PwResult ReceiveDataBlock(bool recordFile, IncomingBlock& block) override {
    while (true) {
      // Each request is a kKindNext packet. The loop ends only on a reply carrying data or on a
      // failed exchange.
      if (const PwResult result = Exchange(kKindNext, 0))
        return result;
      if (receivedLength_ <= kUsbHeaderBytes)
        continue;  // no data: ask for the next
      const auto data = receivedData();
      block.hex = DataBlockHex(data);
      block.last = MarksLast(packet_[2]);
      return PW_OK;
    }
  }

  bool SetComplete(const dataset::DataSetHeader& header,
                   const IncomingHeader& message) const override {
    return PacketSetComplete(header, message);
  }

  PwResult ReceiveTextUnit(bool firstOfJob, IncomingText& text) override {
    if (const PwResult result = ReceiveNext(firstOfJob))
      return result;
    text = TextUnitOfPacket(packet_[2], receivedData());
    return PW_OK;
  }

  PwResult EndReceiving(ReceiveForm form) override {
    if (form == ReceiveForm::kCommandOnly) {
      // A command-only reception drains what the register still sends, then aborts with
      // PW_ERR_DATA_FILE, which sends the abort packet.
      Drain();
      return FinishWithAbort(PW_ERR_DATA_FILE);
    }
    End();  // the register has sent everything: the END's result does not matter
    return PW_OK;
  }

  PwResult Fail(FailurePoint point, PwResult code) override {
    // Only a failed text-file create, or a failed command while receiving, drains the register's
    // queued frames before the abort.
    if (point == FailurePoint::kTextFileCreate || (point == FailurePoint::kCommand && !sending_))
      Drain();
    return FinishWithAbort(code);
  }

  PwResult WriteFile(const PwSendFileParams& file) override {
    return SendFileInPackets(file, kUsbMaxData,
                             [this](bool, std::uint8_t kind, std::span<const std::uint8_t> data) {
                               SetData(data);
                               return Exchange(kind, data.size());
                             });
  }

  PwResult ReadFile(PwDataFileParams& file) override {
    return ReceiveFileInPackets(file, [this](ReceivedPacket& packet) {
      if (const PwResult result = Exchange(kKindNext, 0))
        return result;
      packet = {packet_[2], receivedData()};
      return PW_OK;
    });
  }

  void Close() override {
    watch_.Stop();
    device_.reset();
  }

 private:
  std::span<const std::uint8_t> receivedData() const {
    // A received packet with no bytes past the header, or with just the header, yields empty data.
    if (receivedLength_ <= kUsbHeaderBytes)
      return {};
    return std::span(packet_).subspan(kUsbHeaderBytes, receivedLength_ - kUsbHeaderBytes);
  }

  // Puts data behind the packet header; the link's limits keep it within a frame.
  void SetData(std::span<const std::uint8_t> data) {
    // Data over 1000 bytes is cut here, but SendPacket then refuses the longer length, so a cut
    // packet never goes out.
    std::copy_n(data.begin(), std::min(data.size(), kUsbMaxData),
                packet_.begin() + kUsbHeaderBytes);
  }

  std::chrono::milliseconds IoTimeout() const { return context_.timing.Fixed(kUsbIoTimeoutMs); }

  PwResult Write(std::size_t length) {
    const CancelRequest& cancel = *context_.cancel;
    // With the hook on, a set cancel stops the write before anything is sent.
    if (cancelHook_ && cancel.IsSet())
      return PW_ERR_CANCELLED;
    if (!device_)
      return PW_ERR_USB_WRITE;
    auto timeout = IoTimeout();
    // Without the hook a write is the abort or NAK that tells the register;
    // after a cancel it may not keep the user waiting on a device that
    // takes nothing.
    if (!cancelHook_ && cancel.IsSet())
      timeout = std::min(timeout, context_.timing.Fixed(kUsbWriteAfterCancelMs));
    // The cancel request is passed only with the hook on, and WriteFrame honours it only before
    // the first byte of the frame has gone.
    return device_->WriteFrame(std::span(packet_).first(length), timeout,
                               cancelHook_ ? &cancel : nullptr);
  }

  // The packet buffer's header bytes 0-1 and 4-21 are those of the last
  // packet received: the PC echoes them.
  PwResult SendPacket(std::uint8_t kind, std::size_t dataLength) {
    // A length over the data limit is refused before the header is touched.
    if (dataLength > kUsbMaxData)
      return PW_ERR_STATE;
    packet_[2] = kind;
    packet_[3] = 0;
    return Write(kUsbHeaderBytes + dataLength);
  }

  PwResult ReceivePacket() {
    if (!device_)
      return PW_ERR_USB_READ;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + IoTimeout();
    while (true) {
      // Every ReadFrame call gets only the time left until one deadline, so empty frames cannot
      // stretch the wait past IoTimeout.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
      if (const PwResult result = device_->ReadFrame(
              frame_, std::max(left, std::chrono::milliseconds(0)), context_.cancel))
        return result;
      if (!frame_.empty())
        break;
      // An empty frame is no packet: read again while the time and the cancel request allow.
      if (context_.cancel->IsSet())
        return PW_ERR_CANCELLED;
      if (Clock::now() >= deadline)
        return PW_ERR_TIMEOUT;
    }
    // A payload without its whole header would leave the kind and the header
    // bytes the PC echoes from the packet before: it is no packet.
    if (frame_.size() < kUsbHeaderBytes)
      return PW_ERR_USB_READ;
    // DecodeUsbFrame limits a payload to 1022 bytes, so frame_ always fits packet_.
    std::copy(frame_.begin(), frame_.end(), packet_.begin());
    receivedLength_ = frame_.size();
    // An abort from the register is stored like any packet and takes precedence over a cancel set
    // meanwhile.
    if (packet_[2] == kKindAbort)
      return PW_ERR_USB_ABORT;
    // A cancel set while the packet arrived is still reported after the packet is stored.
    if (context_.cancel->IsSet())
      return PW_ERR_CANCELLED;
    return PW_OK;
  }

  // The first packet of a job's reception comes unasked; the PC asks for
  // each later one.
  PwResult ReceiveNext(bool firstOfJob) {
    if (!firstOfJob) {
      if (const PwResult result = SendPacket(kKindNext, 0))
        return result;
    }
    return ReceivePacket();
  }

  PwResult Exchange(std::uint8_t kind, std::size_t dataLength) {
    if (const PwResult result = SendPacket(kind, dataLength))
      return result;
    return ReceivePacket();
  }

  PwResult Opening(std::uint8_t kind) {
    // Draining first keeps stale frames from being taken as the opening answer.
    Drain();
    if (const PwResult result = Exchange(kind, 0))
      return result;
    // Any answer kind other than kKindNext is refused with a NAK, whose own result is not checked.
    if (packet_[2] != kKindNext) {
      SendNak();
      return PW_ERR_USB_OPENING;
    }
    return PW_OK;
  }

  // Empties whatever the register still had queued.
  void Drain() {
    if (!device_)
      return;
    std::vector<std::uint8_t> dropped;
    // The drain reads at most kUsbDrainFrames frames, each waiting kUsbDrainWaitMs. It stops at
    // the first non-OK result: a time-out when the queue is empty, a cancel, or a failure.
    for (int i = 0; i < kUsbDrainFrames; ++i) {
      if (device_->ReadFrame(dropped, context_.timing.Fixed(kUsbDrainWaitMs), context_.cancel) !=
          PW_OK)
        break;
    }
  }

  PwResult SendNak() {
    // With the hook cleared, a set cancel no longer blocks the NAK, and Write shortens its
    // time-out instead. Nothing in the class sets the hook again.
    cancelHook_ = false;
    return SendPacket(kKindNak, 0);
  }

  PwResult FinishWithAbort(PwResult code) {
    // Only these three codes tell the register with an abort packet; other failures are returned
    // without one. The abort send's own result is ignored.
    if (code == PW_ERR_CANCELLED || code == PW_ERR_HEADER_FILE || code == PW_ERR_DATA_FILE) {
      cancelHook_ = false;
      SendPacket(kKindAbort, 0);
    }
    return code;
  }

  PwResult End() {
    // With keepOpen set, no END packet goes out; the link only pauses.
    if (keepOpen_) {
      std::this_thread::sleep_for(context_.timing.Fixed(kKeepOpenPauseMs));
      return PW_OK;
    }
    return SendPacket(kKindEnd, 0);
  }

  std::unique_ptr<UsbDevice> device_;
  RemovalWatch watch_;
  LinkContext context_;
  // The buffer is 1022 bytes, one frame's largest payload.
  std::array<std::uint8_t, kUsbMaxPayload> packet_{};  // one buffer for both directions
  std::size_t receivedLength_ = 0;
  std::vector<std::uint8_t> frame_;
  bool cancelHook_ = true;
  bool sending_ = false;
  bool keepOpen_ = false;
};

}  // namespace

OpenedUsbLink OpenUsbLink(const PwOpenUsbParams& params, const LinkContext& context) {
  // Every failure returns this value unchanged: a null link and a watcher not started.
  OpenedUsbLink opened;
  if (!params.deviceName)
    return opened;
  const std::string_view name(params.deviceName);
  // The name is one node of the device folder, never a path out of it.
  if (name.empty() || name.size() > kMaxDeviceName || name == "." || name == ".." ||
      name.find_first_of("/\\") != std::string_view::npos)
    return opened;
  auto device = UsbDevice::Open(UsbDevice::NodeFolder() / std::string(name));
  if (!device)
    return opened;
  auto link = std::make_unique<UsbLink>(std::move(device), context);
  // The link is returned even when the watcher fails to start; watcherStarted tells the caller.
  opened.watcherStarted = link->StartWatcher();
  opened.link = std::move(link);
  return opened;
}

}  // namespace portwire
