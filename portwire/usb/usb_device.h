#pragma once
// The register's USB device node. Every read and write moves one whole frame
// and waits up to a time-out; a removal (end of stream, hang-up, the node
// vanishing) wakes a waiting transfer through an eventfd and fails every
// later one. A wait given the cancel request ends with PW_ERR_CANCELLED the
// moment the request is set. The descriptor is closed only by its owner,
// never while another thread may poll it.
//
// A register that presents itself as a USB serial terminal is a byte stream:
// the terminal is put in raw mode for as long as the device is open (its own
// settings come back at the close), and each frame is gathered whole from the
// stream before it is decoded. A frame still arriving when a read ends (its
// time-out, a cancel) is kept for the next read, so the stream stays in step.
// A gathered frame that does not decode cleanly (a length that does not fit,
// padding that is not zero) shows the stream out of step: the read fails and
// the input received so far is dropped.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <termios.h>

#include "platform/unique_fd.h"
#include "portwire/api/cancel_request.h"
#include "portwire/portwire.h"
#include "portwire/usb/usb_frame.h"

namespace portwire {

class UsbDevice {
 public:
  // Opens the node for reading and writing; a Unix socket there is connected
  // as SOCK_SEQPACKET, one message being one frame; a terminal is put in raw
  // mode. Null on failure.
  static std::unique_ptr<UsbDevice> Open(const std::filesystem::path& node);

  // The folder of the device nodes: QRM910_USB_DIR, else /dev.
  static std::filesystem::path NodeFolder();

  // PW_OK, PW_ERR_USB_WRITE or PW_ERR_TIMEOUT; PW_ERR_CANCELLED when cancel
  // (if given) is set before any of the frame went.
  PwResult WriteFrame(std::span<const std::uint8_t> payload, std::chrono::milliseconds timeout,
                      const CancelRequest* cancel);
  // PW_OK with the payload (possibly empty), PW_ERR_USB_READ or
  // PW_ERR_TIMEOUT; PW_ERR_CANCELLED when cancel (if given) is set while it waits.
  PwResult ReadFrame(std::vector<std::uint8_t>& payload, std::chrono::milliseconds timeout,
                     const CancelRequest* cancel);

  // Marks the device removed and wakes a waiting transfer; any thread.
  void MarkRemoved();
  bool removed() const { return removed_; }
  int fd() const { return fd_.get(); }
  const std::filesystem::path& node() const { return node_; }

  // terminal: the settings a terminal had before it was put in raw mode, given
  // back at the close; none for a node that is no terminal.
  UsbDevice(platform::UniqueFd fd, platform::UniqueFd wake, bool isSocket,
            std::filesystem::path node, std::optional<termios> terminal = std::nullopt);
  ~UsbDevice();
  UsbDevice(const UsbDevice&) = delete;
  UsbDevice& operator=(const UsbDevice&) = delete;

 private:
  platform::UniqueFd fd_;
  platform::UniqueFd wake_;  // an eventfd, readable once the device is removed
  bool isSocket_;
  std::filesystem::path node_;
  std::optional<termios> terminal_;
  UsbFrame arriving_{};  // the frame being read; on a terminal it may come in pieces
  std::size_t arrivedBytes_ = 0;
  std::atomic<bool> removed_{false};
};

}  // namespace portwire
