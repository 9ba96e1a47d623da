#include "tool_common/qt/first_window_report.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <charconv>
#include <cstdlib>
#include <string_view>

namespace tool {

namespace {

// Watches every window's expose; the first exposed one gets the report once
// its expose (and with it the widgets' first paint) has been handled.
class FirstWindowReporter : public QObject {
 public:
  FirstWindowReporter(int fd, QObject* parent) : QObject(parent), fd_(fd) {}
  ~FirstWindowReporter() override { Close(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && !reportPending_) {
      const auto* window = qobject_cast<QWindow*>(watched);
      if (window && window->isExposed()) {
        reportPending_ = true;
        QTimer::singleShot(0, this, [this] { Report(); });
      }
    }
    return false;
  }

 private:
  void Report() {
    constexpr std::string_view line = "shown\n";
    [[maybe_unused]] const ssize_t written = ::write(fd_, line.data(), line.size());
    Close();
    QCoreApplication::instance()->removeEventFilter(this);
    deleteLater();
  }
  void Close() {
    if (fd_ >= 0)
      ::close(fd_);
    fd_ = -1;
  }

  int fd_;
  bool reportPending_ = false;
};

}  // namespace

void ReportFirstWindowTo(int fd) {
  auto* application = QCoreApplication::instance();
  if (fd < 0 || !application)
    return;
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  application->installEventFilter(new FirstWindowReporter(fd, application));
}

void ReportFirstWindowWhenAsked() {
  const char* value = std::getenv(kFirstWindowFdVariable);
  if (!value)
    return;
  const std::string_view text(value);
  int fd = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fd);
  ::unsetenv(kFirstWindowFdVariable);
  // Only a descriptor this process was given open; never stdin, stdout or stderr.
  if (error != std::errc() || end != text.data() + text.size() || fd <= STDERR_FILENO ||
      ::fcntl(fd, F_GETFD) < 0)
    return;
  ReportFirstWindowTo(fd);
}

}  // namespace tool
