/*
 * Turns Qt key presses into the item handling's arrow codes and Shift/Ctrl/Alt bit sum, and hands
 * each press to a nudge callback.
 */
#include "crestpad/screens/item_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "crestpad/screens/item_tool.h"

namespace crestpad {

int ItemKeyCode(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Left:
      return kKeyLeft;
    case Qt::Key_Up:
      return kKeyUp;
    case Qt::Key_Right:
      return kKeyRight;
    case Qt::Key_Down:
      return kKeyDown;
    default:
      return 0;
  }
}

int ItemShiftState(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? kShiftState : 0) |
         (modifiers & Qt::ControlModifier ? kCtrlState : 0) |
         (modifiers & Qt::AltModifier ? kAltState : 0);
}

void ItemKeyFilter::InstallOn(QWidget& window) {
  window.installEventFilter(this);
  // Only widgets that exist at this call get the filter.
  for (QWidget* child : window.findChildren<QWidget*>())
    child->installEventFilter(this);
}

bool ItemKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    QWidget* target = QApplication::focusWidget();
    const auto* window = qobject_cast<QWidget*>(parent());
    // A press is seen at the focus widget and again at each parent it travels up to, so matching
    // only the focus widget (or the parent window when nothing has focus) runs nudge once.
    if (watched == (target ? static_cast<QObject*>(target) : window)) {
      const auto* key = static_cast<QKeyEvent*>(event);
      nudge_(ItemKeyCode(key->key()), ItemShiftState(key->modifiers()));
    }
  }
  // The key is never consumed; it still reaches its widget.
  return false;
}

}  // namespace crestpad
