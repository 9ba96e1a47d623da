/*
 * Sets up a test register: the constructor installs the communicator in a program folder and
 * creates the USB node's folder, and Serve starts a fake register playing a script on that node.
 */
#include "data/testing/register_on_usb.h"

#include "data/testing/staged_installation.h"
#include "portwire/tests/fake/script.h"

namespace register_data {
namespace fs = std::filesystem;

// usbDir_ is initialised after node_, since it is declared after it, so node_ is ready here.
RegisterOnUsb::RegisterOnUsb(const fs::path& programFolder)
    : node_(programFolder / "dev/N920J001"),
      usbDir_("QRM910_USB_DIR", node_.parent_path().string()) {
  InstallCommunicator(programFolder);
  fs::create_directories(node_.parent_path());
}

RegisterOnUsb::~RegisterOnUsb() = default;

void RegisterOnUsb::Serve(const std::string& script) {
  // The old register is dropped before the new one serves the same node.
  register_.reset();
  register_ = fake_register::FakeRegister::ServeUsb(fake_register::ParseScript(script), node_);
}

}  // namespace register_data
