#include "platform/qt/plain_message_boxes.h"

#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <memory>

#include "platform/qt/application_filter.h"

namespace platform {

namespace {

// Sets the texts of a message box about to show to plain text, before the box
// lays itself out: it then wraps and sizes them as the plain texts they are.
class PlainMessageBoxTexts final : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show)
      return false;
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (!box)
      return false;
    // The box's own setting carries over to its informative text.
    if (box->textFormat() == Qt::AutoText)
      box->setTextFormat(Qt::PlainText);
    // An informative text given after the box's setting comes in Qt's
    // automatic format all the same.
    auto* informative = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"),
                                                Qt::FindDirectChildrenOnly);
    if (informative && informative->textFormat() == Qt::AutoText)
      informative->setTextFormat(Qt::PlainText);
    return false;
  }
};

}  // namespace

void ShowMessageBoxTextsPlain() {
  InstallApplicationFilterOnce("MessageBoxTextsPlain",
                               [] { return std::make_unique<PlainMessageBoxTexts>(); });
}

}  // namespace platform
