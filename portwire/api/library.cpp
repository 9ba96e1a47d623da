/*
 * Keeps the single process-wide state behind the exported calls: the initialised flag, timing
 * taken from the environment, the cancel request, one started-layer flag per link kind, and at
 * most one open link with its kind. Initialize must come first; each open then refuses while
 * another kind's layer is started, and the transfer calls work on whichever link is open. Close
 * drops the link and the layer flag of its kind; End also stops the serial layer, clears every
 * flag and needs a new Initialize.
 */
#include "portwire/api/library.h"

#include "portwire/api/transfer_engine.h"
#include "portwire/serial/serial_link.h"
#include "portwire/tcp/tcp_link.h"
#include "portwire/usb/usb_link.h"

namespace portwire {

Library& Library::Instance() {
  static Library library;
  return library;
}

int32_t Library::Initialize() {
  // Initializing again ends the previous session first, which closes any open link.
  if (initialised_)
    End();
  // The guards are plain in-process mutexes that live as long as the library.
  timing_ = Timing::FromEnvironment();
  linkKind_ = LinkKind::kNone;
  initialised_ = true;
  return 1;
}

bool Library::AnyOtherLayer(LinkKind kind) const {
  // For example, with the serial layer started, OpenTcp and OpenUsb get PW_ERR_STATE until Close
  // or End.
  return (kind != LinkKind::kSerial && serialLayer_) || (kind != LinkKind::kTcp && tcpLayer_) ||
         (kind != LinkKind::kUsb && usbLayer_);
}

PwResult Library::OpenSerial(const PwOpenRsParams* params) {
  if (!initialised_ || AnyOtherLayer(LinkKind::kSerial))
    return PW_ERR_STATE;
  if (!serialLayer_) {
    // The serial layer is started only once; after a failed open it stays started unless a port
    // had been opened.
    if (!serial_.Start(timing_))
      return PW_ERR_STARTUP;
    serialLayer_ = true;
  }
  // A second serial open reports PW_ERR_ALREADY_OPEN and leaves the open link as it was.
  if (linkKind_ == LinkKind::kSerial)
    return PW_ERR_ALREADY_OPEN;
  if (!params)
    return PW_ERR_NO_LINK;
  auto opened = OpenSerialLink(*params, serial_);
  if (!opened.link) {
    // A port that was opened has been closed again, and the layer with it.
    if (opened.portOpened)
      serialLayer_ = false;
    return PW_ERR_NO_LINK;
  }
  link_ = std::move(opened.link);
  linkKind_ = LinkKind::kSerial;
  return PW_OK;
}

PwResult Library::StartPacketLayer(LinkKind kind, bool& started) {
  if (!initialised_ || AnyOtherLayer(kind))
    return PW_ERR_STATE;
  // Only the first start of a TCP or USB layer clears a leftover cancel request.
  if (!started) {
    started = true;
    cancel_.Clear();
  }
  return linkKind_ == kind ? PW_ERR_ALREADY_OPEN : PW_OK;
}

PwResult Library::OpenTcp(const PwOpenNwkParams* params) {
  // A non-zero result from StartPacketLayer stops the open, so PW_OK must be zero.
  if (const PwResult result = StartPacketLayer(LinkKind::kTcp, tcpLayer_))
    return result;
  if (!params)
    return PW_ERR_NO_LINK;
  auto link = OpenTcpLink(*params, LinkContext{timing_, &cancel_});
  if (!link)
    return PW_ERR_NO_LINK;
  link_ = std::move(link);
  linkKind_ = LinkKind::kTcp;
  return PW_OK;
}

PwResult Library::OpenUsb(const PwOpenUsbParams* params) {
  if (const PwResult result = StartPacketLayer(LinkKind::kUsb, usbLayer_))
    return result;
  if (!params)
    return PW_ERR_USB_OPEN;
  auto opened = OpenUsbLink(*params, LinkContext{timing_, &cancel_});
  if (!opened.link)
    return PW_ERR_USB_OPEN;
  cancel_.Clear();
  link_ = std::move(opened.link);
  linkKind_ = LinkKind::kUsb;
  // The link is kept even when its watcher did not start; the caller learns of it only through
  // PW_ERR_STARTUP.
  return opened.watcherStarted ? PW_OK : PW_ERR_STARTUP;
}

PwResult Library::WriteRead(PwTransferControl* control, const PwHeaderFileParams* header,
                            PwDataFileParams* data) {
  if (linkKind_ == LinkKind::kNone || !link_)
    return PW_ERR_NO_LINK;
  if (!control)
    return PW_ERR_STATE;
  return RunTransferJob(*link_, *control, header, data);
}

PwResult Library::Write(const PwSendFileParams* file) {
  if (linkKind_ == LinkKind::kNone || !link_)
    return PW_ERR_NO_LINK;
  // A null file is accepted as nothing to do, while WriteRead with a null control reports
  // PW_ERR_STATE.
  if (!file)
    return PW_OK;
  return link_->WriteFile(*file);
}

PwResult Library::Read(PwDataFileParams* file) {
  if (linkKind_ == LinkKind::kNone || !link_)
    return PW_ERR_NO_LINK;
  if (!file)
    return PW_OK;
  return link_->ReadFile(*file);
}

PwResult Library::EchoBack(PwTransferControl* control, const PwSendFileParams* request,
                           PwDataFileParams* answer) {
  if (linkKind_ == LinkKind::kNone || !link_)
    return PW_ERR_NO_LINK;
  // TCP and USB links answer EchoBack with PW_OK and send nothing.
  if (linkKind_ != LinkKind::kSerial)
    return PW_OK;
  if (!control || !request || !answer)
    return PW_ERR_STATE;
  return link_->EchoBack(*control, *request, *answer);
}

PwResult Library::SignalWrite(int32_t lines) {
  if (!serialLayer_)
    return PW_ERR_STATE;
  if (linkKind_ != LinkKind::kSerial || !link_)
    return PW_ERR_NO_LINK;
  link_->SignalWrite(lines);
  return PW_OK;
}

PwResult Library::Close() {
  if (link_) {
    link_->Close();
    link_.reset();
  }
  // Only the open link's kind loses its layer flag; a layer started by an open that then failed
  // stays set until End.
  switch (linkKind_) {
    case LinkKind::kSerial:
      serialLayer_ = false;
      break;
    case LinkKind::kTcp:
      tcpLayer_ = false;
      break;
    case LinkKind::kUsb:
      usbLayer_ = false;
      break;
    case LinkKind::kNone:
      break;
  }
  linkKind_ = LinkKind::kNone;
  return PW_OK;
}

void Library::End() {
  Close();
  serial_.Stop();
  serialLayer_ = tcpLayer_ = usbLayer_ = false;
  initialised_ = false;
}

PwResult Library::Cancel(int32_t request) {
  if (!initialised_)
    return PW_ERR_STATE;
  // 0 clears the request and 1 sets it; 2 and 3 are accepted and do nothing; any other value gives
  // PW_ERR_STATE.
  switch (request) {
    case 0:
      cancel_.Clear();
      return PW_OK;
    case 1:
      cancel_.Set();
      return PW_OK;
    case 2:
    case 3:
      return PW_OK;
    default:
      return PW_ERR_STATE;
  }
}

}  // namespace portwire
