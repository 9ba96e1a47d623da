/*
 * Reads a QMessageBox's title, label text, format and default button. It also schedules a
 * zero-delay timer that takes the next modal box, records it into the caller's ShownBox and clicks
 * the requested button.
 */
#include "tool_common/qt/testing/message_box_answer.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "tool_common/qt/testing/modal_answer.h"
#include "tool_common/qt/testing/whole_text_check.h"

namespace tool::testing {

ShownBox ReadBox(const QMessageBox& box) {
  ShownBox shown;
  shown.title = box.windowTitle();
  if (const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
    shown.text = ShownText(*label);
    shown.format = label->textFormat();
  }
  if (QPushButton* byDefault = box.defaultButton())
    shown.defaultButton = box.standardButton(byDefault);
  return shown;
}

void AnswerNextBox(QMessageBox::StandardButton button, ShownBox& shown) {
  // The timer fires once the box's event loop runs; shown is captured by reference and must
  // outlive the box.
  QTimer::singleShot(0, [button, &shown] {
    auto* box = ActiveModalAs<QMessageBox>("a message box");
    if (!box)
      return;
    shown = ReadBox(*box);
    QAbstractButton* answer = box->button(button);
    if (!answer) {
      ADD_FAILURE() << "the box has not the button " << button;
      box->close();
      return;
    }
    answer->click();
  });
}

}  // namespace tool::testing
