#include "tool_common/qt/menu_bar_escape.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <memory>

#include "platform/qt/application_filter.h"

namespace tool {

namespace {

// The menu bar whose title opens the menu; null for a submenu or a menu of
// no menu bar.
QMenuBar* MenuBarOf(const QMenu& menu) {
  for (QObject* owner : menu.menuAction()->associatedObjects()) {
    if (auto* bar = qobject_cast<QMenuBar*>(owner))
      return bar;
  }
  return nullptr;
}

// Lets Qt close the menu on its Escape, then gives the menu bar the Escape
// that makes it let go of the keyboard, as the user's second one did.
class MenuBarEscape : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (passing_ || event->type() != QEvent::KeyPress ||
        !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
      return false;
    auto* menu = qobject_cast<QMenu*>(watched);
    QMenuBar* bar = menu ? MenuBarOf(*menu) : nullptr;
    if (!bar)
      return false;
    {
      const QScopedValueRollback passing(passing_, true);
      QCoreApplication::sendEvent(menu, event);
    }
    // The bar holds the keyboard only when the menu was opened from it, not
    // when the same menu popped up elsewhere.
    if (bar->hasFocus() && !QApplication::activePopupWidget()) {
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(bar, &escape);
    }
    return true;
  }

 private:
  bool passing_ = false;
};

}  // namespace

void LeaveTheMenuBarOnEscape() {
  platform::InstallApplicationFilterOnce("LeaveTheMenuBarOnEscape",
                                         [] { return std::make_unique<MenuBarEscape>(); });
}

}  // namespace tool
