#include "tool_common/qt/termination_signals.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tool {

namespace {

// How long the event loop has to take a signal before the process ends
// without it: a program busy on its main thread still ends within a second.
constexpr std::chrono::milliseconds kTakeUpLimit(800);

// The signal handler's end of the pipe to the event loop.
int signalWriteEnd = -1;
// The handler's end of the pipe to the watchdog.
int watchdogWriteEnd = -1;
// Set on the main thread once a signal's byte has been read.
bool terminationRequested = false;
// Written by the handler, read by the watchdog thread.
std::atomic<int> lastSignal{0};
std::atomic<unsigned> signalsArrived{0};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<unsigned>::is_always_lock_free,
              "a signal handler may only touch lock-free atomics");

// The main thread tells the watchdog how many signals it took up.
struct TakeUp {
  std::mutex mutex;
  std::condition_variable changed;
  unsigned taken = 0;
};

// Never destroyed: the watchdog may still wait on it while the program ends.
TakeUp& TakeUpOfSignals() {
  static TakeUp* const takeUp = new TakeUp;
  return *takeUp;
}

void OnSignal(int signal) {
  const int saved = errno;
  lastSignal = signal;
  ++signalsArrived;
  const char byte = 1;
  [[maybe_unused]] ssize_t written = ::write(signalWriteEnd, &byte, 1);
  written = ::write(watchdogWriteEnd, &byte, 1);
  errno = saved;
}

// Waits for signals and gives the event loop kTakeUpLimit to take each one
// up; when it did not, the signal ends the process as it would without a
// handler. Every signal is watched, a second one too: a program whose loop
// has ended and that is stuck on its way out still ends by it.
void Watch(int readEnd) {
  TakeUp& takeUp = TakeUpOfSignals();
  while (true) {
    char byte = 0;
    const ssize_t got = ::read(readEnd, &byte, 1);
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0)
      return;
    const unsigned arrived = signalsArrived;
    std::unique_lock lock(takeUp.mutex);
    if (takeUp.changed.wait_for(lock, kTakeUpLimit,
                                [&takeUp, arrived] { return takeUp.taken >= arrived; }))
      continue;
    const int signal = lastSignal;
    ::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
  }
}

}  // namespace

void QuitOnTerminationSignals() {
  if (signalWriteEnd >= 0 || !QCoreApplication::instance())
    return;
  int ends[2];
  int watchdogEnds[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0)
    return;
  if (::pipe2(watchdogEnds, O_CLOEXEC) != 0) {
    ::close(ends[0]);
    ::close(ends[1]);
    return;
  }
  signalWriteEnd = ends[1];
  watchdogWriteEnd = watchdogEnds[1];
  // The write end must never block the handler; the watchdog's read blocks.
  ::fcntl(watchdogWriteEnd, F_SETFL, O_NONBLOCK);
  std::thread(Watch, watchdogEnds[0]).detach();

  auto* notifier =
      new QSocketNotifier(ends[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [fd = ends[0]] {
    char bytes[16];
    while (::read(fd, bytes, sizeof bytes) > 0) {
    }
    terminationRequested = true;
    {
      TakeUp& takeUp = TakeUpOfSignals();
      const std::lock_guard lock(takeUp.mutex);
      // Every signal whose byte was read above arrived before this.
      takeUp.taken = signalsArrived;
    }
    TakeUpOfSignals().changed.notify_all();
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
