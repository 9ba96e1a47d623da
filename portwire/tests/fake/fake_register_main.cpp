// Serves one fake register for test suites that run the communicator as a
// separate process. The command line is described in script.h.

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "portwire/tests/fake/fake_register.h"
#include "portwire/tests/fake/hex.h"

namespace {

int Usage() {
  std::cerr << "usage: fake_register --tcp [PORT] SCRIPT [--log FILE] [--wait SECONDS]\n"
               "       fake_register --usb NODE SCRIPT [--log FILE] [--wait SECONDS]\n"
               "       fake_register --serial [LINK] SCRIPT [--log FILE]\n";
  return 2;
}

// A symbolic link to the pseudo-terminal for as long as the register serves.
class DeviceLink {
 public:
  DeviceLink(std::string link, const std::string& device) : link_(std::move(link)) {
    if (link_.empty())
      return;
    ::unlink(link_.c_str());
    if (::symlink(device.c_str(), link_.c_str()) != 0)
      throw std::runtime_error("cannot make the link " + link_);
  }
  ~DeviceLink() {
    if (!link_.empty())
      ::unlink(link_.c_str());
  }

 private:
  std::string link_;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string logPath;
  fake_register::Options options;
  // Takes --log and --wait, each with its value, out of args wherever they stand, so mode,
  // optional target and script remain. i stays put after an erase because the next argument has
  // moved into its place. An option in the last place, with no value, stays in args.
  for (std::size_t i = 0; i + 1 < args.size();) {
    if (args[i] == "--log") {
      logPath = args[i + 1];
    } else if (args[i] == "--wait") {
      // By hand the PC connects when the user gets there, not within seconds.
      char* end = nullptr;
      const long seconds = std::strtol(args[i + 1].c_str(), &end, 10);
      // Trailing characters are refused, and the value must be 1 to 86400 seconds.
      if (*end != '\0' || seconds <= 0 || seconds > 24 * 3600)
        return Usage();
      options.connectTimeout = std::chrono::seconds(seconds);
    } else {
      ++i;
      continue;
    }
    args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
  }
  if (args.size() < 2)
    return Usage();
  const std::string mode = args[0];
  if (mode != "--tcp" && mode != "--usb" && mode != "--serial")
    return Usage();
  std::string target;
  std::string scriptPath;
  // --tcp and --serial may leave out the target; --usb needs its node, so two arguments for it
  // lead to Usage.
  if (mode != "--usb" && args.size() == 2) {
    scriptPath = args[1];
  } else if (args.size() == 3) {
    target = args[1];
    scriptPath = args[2];
  } else {
    return Usage();
  }

  std::ifstream scriptFile(scriptPath, std::ios::binary);
  if (!scriptFile) {
    std::cerr << "cannot read " << scriptPath << "\n";
    return 2;
  }
  std::ostringstream text;
  text << scriptFile.rdbuf();
  try {
    using fake_register::FakeRegister;
    auto script = fake_register::ParseScript(text.str());
    std::unique_ptr<FakeRegister> fake;
    // The ready line gives the TCP port, the USB node or the serial device.
    std::string ready = target;
    if (mode == "--tcp") {
      fake = FakeRegister::ServeTcp(
          std::move(script), static_cast<std::uint16_t>(target.empty() ? 0 : std::stoi(target)),
          options);
      ready = std::to_string(fake->port());
    } else if (mode == "--usb") {
      fake = FakeRegister::ServeUsb(std::move(script), target, options);
    } else {
      fake = FakeRegister::ServeSerial(std::move(script));
      ready = fake->device();
    }
    // The link is made once the device name is known and is removed when it goes out of scope, an
    // exception included.
    const DeviceLink link(mode == "--serial" ? target : "", ready);
    // std::endl flushes, so a process reading stdout sees the ready line without waiting for
    // buffered output.
    std::cout << "ready " << ready << std::endl;
    const std::string failures = fake->Finish();
    if (!logPath.empty()) {
      std::ofstream log(logPath, std::ios::binary);
      for (const auto& packet : fake->packets()) {
        // One log line per received packet: its kind in hex, a space, its data in hex.
        const auto data = packet.data;
        log << fake_register::Hex({packet.kind}) << ' ' << fake_register::Hex(data, data.size())
            << '\n';
      }
    }
    // Exit status: 0 when the script played as written, 1 when it did not, 2 for usage, file or
    // setup errors.
    if (!failures.empty()) {
      std::cerr << failures;
      return 1;
    }
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 2;
  }
}
