#pragma once
// The register of an end-to-end test: the real communicator installed in a
// program folder as the installation places it, and the fake register on the
// USB node below it (QRM910_USB_DIR), with portwire's own times shortened
// and TMP unset, so that the communicator keeps its copies in its TMP/.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/testing/scoped_env.h"
#include "portwire/tests/fake/fake_register.h"

namespace register_data {

class RegisterOnUsb {
 public:
  // Installs the communicator and the folder of the USB node; throws
  // std::runtime_error when a copy fails.
  explicit RegisterOnUsb(const std::filesystem::path& programFolder);
  ~RegisterOnUsb();
  RegisterOnUsb(const RegisterOnUsb&) = delete;
  RegisterOnUsb& operator=(const RegisterOnUsb&) = delete;

  // A register that plays the script (the fake register's script format);
  // the one served before goes first, and its node with it.
  void Serve(const std::string& script);
  // The register served last.
  fake_register::FakeRegister* operator->() const { return register_.get(); }

 private:
  testing_support::ScopedEnv scale_{"QRM910_PW_TIMEOUT_SCALE", "0.1"};
  testing_support::ScopedEnv tmp_{"TMP", std::nullopt};
  std::filesystem::path node_;
  testing_support::ScopedEnv usbDir_;
  std::unique_ptr<fake_register::FakeRegister> register_;
};

}  // namespace register_data
