#pragma once
// The register's USB device node. Every read and write moves one whole frame
// and waits up to a time-out; a removal (end of stream, hang-up, the node
// vanishing) wakes a waiting transfer through an eventfd and fails every
// later one. A wait given the cancel request ends with PW_ERR_CANCELLED the
// moment the request is set. The descriptor is closed only by its owner,
// never while another thread may poll it.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "platform/unique_fd.h"
#include "portwire/api/cancel_request.h"
#include "portwire/portwire.h"
#include "portwire/usb/usb_frame.h"

namespace portwire {

class UsbDevice {
 public:
  // Opens the node for reading and writing; a Unix socket there is connected
  // as SOCK_SEQPACKET, one message being one frame. Null on failure.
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

  UsbDevice(platform::UniqueFd fd, platform::UniqueFd wake, bool isSocket,
            std::filesystem::path node);

 private:
  platform::UniqueFd fd_;
  platform::UniqueFd wake_;  // an eventfd, readable once the device is removed
  bool isSocket_;
  std::filesystem::path node_;
  std::atomic<bool> removed_{false};
};

}  // namespace portwire
