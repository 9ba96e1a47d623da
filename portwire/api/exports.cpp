// The thirteen exported functions: each hands over to the library's state
// under GuardedCall, so that nothing the inner layer throws reaches the
// caller: an open then fails as an open does (PW_ERR_NO_LINK, PW_ERR_USB_OPEN),
// every other call with PW_ERR_STATE, Pw_Initialize with 0.

#include <cstring>

#include "platform/guarded_call.h"
#include "portwire/api/library.h"
#include "portwire/portwire.h"

namespace {
constexpr char kVersionText[] = "Ver 1.1";
portwire::Library& Lib() {
  return portwire::Library::Instance();
}
using platform::GuardedCall;
}  // namespace

extern "C" {

PW_API int32_t Pw_Initialize(void) {
  return GuardedCall(0, [] { return Lib().Initialize(); });
}
PW_API int32_t Pw_Open_RS(const PwOpenRsParams* params) {
  return GuardedCall(PW_ERR_NO_LINK, [&] { return Lib().OpenSerial(params); });
}
PW_API int32_t Pw_Open_NWK(const PwOpenNwkParams* params) {
  return GuardedCall(PW_ERR_NO_LINK, [&] { return Lib().OpenTcp(params); });
}
PW_API int32_t Pw_Open_USB(const PwOpenUsbParams* params) {
  return GuardedCall(PW_ERR_USB_OPEN, [&] { return Lib().OpenUsb(params); });
}

PW_API int32_t Pw_WriteRead(PwTransferControl* control, const PwHeaderFileParams* header,
                            PwDataFileParams* data) {
  return GuardedCall(PW_ERR_STATE, [&] { return Lib().WriteRead(control, header, data); });
}

PW_API int32_t Pw_Write(const PwSendFileParams* file) {
  return GuardedCall(PW_ERR_STATE, [&] { return Lib().Write(file); });
}
PW_API int32_t Pw_Read(PwDataFileParams* file) {
  return GuardedCall(PW_ERR_STATE, [&] { return Lib().Read(file); });
}

PW_API int32_t Pw_EchoBack(PwTransferControl* control, const PwSendFileParams* request,
                           PwDataFileParams* answer) {
  return GuardedCall(PW_ERR_STATE,
                              [&] { return Lib().EchoBack(control, request, answer); });
}

PW_API int32_t Pw_SignalWrite(int32_t lines) {
  return GuardedCall(PW_ERR_STATE, [&] { return Lib().SignalWrite(lines); });
}
// Pw_Close reports 0 in every case.
PW_API int32_t Pw_Close(void) {
  return GuardedCall(PW_OK, [] { return Lib().Close(); });
}
PW_API void Pw_End(void) {
  GuardedCall([] { Lib().End(); });
}
PW_API int32_t Pw_Cancel(int32_t request) {
  return GuardedCall(PW_ERR_STATE, [&] { return Lib().Cancel(request); });
}

PW_API int32_t Pw_Version(char** text) {
  return GuardedCall(PW_ERR_STATE, [&] {
    if (text && *text)
      std::memcpy(*text, kVersionText, sizeof kVersionText);
    return PW_OK;
  });
}

}  // extern "C"
