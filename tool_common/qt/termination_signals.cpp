#include "tool_common/qt/termination_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>

namespace tool {

namespace {

// The signal handler's end of the pipe to the event loop.
int signalWriteEnd = -1;
// Set on the main thread once a signal's byte has been read.
bool terminationRequested = false;

void OnSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalWriteEnd, &byte, 1);
  errno = saved;
}

}  // namespace

void QuitOnTerminationSignals() {
  if (signalWriteEnd >= 0 || !QCoreApplication::instance())
    return;
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0)
    return;
  signalWriteEnd = ends[1];
  auto* notifier =
      new QSocketNotifier(ends[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [fd = ends[0]] {
    char bytes[16];
    while (::read(fd, bytes, sizeof bytes) > 0) {
    }
    terminationRequested = true;
    // quit() does nothing before the main loop runs; exit() ends every
    // running loop, a start-up message box's included.
    QCoreApplication::exit(0);
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGHUP, SIGINT})
    ::sigaction(signal, &action, nullptr);
}

bool TerminationRequested() {
  return terminationRequested;
}

int ExecUnlessTerminated() {
  return terminationRequested ? 0 : QApplication::exec();
}

}  // namespace tool
