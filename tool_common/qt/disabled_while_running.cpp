/*
 * Disables an area for the object's lifetime; on destruction it enables it again and focuses the
 * control focused at construction, or else the window's first control that can take the focus.
 */
#include "tool_common/qt/disabled_while_running.h"

#include <QWidget>

namespace tool {

namespace {

// Only a visible, enabled control of this very window whose focus policy includes Tab counts.
bool TakesTheFocus(const QWidget& control, const QWidget& window) {
  return control.window() == &window && control.isVisible() && control.isEnabled() &&
         (control.focusPolicy() & Qt::TabFocus) != 0;
}

// The first control of the window in Tab's order that can take the focus
// now; null for none.
QWidget* FirstControl(QWidget& window) {
  for (QWidget* control = window.nextInFocusChain(); control && control != &window;
       control = control->nextInFocusChain()) {
    if (TakesTheFocus(*control, window))
      return control;
  }
  return nullptr;
}

}  // namespace

DisabledWhileRunning::DisabledWhileRunning(QWidget& area)
    : area_(&area), starter_(area.window()->focusWidget()) {
  area.setEnabled(false);
}

DisabledWhileRunning::~DisabledWhileRunning() {
  // The area was destroyed while the action ran: nothing to enable or focus.
  if (!area_)
    return;
  area_->setEnabled(true);
  QWidget& window = *area_->window();
  // A hidden window gets no focus.
  if (!window.isVisible())
    return;
  QWidget* control =
      starter_ && TakesTheFocus(*starter_, window) ? starter_.data() : FirstControl(window);
  if (control)
    control->setFocus(Qt::OtherFocusReason);
}

}  // namespace tool
