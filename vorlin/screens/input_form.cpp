/*
 * Modal dialog for typing a new record's code: a label, a line edit and OK and Cancel buttons at
 * fixed twip positions, with every decision left to InputFormLogic. An event filter on the line
 * edit asks the logic about each typed key and each input-method commit, so refused characters
 * never reach the box. OK converts the text to code page 932 and hands it to the logic, which may
 * rewrite it; the dialog closes only on kAccepted.
 */
#include "vorlin/screens/input_form.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "tool_common/qt/captions.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"
#include "vorlin/screens/template_form_inputs.h"

namespace vorlin {

InputForm::InputForm(Navigator& navigator, const std::string& title, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      logic_(navigator),
      label1_(new QLabel(QStringLiteral("Code :"), this)),
      text1_(new QLineEdit(this)),
      command1_(new QPushButton(QStringLiteral("OK"), this)),
      command2_(new QPushButton(QStringLiteral("CANCEL"), this)) {
  setModal(true);
  setFont(tool::DesignFont(tool::DesignFace::kProportionalGothic, 9));
  // A fixed size, so the dialog cannot be resized.
  setFixedSize(tool::TwipsSize(4665, 1725));
  setWindowTitle(tool::FromCp932(title));
  tool::SetButtonCaption(*command1_, navigator.catalogue(), "OK");
  tool::SetButtonCaption(*command2_, navigator.catalogue(), "Cancel");

  label1_->setTextFormat(Qt::PlainText);
  label1_->setText(tool::FromCp932(logic_.Label()));
  label1_->setWordWrap(true);
  label1_->move(tool::TwipsRect(240, 600, 900, 180).topLeft());
  label1_->adjustSize();
  text1_->setGeometry(tool::TwipsRect(1160, 600, 2175, 330));
  // MaxLength 0 means no limit, so the line edit keeps its default maximum.
  if (logic_.MaxLength() > 0)
    text1_->setMaxLength(logic_.MaxLength());
  text1_->installEventFilter(this);
  command1_->setGeometry(tool::TwipsRect(3560, 400, 975, 375));
  command2_->setGeometry(tool::TwipsRect(3560, 1000, 975, 375));
  // Enter in the box triggers OK as the default button; with auto-default off, focus on Cancel
  // does not make Cancel the default instead.
  command1_->setDefault(true);
  command1_->setAutoDefault(false);
  command2_->setAutoDefault(false);
  connect(command1_, &QPushButton::clicked, this, [this] { Ok(); });
  connect(command2_, &QPushButton::clicked, this, &QDialog::reject);
  text1_->setFocus();
}

void InputForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centred after the base class has shown the dialog, on every show.
  tool::CenterForm(*this);
}

void InputForm::Ok() {
  // Text that does not convert to code page 932 becomes empty, which the logic answers with kEmpty
  // and no message.
  std::string text = tool::ToCp932(text1_->text()).value_or(std::string());
  const InputFormLogic::Outcome outcome = logic_.Ok(text);
  if (outcome == InputFormLogic::Outcome::kAccepted) {
    accept();
    return;
  }
  // The logic may have rewritten the text into the code's plain form, so the box shows what was
  // checked.
  text1_->setText(tool::FromCp932(text));
  text1_->setFocus();
}

bool InputForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched != text1_)
    return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Enter and Escape belong to the OK and Cancel buttons.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
        key->key() == Qt::Key_Escape) {
      // Not filtered: these keys reach the line edit and, through it, the dialog's default button
      // and its Escape handling.
      return false;
    }
    const auto typed = TypedText(*key);
    if (!typed)
      return false;  // a key that types nothing: arrows, Delete, Home, Shift ...
    // A key whose text is absent or longer than one byte gets code 0, which KeyAllowed refuses, so
    // the key is dropped with a beep.
    const int code =
        *typed && typed->value().size() == 1 ? static_cast<unsigned char>(typed->value()[0]) : 0;
    // Returning true consumes a refused key before the line edit sees it.
    return !logic_.KeyAllowed(code);
  }
  if (event->type() == QEvent::InputMethod) {
    auto* input = static_cast<QInputMethodEvent*>(event);
    // One refused character drops the whole commit, and the loop stops at it, so there is a single
    // beep.
    for (const QChar c : input->commitString()) {
      if (!logic_.KeyAllowed(c.unicode())) {
        input->setCommitString(QString());
        break;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vorlin
