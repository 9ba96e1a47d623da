/*
 * Binds the PortwireLibrary interface to the library's C entry points. Each method passes its
 * references to the library as pointers and returns the library's code unchanged.
 * MakePortwireLibrary hands out this binding, and tests can put their own implementation in its
 * place.
 */
#include "communicator/portwire_library.h"

namespace communicator {
namespace {

class Portwire final : public PortwireLibrary {
 public:
  int32_t Initialize() override { return Pw_Initialize(); }
  int32_t OpenRs(const PwOpenRsParams& params) override { return Pw_Open_RS(&params); }
  int32_t OpenNwk(const PwOpenNwkParams& params) override { return Pw_Open_NWK(&params); }
  int32_t OpenUsb(const PwOpenUsbParams& params) override { return Pw_Open_USB(&params); }
  int32_t WriteRead(PwTransferControl& control, const PwHeaderFileParams* header,
                    PwDataFileParams* data) override {
    return Pw_WriteRead(&control, header, data);
  }
  int32_t Cancel(int32_t request) override { return Pw_Cancel(request); }
  int32_t Close() override { return Pw_Close(); }
  // Only End returns nothing, because Pw_End gives no code to pass back.
  void End() override { Pw_End(); }
};

}  // namespace

std::unique_ptr<PortwireLibrary> MakePortwireLibrary() {
  return std::make_unique<Portwire>();
}

}  // namespace communicator
