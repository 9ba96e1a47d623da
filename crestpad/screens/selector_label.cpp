#include "crestpad/screens/selector_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "tool_common/qt/form_labels.h"

namespace crestpad {

namespace {

// The focus frame inside the border, and the room it keeps from the text.
constexpr int kFocusFrameInset = 2;
constexpr int kFocusFrameWidth = 2;

}  // namespace

SelectorLabel::SelectorLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setAlignment(Qt::AlignCenter);
  setCursor(Qt::PointingHandCursor);
}

void SelectorLabel::MakeTabStop() {
  setFocusPolicy(Qt::TabFocus);
  const int room = kFocusFrameInset + kFocusFrameWidth;
  setMargin(room);
  tool::FitLabelToText(*this);
}

void SelectorLabel::Press() {
  if (press_)
    press_();
}

void SelectorLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QLabel::mouseReleaseEvent(event);
    return;
  }
  Press();
}

void SelectorLabel::keyPressEvent(QKeyEvent* event) {
  if (focusPolicy() == Qt::NoFocus) {
    QLabel::keyPressEvent(event);
    return;
  }
  // The arrows nudge the selected item (the window sees them first); they
  // do not scroll a window cut to its screen as well.
  const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right ||
                     event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
  if (arrow) {
    event->accept();
    return;
  }
  const bool pressKey = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                        event->key() == Qt::Key_Enter;
  const bool held = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (!pressKey || held) {
    QLabel::keyPressEvent(event);
    return;
  }
  if (!event->isAutoRepeat())
    Press();
  event->accept();
}

void SelectorLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus())
    return;
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusFrameWidth));
  painter.setBrush(Qt::NoBrush);
  const double inset = kFocusFrameInset;
  painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

}  // namespace crestpad
