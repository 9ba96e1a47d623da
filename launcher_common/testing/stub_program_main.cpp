// A stand-in for a program that a launcher starts (a tool, the installer):
// it records its argument vector in "<its own path>.args", one argument a
// line, and ends; when the FIFO "<its own path>.hold" exists, it first waits
// until the test has opened and closed that FIFO's writing end.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  const std::string self = argv[0];
  const std::string record = self + ".args";
  {
    // Written whole under another name first: a reader never sees half of it.
    std::ofstream out(record + ".part", std::ios::binary | std::ios::trunc);
    for (int i = 0; i < argc; ++i)
      out << argv[i] << '\n';
    if (!out)
      return 1;
  }
  if (std::rename((record + ".part").c_str(), record.c_str()) != 0)
    return 1;

  const std::string hold = self + ".hold";
  if (std::filesystem::is_fifo(hold)) {
    const int fd = ::open(hold.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      char buffer[64];
      ssize_t got;
      while ((got = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (got < 0 && errno != EINTR)
          break;
      }
      ::close(fd);
    }
  }
  return 0;
}
