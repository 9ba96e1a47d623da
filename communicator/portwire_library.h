#pragma once
// The calls the communicator makes into the communication library, behind an
// interface so that tests can watch the records the link wrapper fills.

#include <cstdint>
#include <memory>

#include "portwire/portwire.h"

namespace communicator {

class PortwireLibrary {
 public:
  virtual ~PortwireLibrary() = default;
  virtual int32_t Initialize() = 0;
  virtual int32_t OpenRs(const PwOpenRsParams& params) = 0;
  virtual int32_t OpenNwk(const PwOpenNwkParams& params) = 0;
  virtual int32_t OpenUsb(const PwOpenUsbParams& params) = 0;
  virtual int32_t WriteRead(PwTransferControl& control, const PwHeaderFileParams* header,
                            PwDataFileParams* data) = 0;
  virtual int32_t Cancel(int32_t request) = 0;
  virtual int32_t Close() = 0;
  virtual void End() = 0;
};

// The real libportwire.so.
std::unique_ptr<PortwireLibrary> MakePortwireLibrary();

}  // namespace communicator
