#pragma once
// Whether a control got or lost the focus by the user's move (Tab, a click, a
// shortcut) rather than by a menu, a popup or another window taking it for a
// while: only such a move ends an edit or checks a field.

#include <Qt>

namespace tool {

inline bool IsUserFocusMove(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
         reason != Qt::MenuBarFocusReason;
}

}  // namespace tool
