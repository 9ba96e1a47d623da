#include "vorlin/screens/testing/message_box_press.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

namespace vorlin::testing {

// Polls every 5 ms from a timer owned by the application until a visible message box is the active
// modal widget. Only then does the timer stop and get deleted. The box's captions are copied
// before the click, and a box without the requested button is rejected instead.
std::shared_ptr<BoxCaptions> PressOnNextMessageBox(QMessageBox::StandardButton press) {
  auto captions = std::make_shared<BoxCaptions>();
  // Another modal window (the code entry) may come first: look until a box is up.
  auto* watch = new QTimer(qApp);
  watch->setInterval(5);
  QObject::connect(watch, &QTimer::timeout, watch, [watch, captions, press] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
      return;
    watch->stop();
    watch->deleteLater();
    for (QAbstractButton* button : box->buttons())
      (*captions)[box->standardButton(button)] = button->text();
    if (QAbstractButton* button = box->button(press))
      button->click();
    else
      box->reject();
  });
  watch->start();
  return captions;
}

}  // namespace vorlin::testing
