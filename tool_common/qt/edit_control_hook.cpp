/*
 * Filters one hooked text box, and the viewport of a scrolling one, swallowing paste keys,
 * middle-button clicks, context menus, drags and drops. IsBlocked picks the events, and
 * eventFilter accepts or ignores each one before returning true, so it goes no further. Hook and
 * Unhook keep at most one box hooked.
 */
#include "tool_common/qt/edit_control_hook.h"

#include <QAbstractScrollArea>
#include <QDragMoveEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tool {

namespace {

bool IsPasteKey(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  return key.matches(QKeySequence::Paste) || key.key() == Qt::Key_Paste ||
         (key.key() == Qt::Key_V && (modifiers & Qt::ControlModifier)) ||
         (key.key() == Qt::Key_Insert && (modifiers & Qt::ShiftModifier));
}

}  // namespace

void EditControlHook::Hook(QWidget& edit) {
  Unhook();
  edit_ = &edit;
  edit.installEventFilter(this);
  // A multi-line box receives its mouse, drag and drop events on its viewport, so the viewport is
  // filtered too.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(&edit)) {
    viewport_ = area->viewport();
    viewport_->installEventFilter(this);
  }
}

void EditControlHook::Unhook() {
  if (edit_)
    edit_->removeEventFilter(this);
  if (viewport_)
    viewport_->removeEventFilter(this);
  edit_ = nullptr;
  viewport_ = nullptr;
}

bool EditControlHook::IsBlocked(QEvent& event) {
  switch (event.type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
      return IsPasteKey(static_cast<QKeyEvent&>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      // Only the middle button, which pastes the selection; other buttons pass.
      return static_cast<QMouseEvent&>(event).button() == Qt::MiddleButton;
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

bool EditControlHook::eventFilter(QObject* watched, QEvent* event) {
  if ((watched != edit_ && watched != viewport_) || !IsBlocked(*event))
    return false;
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // Taken here, so that no paste shortcut of the window fires instead.
      event->accept();
      break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
      // An ignored drag enter refuses the drag, so nothing can be dropped on the box.
      static_cast<QDragMoveEvent*>(event)->ignore();
      break;
    default:
      event->ignore();
      break;
  }
  return true;
}

}  // namespace tool
