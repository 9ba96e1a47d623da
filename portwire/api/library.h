#pragma once
// The library's state for one process: initialisation, the started layers,
// the open link and the cancel request, with the state rules of every export.

#include <atomic>
#include <memory>

#include "portwire/api/cancel_request.h"
#include "portwire/api/link.h"
#include "portwire/api/timing.h"
#include "portwire/portwire.h"
#include "portwire/serial/serial_layer.h"

namespace portwire {

class Library {
 public:
  static Library& Instance();

  int32_t Initialize();
  PwResult OpenSerial(const PwOpenRsParams* params);
  PwResult OpenTcp(const PwOpenNwkParams* params);
  PwResult OpenUsb(const PwOpenUsbParams* params);
  PwResult WriteRead(PwTransferControl* control, const PwHeaderFileParams* header,
                     PwDataFileParams* data);
  PwResult Write(const PwSendFileParams* file);
  PwResult Read(PwDataFileParams* file);
  PwResult EchoBack(PwTransferControl* control, const PwSendFileParams* request,
                    PwDataFileParams* answer);
  PwResult SignalWrite(int32_t lines);
  PwResult Close();
  void End();
  PwResult Cancel(int32_t request);

  LinkKind linkKind() const { return linkKind_; }
  const Timing& timing() const { return timing_; }

 private:
  Library() = default;
  bool AnyOtherLayer(LinkKind kind) const;
  // The state checks of a TCP or USB open; the layer's first open starts it
  // (it has no thread: the cancel request is cleared).
  PwResult StartPacketLayer(LinkKind kind, bool& started);

  LibraryGuards guards_;
  CancelRequest cancel_{guards_.PorvntManageMutex};
  // The serial timer thread runs from the first serial open until Pw_End.
  serial::SerialLayer serial_{guards_, cancel_};
  std::atomic<bool> initialised_{false};
  bool serialLayer_ = false;
  bool tcpLayer_ = false;
  bool usbLayer_ = false;
  LinkKind linkKind_ = LinkKind::kNone;
  std::unique_ptr<Link> link_;
  Timing timing_;
};

}  // namespace portwire
