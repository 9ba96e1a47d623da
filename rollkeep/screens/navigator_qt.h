#pragma once
// The navigator of the program: the start window and the viewer as Qt
// windows, one shown at a time, the calendar over the viewer, and the base
// of the two main windows.

#include <QWidget>
#include <functional>
#include <memory>

#include "rollkeep/screens/navigator.h"

namespace rollkeep {

class QtNavigator;

// The base of the main windows: a fixed border without maximise button,
// centred on the screen when shown; the user's close (close box or system
// menu) goes to the window's logic.
class MainForm : public QWidget {
 public:
  explicit MainForm(QtNavigator& navigator);

  // A close of the window: byUser for its close box or system menu.
  void HandleClose(bool byUser);

 protected:
  // What the user's close does: the start window ends the program, the
  // viewer returns to the start window.
  virtual void ClosedByUser() = 0;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  QtNavigator& navigator() const { return navigator_; }

 private:
  QtNavigator& navigator_;
};

// Shows the calendar modally for a date box: the picked date, or nullopt.
using CalendarWindow = std::function<std::optional<std::chrono::year_month_day>(
    QtNavigator&, int index, std::chrono::year_month_day shown)>;

class QtNavigator : public Navigator {
 public:
  explicit QtNavigator(RollkeepSession& session);
  ~QtNavigator() override;

  // Shows the first window, the start window.
  void Start();
  // The main window shown; null once the program has ended.
  MainForm* current() const { return current_.get(); }
  bool ended() const { return ended_; }
  // What ends the program (the program quits its event loop).
  void SetOnEnd(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }
  // Tests show a calendar of their own.
  void SetCalendarWindow(CalendarWindow calendar) { calendar_ = std::move(calendar); }

  void HandOver(MainWindow next) override;
  void End() override;
  void SetWindowEnabled(bool enabled) override;
  std::optional<std::chrono::year_month_day> PickDate(int index,
                                                      std::chrono::year_month_day shown) override;

  // The desktop ends the program (a termination signal): the work files and
  // the decoded INI files go as the windows' closes would delete them.
  void EndByDesktop();

 private:
  std::unique_ptr<MainForm> Create(MainWindow kind);
  void DropCurrent();

  std::unique_ptr<MainForm> current_;
  MainWindow currentKind_ = MainWindow::kStart;
  CalendarWindow calendar_;
  std::function<void()> onEnd_;
  bool ended_ = false;
};

}  // namespace rollkeep
