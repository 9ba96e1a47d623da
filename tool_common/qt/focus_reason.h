#pragma once
// Whether a control got or lost the focus by the user's move (Tab, a click, a
// shortcut) rather than by a menu, a popup or another window taking it for a
// while: only such a move ends an edit or checks a field.

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>
#include <Qt>

namespace tool {

inline bool IsUserFocusMove(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
         reason != Qt::MenuBarFocusReason;
}

// The same for a focus event as it arrives. A popup that opens can also take
// the focus into a control of its own with no particular reason (a combo
// box's list that drops down): the control that had it is not left either.
inline bool IsUserFocusMove(const QFocusEvent& event) {
  if (!IsUserFocusMove(event.reason()))
    return false;
  const QWidget* now = QApplication::focusWidget();
  return !(event.lostFocus() && now && now->window()->windowType() == Qt::Popup);
}

}  // namespace tool
