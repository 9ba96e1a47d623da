#include "tool_common/qt/focus_on_return.h"

#include <QMetaObject>
#include <QWidget>
#include <algorithm>
#include <typeinfo>
#include <vector>

#include "tool_common/qt/main_form.h"

namespace tool {

namespace {

std::type_index KindOf(const MainForm& window) {
  return typeid(window);
}

// The controls of the window's client area, in the order of its focus
// chain: each of them a place that a window of the same kind fills alike.
// Whatever takes no focus (a focus ring, a frame) is no place, nor is what
// stands outside the client area (the menu bar, the scroll area round a
// client area cut to a small screen).
std::vector<QWidget*> Controls(const MainForm& window) {
  std::vector<QWidget*> controls;
  const QWidget* client = window.client();
  for (QWidget* widget = window.nextInFocusChain(); widget && widget != &window;
       widget = widget->nextInFocusChain()) {
    if (widget->focusPolicy() != Qt::NoFocus && client->isAncestorOf(widget))
      controls.push_back(widget);
  }
  return controls;
}

// Whether the control shows with the window: nothing between them hidden on
// purpose. A scroll area just put round a client area cut to the screen
// shows a moment after the window.
bool ShownWithWindow(const QWidget& control, const QWidget& window) {
  for (const QWidget* widget = &control; widget && widget != &window;
       widget = widget->parentWidget()) {
    if (widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
      return false;
  }
  return true;
}

QRect PlaceInClientArea(const MainForm& window, const QWidget& control) {
  return {control.mapTo(window.client(), QPoint(0, 0)), control.size()};
}

}  // namespace

bool FocusOnReturn::IsWayBack(const MainForm& window, const MainForm& previous) const {
  const auto left = left_.find(KindOf(window));
  return left != left_.end() && left->second.next == KindOf(previous);
}

void FocusOnReturn::Leave(const MainForm& window, const MainForm& next) {
  left_.erase(KindOf(window));
  if (IsWayBack(next, window))
    return;
  const QWidget* focused = window.lastFocused();
  if (!focused)
    return;
  const std::vector<QWidget*> controls = Controls(window);
  const auto place = std::find(controls.begin(), controls.end(), focused);
  if (place == controls.end())
    return;
  left_.insert_or_assign(
      KindOf(window),
      Left{KindOf(next), static_cast<int>(place - controls.begin()),
           focused->metaObject()->className(), PlaceInClientArea(window, *focused)});
}

void FocusOnReturn::Return(MainForm& window, const MainForm& previous) {
  if (!IsWayBack(window, previous))
    return;
  const Left left = left_.extract(KindOf(window)).mapped();
  if (window.focusWidget())
    return;
  const std::vector<QWidget*> controls = Controls(window);
  const auto stop = static_cast<std::size_t>(left.stop);
  if (stop >= controls.size())
    return;
  QWidget* control = controls[stop];
  if (left.className != control->metaObject()->className() ||
      left.place != PlaceInClientArea(window, *control) || !control->isEnabled() ||
      !ShownWithWindow(*control, window))
    return;
  // As the window becomes active, the focus goes to this control.
  control->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace tool
