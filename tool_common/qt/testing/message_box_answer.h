#pragma once
// Answers a real message box in window tests, as the user would, having read
// what it shows: the next modal window must be a QMessageBox, which is read
// and answered once the event loop shows it. Any other modal window fails
// the test and is closed.

#include <QMessageBox>
#include <QString>

namespace tool::testing {

// What a message box shows.
struct ShownBox {
  QString title;
  // Its text as the label shows it (ShownText), and the label's format;
  // empty, and AutoText, for a box without its label.
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  // The button Return presses, NoButton for none of the standard ones.
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

ShownBox ReadBox(const QMessageBox& box);

// Reads the next box into shown, then clicks its button.
void AnswerNextBox(QMessageBox::StandardButton button, ShownBox& shown);

}  // namespace tool::testing
