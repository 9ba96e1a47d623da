#pragma once
// The navigator of the program: the start window and the viewer as Qt
// windows, one shown at a time (tool::MainWindowSwitch), the calendar over
// the viewer, and the base of the two main windows.

#include <functional>
#include <memory>
#include <optional>

#include "rollkeep/screens/navigator.h"
#include "tool_common/qt/disabled_while_running.h"
#include "tool_common/qt/main_form.h"

namespace rollkeep {

class QtNavigator;

// The base of the main windows (tool::MainForm: fixed border, no maximise
// button, centred, F1 the manual) with the journal tool's navigator. The
// user's close (close box or system menu) takes the window's own road, which
// closes it.
class MainForm : public tool::MainForm {
 public:
  explicit MainForm(QtNavigator& navigator);

 protected:
  // What the user's close does: the start window ends the program, the
  // viewer returns to the start window.
  virtual void ClosedByUser() = 0;
  bool CloseRequested() final;

  QtNavigator& navigator() const { return navigator_; }

 private:
  QtNavigator& navigator_;
};

// Shows the calendar modally for a date box: the picked date, or nullopt.
using CalendarWindow = std::function<std::optional<std::chrono::year_month_day>(
    QtNavigator&, int index, std::chrono::year_month_day shown)>;

class QtNavigator : public Navigator, public tool::MainFormHost {
 public:
  explicit QtNavigator(RollkeepSession& session);
  ~QtNavigator() override;

  // Shows the first window, the start window.
  void Start();
  // The main window shown; null once the program has ended.
  MainForm* current() const { return static_cast<MainForm*>(windows_.current()); }
  bool ended() const { return windows_.ended(); }
  // What ends the program (the program quits its event loop).
  void SetOnEnd(std::function<void()> onEnd) { windows_.SetOnEnd(std::move(onEnd)); }
  // Tests show a calendar of their own.
  void SetCalendarWindow(CalendarWindow calendar) { calendar_ = std::move(calendar); }
  // The event loop until the program ends; an end by the desktop takes
  // EndByDesktop.
  void Run();

  void HandOver(MainWindow next) override;
  void End() override;
  void SetWindowEnabled(bool enabled) override;
  std::optional<std::chrono::year_month_day> PickDate(int index,
                                                      std::chrono::year_month_day shown) override;

  // The desktop ends the program (a termination signal): the work files and
  // the decoded INI files go as the windows' closes would delete them.
  void EndByDesktop();

  // tool::MainFormHost.
  void Closed(tool::MainForm& window) override { windows_.Closed(window); }
  void ShowHelpFile() override { session().ShowHelpFile(); }

 private:
  std::unique_ptr<MainForm> Create(MainWindow kind);

  // The unloads of the windows end nothing: only End does.
  tool::MainWindowSwitch windows_;
  MainWindow currentKind_ = MainWindow::kStart;
  CalendarWindow calendar_;
  // The window disabled while a transfer runs, with the control that
  // started it.
  std::optional<tool::DisabledWhileRunning> running_;
};

}  // namespace rollkeep
