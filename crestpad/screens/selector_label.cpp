#include "crestpad/screens/selector_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "tool_common/qt/form_labels.h"
#include "tool_common/qt/return_key.h"

namespace crestpad {

namespace {

// The focus frame: inside the border its middle at kInsideFrameInset, with
// as much room again from the text; over the border it covers the border
// and the one pixel of room kept inside it, and the text keeps
// kOnBorderTextGap from it at the sides.
constexpr int kFocusFrameWidth = 2;
constexpr int kInsideFrameInset = 2;
constexpr int kOnBorderRoom = 1;
constexpr int kOnBorderTextGap = 2;

}  // namespace

SelectorLabel::SelectorLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setAlignment(Qt::AlignCenter);
  setCursor(Qt::PointingHandCursor);
}

void SelectorLabel::MakeTabStop(FocusFrame frame) {
  setFocusPolicy(Qt::TabFocus);
  focusFrame_ = frame;
  if (frame == FocusFrame::kInsideBorder) {
    setMargin(kInsideFrameInset + kFocusFrameWidth);
    tool::FitLabelToText(*this);
    return;
  }
  setMargin(kOnBorderRoom);
  tool::FitLabelToText(*this);
  const int least =
      fontMetrics().horizontalAdvance(text()) + 2 * (kFocusFrameWidth + kOnBorderTextGap);
  resize(std::max(width(), least), height());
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
  // As a button: a press taken off the label before the release is none.
  if (rect().contains(event->position().toPoint()))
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
  const tool::PressKey press = tool::PressKeyOf(*event);
  if (press == tool::PressKey::kOther) {
    QLabel::keyPressEvent(event);
    return;
  }
  if (press == tool::PressKey::kPress)
    Press();
  event->accept();
}

void SelectorLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus())
    return;
  QPainter painter(this);
  const QColor highlight = palette().color(QPalette::Highlight);
  if (focusFrame_ == FocusFrame::kOnBorder) {
    // A ring from the edge inwards, over the border.
    QPainterPath ring;
    ring.addRect(QRectF(rect()));
    const int edge = kFocusFrameWidth;
    ring.addRect(QRectF(rect().adjusted(edge, edge, -edge, -edge)));
    painter.fillPath(ring, highlight);
    return;
  }
  painter.setPen(QPen(highlight, kFocusFrameWidth));
  painter.setBrush(Qt::NoBrush);
  const double inset = kInsideFrameInset;
  painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

}  // namespace crestpad
