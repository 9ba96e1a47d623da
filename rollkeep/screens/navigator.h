#pragma once
// The hand-over between the journal tool's two main windows: the start
// window (OpenForm) and the viewer (RollkeepForm), one shown at a time. A
// window hands over by asking for the next one, which is loaded afresh; the
// calling window then unloads, which ends nothing. Only the start window's
// own close ends the program. The program uses the Qt navigator
// (navigator_qt.h); tests a scripted one.

#include <chrono>
#include <optional>

#include "rollkeep/core/rollkeep_session.h"

namespace rollkeep {

enum class MainWindow { kStart, kViewer };

class Navigator {
 public:
  // The session outlives the navigator.
  explicit Navigator(RollkeepSession& session) : session_(session) {}
  virtual ~Navigator() = default;
  Navigator(const Navigator&) = delete;
  Navigator& operator=(const Navigator&) = delete;

  RollkeepSession& session() const { return session_; }
  const tool::TextCatalogue& catalogue() const { return session_.catalogue(); }
  tool::UiServices& ui() const { return session_.ui(); }

  // The next main window shown, the calling one unloaded.
  virtual void HandOver(MainWindow next) = 0;
  // The start window has unloaded by the user's wish: the program ends.
  virtual void End() = 0;
  // The active window takes input (true) or not while a transfer runs.
  virtual void SetWindowEnabled(bool enabled) = 0;
  // CalendarForm for the date box of the index (0 start, 1 end), showing the
  // date: the date the user picked, nullopt when the calendar was closed.
  virtual std::optional<std::chrono::year_month_day> PickDate(
      int index, std::chrono::year_month_day shown) = 0;

 private:
  RollkeepSession& session_;
};

// Disables the active window for one scope.
class DisabledWindow {
 public:
  explicit DisabledWindow(Navigator& navigator) : navigator_(navigator) {
    navigator_.SetWindowEnabled(false);
  }
  ~DisabledWindow() { navigator_.SetWindowEnabled(true); }
  DisabledWindow(const DisabledWindow&) = delete;
  DisabledWindow& operator=(const DisabledWindow&) = delete;

 private:
  Navigator& navigator_;
};

}  // namespace rollkeep
