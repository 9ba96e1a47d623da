#include "tool_common/qt/return_key.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QToolButton>

namespace tool {

namespace {

// The filter's name on the application, by which a second call finds it.
constexpr char kFilterName[] = "ReturnPressesFocusedButton";

class ReturnPressesFocusedButton : public QObject {
 public:
  explicit ReturnPressesFocusedButton(QObject* parent) : QObject(parent) {
    setObjectName(QLatin1String(kFilterName));
  }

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
    button->click();
    return true;
  }
};

}  // namespace

void PressFocusedButtonsOnReturn() {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application ||
      application->findChild<QObject*>(QLatin1String(kFilterName), Qt::FindDirectChildrenOnly)) {
    return;
  }
  application->installEventFilter(new ReturnPressesFocusedButton(application));
}

}  // namespace tool
