#include "communicator/qt/cancel_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace communicator {
namespace {

// The pipe between the handler and the dialog; a signal handler has no other way.
int pipeFds[2] = {-1, -1};

void OnTerminationRequest(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(pipeFds[1], &byte, 1);
}

}  // namespace

void InstallCancelSignals() {
  if (pipeFds[0] >= 0 || ::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0)
    return;
  struct sigaction action {};
  action.sa_handler = OnTerminationRequest;
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int CancelSignalFd() {
  return pipeFds[0];
}

}  // namespace communicator
