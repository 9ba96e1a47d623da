/*
 * Implements the editor's Qt inputs: conversions between Qt text and code page 932, the
 * key-to-typed-text mapping the key checks use, a deferred select-all, and the arrow pair beside
 * key boxes. The arrows report +1 or -1 to whatever handler OnArrow set.
 */
#include "vorlin/screens/template_form_inputs.h"

#include <QKeyEvent>
#include <QTimer>
#include <QToolButton>

#include "tool_common/qt/cp932_qstring.h"

namespace vorlin {

// A failed conversion gives an empty string rather than an error.
std::string Cp932Text(const QString& text) {
  return tool::ToCp932(tool::WithoutUntypable(text)).value_or(std::string());
}

std::optional<std::optional<std::string>> TypedText(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return std::optional<std::string>("\r");
    case Qt::Key_Backspace:
      return std::optional<std::string>("\b");
    case Qt::Key_Escape:
      return std::optional<std::string>("\x1b");
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return std::nullopt;
    default:
      break;
  }
  // Ctrl with a letter maps to its control code: Ctrl+A gives 1 and Ctrl+Z gives 26.
  if ((key.modifiers() & Qt::ControlModifier) && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
    return std::optional<std::string>(std::string(1, static_cast<char>(key.key() - Qt::Key_A + 1)));
  const QString text = key.text();
  // Other control characters and DEL type nothing.
  if (text.isEmpty() || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7F)
    return std::nullopt;
  return tool::ToCp932(text);
}

void SelectAllAfterClick(QLineEdit& box) {
  // A zero-delay single shot runs after the current event is handled; with the box as its context
  // it is dropped if the box is destroyed first.
  QTimer::singleShot(0, &box, [&box] {
    if (box.hasFocus())
      box.selectAll();
  });
}

void EditorTextBox::SetText(const std::string& text) {
  // The same text again keeps the caret and the selection.
  const QString shown = tool::FromCp932(text);
  if (shown != this->text())
    setText(shown);
}

void EditorListBox::SetText(const std::string& text) {
  const int index = findText(tool::FromCp932(text), Qt::MatchExactly);
  // No matching entry leaves the current choice unchanged.
  if (index >= 0)
    setCurrentIndex(index);
}

void EditorListBox::SetFocusColour(bool focused) {
  QPalette colours = palette();
  const QColor background = focused ? QColor(0x00, 0xFF, 0xFF) : QColor(Qt::white);
  colours.setColor(QPalette::Button, background);
  colours.setColor(QPalette::Base, background);
  setPalette(colours);
}

KeyBoxArrows::KeyBoxArrows(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  for (QToolButton* arrow : {up_, down_}) {
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setAutoRaise(false);
  }
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  connect(up_, &QToolButton::clicked, this, [this] {
    if (handler_)
      handler_(+1);
  });
  connect(down_, &QToolButton::clicked, this, [this] {
    if (handler_)
      handler_(-1);
  });
}

void KeyBoxArrows::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // With a height of 21 the up arrow gets 10 pixels and the down arrow 11, so odd heights leave no
  // gap.
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace vorlin
