// The thirteen exported functions: each hands over to the library's state.

#include <cstring>

#include "portwire/api/library.h"
#include "portwire/portwire.h"

namespace {
constexpr char kVersionText[] = "Ver 1.1";
portwire::Library& Lib() {
  return portwire::Library::Instance();
}
}  // namespace

extern "C" {

PW_API int32_t Pw_Initialize(void) {
  return Lib().Initialize();
}
PW_API int32_t Pw_Open_RS(const PwOpenRsParams* params) {
  return Lib().OpenSerial(params);
}
PW_API int32_t Pw_Open_NWK(const PwOpenNwkParams* params) {
  return Lib().OpenTcp(params);
}
PW_API int32_t Pw_Open_USB(const PwOpenUsbParams* params) {
  return Lib().OpenUsb(params);
}

PW_API int32_t Pw_WriteRead(PwTransferControl* control, const PwHeaderFileParams* header,
                            PwDataFileParams* data) {
  return Lib().WriteRead(control, header, data);
}

PW_API int32_t Pw_Write(const PwSendFileParams* file) {
  return Lib().Write(file);
}
PW_API int32_t Pw_Read(PwDataFileParams* file) {
  return Lib().Read(file);
}

PW_API int32_t Pw_EchoBack(PwTransferControl* control, const PwSendFileParams* request,
                           PwDataFileParams* answer) {
  return Lib().EchoBack(control, request, answer);
}

PW_API int32_t Pw_SignalWrite(int32_t lines) {
  return Lib().SignalWrite(lines);
}
PW_API int32_t Pw_Close(void) {
  return Lib().Close();
}
PW_API void Pw_End(void) {
  Lib().End();
}
PW_API int32_t Pw_Cancel(int32_t request) {
  return Lib().Cancel(request);
}

PW_API int32_t Pw_Version(char** text) {
  if (text && *text)
    std::memcpy(*text, kVersionText, sizeof kVersionText);
  return 0;
}

}  // extern "C"
