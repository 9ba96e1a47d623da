#include "tool_common/qt/desktop_opener.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "platform/process.h"
#include "tool_common/open_failure_message.h"
#include "tool_common/qt/qt_process_waiter.h"

namespace tool {

namespace {

// How often the opener is looked at; failures come within a second or two.
constexpr int kPollMilliseconds = 100;

// Watches one started xdg-open; removes itself when done.
class OpenerWatch : public QObject {
 public:
  OpenerWatch(std::filesystem::path target, platform::ChildProcess opener,
              std::function<void(const MessageBox&)> report)
      : QObject(QCoreApplication::instance()),
        target_(std::move(target)),
        opener_(std::move(opener)),
        report_(std::move(report)) {
    started_.start();
    poll_.setInterval(kPollMilliseconds);
    connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
    poll_.start();
  }

 private:
  void Poll() {
    if (opener_.HasEnded()) {
      // A box opened during a communicator run would take no input and hold
      // the run's wait: the failure is told once the run has ended.
      if (ProcessWaitUnderWay())
        return;
      poll_.stop();
      deleteLater();
      if (const auto failure = platform::OpenFailureOfExit(opener_.ExitCode().value_or(-1)))
        report_(OpenFailureMessage(target_, *failure));
    } else if (started_.elapsed() >= kOpenerWatchTime.count()) {
      // The viewer runs; it is reaped in the background when it ends.
      poll_.stop();
      deleteLater();
    }
  }

  std::filesystem::path target_;
  platform::ChildProcess opener_;
  std::function<void(const MessageBox&)> report_;
  QElapsedTimer started_;
  QTimer poll_;
};

}  // namespace

void OpenOnDesktop(const std::filesystem::path& target, const std::filesystem::path& workingFolder,
                   std::function<void(const MessageBox&)> report) {
  platform::ShellOpening opening = platform::ShellOpen(target, workingFolder);
  if (!opening.opener) {
    report(OpenFailureMessage(target, opening.failure.value_or(platform::OpenFailure::kFailed)));
    return;
  }
  new OpenerWatch(target, std::move(*opening.opener), std::move(report));
}

}  // namespace tool
