#pragma once
// The ProgramStarter of the launchers' windows: the started program's end is
// noticed on the event loop (polled between pauses), so the window stays
// served while the program runs.

#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

#include "launcher_common/program_starter.h"
#include "platform/process.h"

namespace launcher {

class QtProgramStarter final : public QObject, public ProgramStarter {
 public:
  QtProgramStarter();

  bool Start(const std::filesystem::path& program, const std::vector<std::string>& arguments,
             std::function<void()> onEnded = {}) override;

 private:
  struct Watched {
    platform::ChildProcess process;
    std::function<void()> onEnded;
  };
  void Poll();

  std::vector<Watched> watched_;
  QTimer poll_;
};

}  // namespace launcher
