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
  QString text = FromCp932(box.text);
  // A line ends at CR LF, and at a CR alone as in a Windows message box.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  dialog.setWindowTitle(FromCp932(box.title));
  dialog.setText(text);
  dialog.setTextFormat(Qt::PlainText);
  dialog.setIcon(QtIcon(box.icon));
  dialog.setStandardButtons(QtButtons(box.buttons));
  // Escape and the close box give the answer of a closed box.
  switch (box.buttons) {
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
}

Answer QtUiServices::ShowMessage(const MessageBox& box) {
  QMessageBox dialog(QApplication::activeWindow());
  PrepareMessageBox(dialog, box);
  return AnswerOf(dialog.exec(), box.buttons);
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

void QtUiServices::SetBusy(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  } else {
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace tool
