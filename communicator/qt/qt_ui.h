#pragma once
// The communicator's windows in Qt. The application object is made only when
// a window is needed, so that runs that end before any window (no arguments,
// bad arguments, a quiet loading failure) need no display.

#include <QApplication>
#include <memory>

#include "communicator/application.h"

namespace communicator {

class QtCommunicatorUi : public CommunicatorUi {
 public:
  explicit QtCommunicatorUi(const char* programPath);
  ~QtCommunicatorUi() override;

  void ShowMessage(const ResultMessage& message) override;
  void RunProgressDialog(ProgressLogic& logic) override;

 private:
  void EnsureApplication();

  // Qt sees the program path alone, so that it takes none of the arguments.
  int argc_ = 1;
  char* argv_[2];
  std::unique_ptr<QApplication> application_;
};

}  // namespace communicator
