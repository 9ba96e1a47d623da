/*
 * Installs an application-wide filter, only once, that turns a plain Return or Enter on a focused,
 * enabled push button into a click. PressKeyOf sorts keys into press, repeat or other for controls
 * that are not buttons but act like them.
 */
#include "tool_common/qt/return_key.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QToolButton>
#include <memory>

#include "platform/qt/application_filter.h"

namespace tool {

namespace {

class ReturnPressesFocusedButton : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress)
      return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
      return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
      return false;
    // Check boxes and option buttons are no push buttons, nor are the tool
    // buttons of Qt's own widgets (the calendar's and the file dialogs' bars).
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button) ||
        qobject_cast<QToolButton*>(button) || !button->hasFocus() || !button->isEnabled()) {
      return false;
    }
    // Returning true after the click stops the key here, so a dialog does not also press its
    // default button.
    button->click();
    return true;
  }
};

}  // namespace

PressKey PressKeyOf(const QKeyEvent& key) {
  const bool pressKey =
      key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
  if (!pressKey || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
    return PressKey::kOther;
  // Repeats of a held key are reported apart from the first press, so the control can swallow them
  // without pressing again.
  return key.isAutoRepeat() ? PressKey::kRepeat : PressKey::kPress;
}

void PressFocusedButtonsOnReturn() {
  platform::InstallApplicationFilterOnce(
      "ReturnPressesFocusedButton", [] { return std::make_unique<ReturnPressesFocusedButton>(); });
}

}  // namespace tool
