#pragma once
// Watches an open USB device for its removal while the link is open, during
// transfers too: a hang-up or error on the device, or its node vanishing from
// its folder. On removal it marks the device removed (which wakes a waiting
// transfer) and ends; it never closes the device itself.

#include <thread>

#include "platform/unique_fd.h"
#include "portwire/usb/usb_device.h"

namespace portwire {

class RemovalWatch {
 public:
  RemovalWatch() = default;
  ~RemovalWatch() { Stop(); }
  RemovalWatch(const RemovalWatch&) = delete;
  RemovalWatch& operator=(const RemovalWatch&) = delete;

  // Starts the watcher thread; false when it cannot be started.
  bool Start(UsbDevice& device);
  // Ends the thread and waits for it.
  void Stop();

 private:
  void Run(UsbDevice& device, int inotify);

  platform::UniqueFd stop_;     // an eventfd that ends the thread
  platform::UniqueFd inotify_;  // the node's folder, or none
  std::thread thread_;
};

}  // namespace portwire
