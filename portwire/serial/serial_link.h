#pragma once
// The serial link: the register on a COM port, jobs built from blocks that
// the register acknowledges, started by a poll or an ENQ and ended by EOT.
// Its own results are mapped to result codes before they leave it.

#include <memory>

#include "portwire/api/link.h"
#include "portwire/serial/serial_layer.h"
#include "portwire/serial/serial_line.h"

namespace portwire {

struct OpenedSerialLink {
  std::unique_ptr<Link> link;  // null when the line did not come up
  bool portOpened = false;     // the failed open had opened (and has closed) the port
};

// Brings the line up on the port that opener gives (the machine's COM ports
// unless a test supplies its own). A failure closes the port again.
OpenedSerialLink OpenSerialLink(const PwOpenRsParams& params, serial::SerialLayer& layer,
                                const serial::PortOpener& opener = serial::ComPortOpener());

// The serial layer's own results as result codes; other values pass as they are.
PwResult MapSerialResult(int status);

}  // namespace portwire
