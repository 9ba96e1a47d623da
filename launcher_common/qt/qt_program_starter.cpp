#include "launcher_common/qt/qt_program_starter.h"

namespace launcher {

namespace {

// How often a watched program is looked at; a launcher waits for people.
constexpr int kPollMilliseconds = 50;

}  // namespace

QtProgramStarter::QtProgramStarter() {
  poll_.setInterval(kPollMilliseconds);
  connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
}

bool QtProgramStarter::Start(const std::filesystem::path& program,
                             const std::vector<std::string>& arguments,
                             std::function<void()> onEnded) {
  auto process = platform::ChildProcess::Start(program, arguments);
  if (!process)
    return false;
  // A program nobody waits for is reaped in the background when it ends.
  if (onEnded) {
    watched_.push_back(Watched{std::move(*process), std::move(onEnded)});
    poll_.start();
  }
  return true;
}

void QtProgramStarter::Poll() {
  std::vector<std::function<void()>> ended;
  for (auto it = watched_.begin(); it != watched_.end();) {
    if (it->process.HasEnded()) {
      ended.push_back(std::move(it->onEnded));
      it = watched_.erase(it);
    } else {
      ++it;
    }
  }
  if (watched_.empty())
    poll_.stop();
  // Called last: a handler may start the next program.
  for (auto& handler : ended)
    handler();
}

}  // namespace launcher
