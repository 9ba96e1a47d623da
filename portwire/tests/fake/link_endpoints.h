#pragma once
// The register's ends of the three links, as the fake register and the
// transfer fuzzers' loopback peer open them: a TCP listener on loopback, a
// SOCK_SEQPACKET listener at the USB node path, a raw pseudo-terminal.

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/unique_fd.h"

namespace fake_register {

struct LoopbackListener {
  platform::UniqueFd socket;
  std::uint16_t port = 0;  // the port it listens on
};

// Listens on 127.0.0.1 at port (0: a free port), with SO_REUSEADDR. Throws
// std::runtime_error when it cannot.
LoopbackListener ListenOnLoopback(std::uint16_t port, int backlog);

// Listens on a SOCK_SEQPACKET Unix socket made at node (in place of whatever
// was there). Throws std::runtime_error when it cannot.
platform::UniqueFd ListenAtNode(const std::filesystem::path& node, int backlog);

struct PseudoTerminal {
  platform::UniqueFd master;
  std::string device;  // the slave's path, which the PC opens as its COM port
};

// A pseudo-terminal in raw mode (nothing the PC sends is echoed or changed),
// its master non-blocking. Throws std::runtime_error when there is none.
PseudoTerminal OpenRawPseudoTerminal();

// A pseudo-terminal as the system makes it, in the terminal's default mode
// (echo, line editing, CR/LF translation, XON/XOFF), its master non-blocking.
// Throws std::runtime_error when there is none.
PseudoTerminal OpenPseudoTerminal();

}  // namespace fake_register
