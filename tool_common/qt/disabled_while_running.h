#pragma once
// A window that takes no input while an action it started runs (a
// communicator run, a card transfer): disabled for a scope, and then given
// back with the focus where it was when the action started, on the control
// that started it. Disabling takes the focus away and enabling alone gives it
// to nothing, so that Return would do nothing. Where that control is gone,
// hidden or disabled by then, the window's first control takes the focus; a
// window that handed over (hidden, or destroyed) is left alone.

#include <QPointer>

class QWidget;

namespace tool {

class DisabledWhileRunning {
 public:
  // Disables area: the window, or the part of it (its client area) that
  // holds its controls.
  explicit DisabledWhileRunning(QWidget& area);
  ~DisabledWhileRunning();
  DisabledWhileRunning(const DisabledWhileRunning&) = delete;
  DisabledWhileRunning& operator=(const DisabledWhileRunning&) = delete;

 private:
  QPointer<QWidget> area_;
  QPointer<QWidget> starter_;
};

}  // namespace tool
