/*
 * Opens the register's end of each link with POSIX calls: a loopback TCP listener, a
 * sequenced-packet Unix listener at a path, and a pseudo-terminal whose master it keeps. Every
 * descriptor is opened close-on-exec and held in a platform::UniqueFd, and each function throws
 * std::runtime_error when a step fails.
 */
#include "portwire/tests/fake/link_endpoints.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace fake_register {

LoopbackListener ListenOnLoopback(std::uint16_t port, int backlog) {
  platform::UniqueFd listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!listener)
    throw std::runtime_error("fake register: no socket");
  const int yes = 1;
  ::setsockopt(listener.get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  // getsockname reads back the bound address, so asking for port 0 yields the port the system
  // chose.
  socklen_t length = sizeof address;
  if (::bind(listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener.get(), backlog) != 0 ||
      ::getsockname(listener.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("fake register: cannot listen on port " + std::to_string(port));
  return {std::move(listener), ntohs(address.sin_port)};
}

platform::UniqueFd ListenAtNode(const std::filesystem::path& node, int backlog) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = node.string();
  // sun_path needs room for the terminating NUL, so a path as long as the field is refused.
  if (path.size() >= sizeof address.sun_path)
    throw std::runtime_error("fake register: node path too long");
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  platform::UniqueFd listener(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0));
  if (!listener)
    throw std::runtime_error("fake register: no socket");
  ::unlink(path.c_str());
  if (::bind(listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener.get(), backlog) != 0)
    throw std::runtime_error("fake register: cannot listen at " + path);
  return listener;
}

PseudoTerminal OpenPseudoTerminal() {
  platform::UniqueFd master(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
  char name[128] = {};
  // The slave opens only after grantpt and unlockpt; ptsname_r gives its path.
  if (!master || ::grantpt(master.get()) != 0 || ::unlockpt(master.get()) != 0 ||
      ::ptsname_r(master.get(), name, sizeof name) != 0)
    throw std::runtime_error("fake register: no pseudo-terminal");
  ::fcntl(master.get(), F_SETFL, ::fcntl(master.get(), F_GETFL) | O_NONBLOCK);
  return {std::move(master), name};
}

PseudoTerminal OpenRawPseudoTerminal() {
  PseudoTerminal terminal = OpenPseudoTerminal();
  // Set on the master, the settings are the slave's.
  termios settings{};
  ::tcgetattr(terminal.master.get(), &settings);
  ::cfmakeraw(&settings);
  ::tcsetattr(terminal.master.get(), TCSANOW, &settings);
  return terminal;
}

}  // namespace fake_register
