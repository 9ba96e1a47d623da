/*
 * Maps the tools' message boxes onto QMessageBox and implements UiServices on Qt Widgets.
 * ShowMessage converts the code page 932 texts with FromCp932 and passes them to ShowMessageBox,
 * which builds the box with PrepareMessageBox, runs it modally and turns the returned button into
 * an Answer with AnswerOf. OpenDocument hands the target to the desktop opener. SetBusy pushes or
 * pops the application's override cursor, so each true call needs a matching false call.
 */
#include "tool_common/qt/qt_ui_services.h"

#include <QApplication>
#include <QCursor>

#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/desktop_opener.h"

namespace tool {

QMessageBox::StandardButtons QtButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::kOk:
      return QMessageBox::Ok;
    case MessageButtons::kOkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::kYesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::kYesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  // Reached only for a value outside the enumeration, which falls back to a single Ok button.
  return QMessageBox::Ok;
}

QMessageBox::Icon QtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kNone:
      return QMessageBox::NoIcon;
    case MessageIcon::kError:
      return QMessageBox::Critical;
    case MessageIcon::kWarning:
      return QMessageBox::Warning;
    case MessageIcon::kInformation:
      return QMessageBox::Information;
    case MessageIcon::kQuestion:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

namespace {

QMessageBox::StandardButton QtButton(Answer answer) {
  switch (answer) {
    case Answer::kOk:
      return QMessageBox::Ok;
    case Answer::kCancel:
      return QMessageBox::Cancel;
    case Answer::kYes:
      return QMessageBox::Yes;
    case Answer::kNo:
      return QMessageBox::No;
  }
  return QMessageBox::NoButton;
}

}  // namespace

// Starts from the closed-box answer, so a result that matches none of the four buttons keeps it.
// An answer the box did not offer is also replaced: a Yes on a kOkCancel box comes back as
// AnswerOnClose(kOkCancel).
Answer AnswerOf(int standardButton, MessageButtons buttons) {
  Answer answer = AnswerOnClose(buttons);
  switch (standardButton) {
    case QMessageBox::Ok:
      answer = Answer::kOk;
      break;
    case QMessageBox::Cancel:
      answer = Answer::kCancel;
      break;
    case QMessageBox::Yes:
      answer = Answer::kYes;
      break;
    case QMessageBox::No:
      answer = Answer::kNo;
      break;
    default:
      break;
  }
  return Offers(buttons, answer) ? answer : AnswerOnClose(buttons);
}

void PrepareMessageBox(QMessageBox& dialog, const MessageBox& box) {
  PrepareMessageBox(dialog, FromCp932(box.text), FromCp932(box.title), box.buttons, box.icon);
}

void PrepareMessageBox(QMessageBox& dialog, const QString& text, const QString& title,
                       MessageButtons buttons, MessageIcon icon,
                       std::optional<Answer> defaultAnswer) {
  QString lines = text;
  // A line ends at CR LF, and at a CR alone as in a Windows message box.
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  dialog.setWindowTitle(title);
  // Plain text, set before the text (the box wraps lines by the format its
  // text comes in): in Qt's automatic format a name such as "<S>" would be
  // read as markup.
  dialog.setTextFormat(Qt::PlainText);
  dialog.setText(lines);
  dialog.setIcon(QtIcon(icon));
  dialog.setStandardButtons(QtButtons(buttons));
  // Escape and the close box give the answer of a closed box.
  switch (buttons) {
    case MessageButtons::kOk:
      dialog.setEscapeButton(QMessageBox::Ok);
      break;
    case MessageButtons::kYesNo:
      dialog.setEscapeButton(QMessageBox::No);
      break;
    case MessageButtons::kOkCancel:
    case MessageButtons::kYesNoCancel:
      dialog.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  // A default the buttons do not offer, such as kCancel on a kYesNo box, is ignored, which leaves
  // Qt's own default button in place.
  if (defaultAnswer && Offers(buttons, *defaultAnswer))
    dialog.setDefaultButton(QtButton(*defaultAnswer));
}

Answer ShowMessageBox(QWidget* parent, const QString& text, const QString& title,
                      MessageButtons buttons, MessageIcon icon,
                      std::optional<Answer> defaultAnswer) {
  QMessageBox dialog(parent);
  PrepareMessageBox(dialog, text, title, buttons, icon, defaultAnswer);
  // exec blocks in a nested event loop until the box is closed, so the answer is read only after
  // the user has chosen.
  return AnswerOf(dialog.exec(), buttons);
}

Answer QtUiServices::ShowMessage(const MessageBox& box) {
  return ShowMessageBox(QApplication::activeWindow(), FromCp932(box.text), FromCp932(box.title),
                        box.buttons, box.icon);
}

void QtUiServices::Beep() {
  QApplication::beep();
}

void QtUiServices::OpenDocument(const std::filesystem::path& target,
                                const std::filesystem::path& workingFolder) {
  // The report may come after this object is gone: it needs none of it.
  OpenOnDesktop(target, workingFolder,
                [](const MessageBox& box) { QtUiServices().ShowMessage(box); });
}

// Qt stacks override cursors, so two true calls need two false calls before the normal cursor
// comes back.
void QtUiServices::SetBusy(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  } else {
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace tool
