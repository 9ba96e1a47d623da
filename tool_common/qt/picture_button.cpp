#include "tool_common/qt/picture_button.h"

#include <QPainter>

namespace tool {

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::TabFocus);
  setCursor(Qt::PointingHandCursor);
  // Painted anew as the pointer comes and goes.
  setAttribute(Qt::WA_Hover);
}

void PictureButton::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

bool PictureButton::lit() const {
  return isEnabled() && (hasFocus() || underMouse());
}

QSize PictureButton::sizeHint() const {
  return picture_.isNull() ? QSize(16, 16) : picture_.size();
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(rect(), picture_);
  if (!lit())
    return;
  // Lit: the desktop's highlight round the picture and over it, faintly.
  QColor highlight = palette().color(QPalette::Highlight);
  painter.setPen(QPen(highlight, 2));
  highlight.setAlpha(isDown() ? 96 : 48);
  painter.setBrush(highlight);
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

}  // namespace tool
