// Serves one fake register for test suites that run the communicator as a
// separate process:
//
//   fake_register --tcp [PORT] SCRIPT [--log FILE]
//   fake_register --usb NODE SCRIPT [--log FILE]
//
// Prints "ready PORT" (TCP) or "ready NODE" (USB) on standard output once it
// listens, plays SCRIPT (see script.h), writes every packet the PC sent to
// FILE (one line each: kind, then data in hexadecimal), and exits 0 when the
// PC did as scripted, 1 otherwise (the differences on standard error), 2 on
// bad arguments.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "portwire/tests/fake/fake_register.h"

namespace {

int Usage() {
  std::cerr << "usage: fake_register --tcp [PORT] SCRIPT [--log FILE]\n"
               "       fake_register --usb NODE SCRIPT [--log FILE]\n";
  return 2;
}

std::string Hex(const fake_register::Bytes& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (const auto byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text.empty() ? "-" : text;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string logPath;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--log" && i + 1 < args.size()) {
      logPath = args[i + 1];
      args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
      break;
    }
  }
  if (args.size() < 2)
    return Usage();
  const bool tcp = args[0] == "--tcp";
  if (!tcp && args[0] != "--usb")
    return Usage();
  std::string target;
  std::string scriptPath;
  if (tcp && args.size() == 2) {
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
    auto script = fake_register::ParseScript(text.str());
    auto fake = tcp ? fake_register::FakeRegister::ServeTcp(
                          std::move(script),
                          static_cast<std::uint16_t>(target.empty() ? 0 : std::stoi(target)))
                    : fake_register::FakeRegister::ServeUsb(std::move(script), target);
    std::cout << "ready " << (tcp ? std::to_string(fake->port()) : target) << std::endl;
    const std::string failures = fake->Finish();
    if (!logPath.empty()) {
      std::ofstream log(logPath, std::ios::binary);
      for (const auto& packet : fake->packets())
        log << Hex({packet.kind}) << ' ' << Hex(packet.data) << '\n';
    }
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
