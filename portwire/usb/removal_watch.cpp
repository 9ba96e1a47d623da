#include "portwire/usb/removal_watch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace portwire {
namespace {

// True when the inotify events read now include the node's deletion.
bool NodeVanished(int inotify, const std::string& name) {
  alignas(inotify_event) char buffer[4096];
  const ssize_t got = ::read(inotify, buffer, sizeof buffer);
  if (got <= 0)
    return false;
  for (ssize_t at = 0; at < got;) {
    const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
    if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF))
      return true;  // the whole folder went
    if (event->len > 0 && name == event->name)
      return true;
    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
  }
  return false;
}

}  // namespace

bool RemovalWatch::Start(UsbDevice& device) {
  stop_ = platform::UniqueFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
  if (!stop_)
    return false;
  inotify_ = platform::UniqueFd(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK));
  if (inotify_ &&
      ::inotify_add_watch(inotify_.get(), device.node().parent_path().c_str(),
                          IN_DELETE | IN_MOVED_FROM | IN_DELETE_SELF | IN_MOVE_SELF) < 0)
    inotify_.Reset();  // without it the hang-up is still seen
  try {
    thread_ = std::thread(&RemovalWatch::Run, this, std::ref(device), inotify_.get());
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

void RemovalWatch::Stop() {
  if (!thread_.joinable())
    return;
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto wrote = ::write(stop_.get(), &one, sizeof one);
  thread_.join();
  inotify_.Reset();
  stop_.Reset();
}

void RemovalWatch::Run(UsbDevice& device, int inotify) {
  const std::string name = device.node().filename().string();
  while (true) {
    // No events asked of the device: poll() reports its hang-up and errors
    // alone, and reads nothing that the transfer is waiting for.
    pollfd entries[3] = {{stop_.get(), POLLIN, 0}, {device.fd(), 0, 0}, {inotify, POLLIN, 0}};
    const int ready = ::poll(entries, inotify >= 0 ? 3 : 2, -1);
    if (ready < 0) {
      if (errno == EINTR)
        continue;
      return;
    }
    if (entries[0].revents)
      return;
    if ((entries[1].revents & (POLLHUP | POLLERR | POLLNVAL)) ||
        (inotify >= 0 && entries[2].revents && NodeVanished(inotify, name))) {
      device.MarkRemoved();
      return;
    }
  }
}

}  // namespace portwire
