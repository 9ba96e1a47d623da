#include "tool_common/qt/qt_process_waiter.h"

#include <signal.h>

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace tool {

namespace {

// How often the process is polled; the event loop sleeps in between.
constexpr int kPollMilliseconds = 20;

// The waits under way on the main thread (a wait's events may start another).
int waitsUnderWay = 0;

class WaitUnderWay {
 public:
  WaitUnderWay() { ++waitsUnderWay; }
  ~WaitUnderWay() { --waitsUnderWay; }
  WaitUnderWay(const WaitUnderWay&) = delete;
  WaitUnderWay& operator=(const WaitUnderWay&) = delete;
};

// Drops the user's input for the application while it is installed.
class InputBlocker : public QObject {
 public:
  InputBlocker() { QCoreApplication::instance()->installEventFilter(this); }
  ~InputBlocker() override { QCoreApplication::instance()->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::NonClientAreaMouseButtonPress:
      case QEvent::NonClientAreaMouseButtonRelease:
      case QEvent::NonClientAreaMouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TabletPress:
      case QEvent::TabletRelease:
      case QEvent::Gesture:
      case QEvent::NativeGesture:
        return true;
      case QEvent::Close:
        event->ignore();
        return true;
      default:
        return QObject::eventFilter(watched, event);
    }
  }
};

}  // namespace

void QtProcessWaiter::WaitUntilEnded(platform::ChildProcess& process) {
  if (process.HasEnded())
    return;
  if (QCoreApplication::instance()) {
    const WaitUnderWay underWay;
    const InputBlocker blocker;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(kPollMilliseconds);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (process.HasEnded())
        loop.quit();
    });
    poll.start();
    loop.exec();
  }
  // The loop also ends when the application quits (the desktop ending the
  // tool): the process gets the termination too (the communicator takes it
  // as Cancel) and is waited for, so that nothing is read before it has ended.
  if (!process.HasEnded())
    ::kill(process.id(), SIGTERM);
  process.Wait();
}

bool ProcessWaitUnderWay() {
  return waitsUnderWay > 0;
}

}  // namespace tool
