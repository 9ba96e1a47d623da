#pragma once
// The USB link: packets in 1024-byte frames on the register's device node,
// each job opened by an opening exchange and each packet the PC sends
// answered by the register.

#include <memory>

#include "portwire/api/link.h"

namespace portwire {

struct OpenedUsbLink {
  std::unique_ptr<Link> link;   // null when the device cannot be opened
  bool watcherStarted = false;  // the removal watcher runs
};

// Opens "<node folder>/<deviceName>" and starts the removal watcher.
OpenedUsbLink OpenUsbLink(const PwOpenUsbParams& params, const LinkContext& context);

}  // namespace portwire
