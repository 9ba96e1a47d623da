#include "launcher_common/qt/picture_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace launcher {

namespace {

bool IsMoveKey(int key) {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
      return true;
    default:
      return false;
  }
}

}  // namespace

PictureButton::PictureButton(ButtonPictures pictures, LookChooser chooser, QWidget* parent)
    : QAbstractButton(parent), makers_(std::move(pictures)), chooser_(std::move(chooser)) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
}

const QPixmap& PictureButton::picture(ButtonLook look) const {
  const auto index = static_cast<std::size_t>(look);
  std::optional<QPixmap>& picture = pictures_[index];
  if (!picture)
    picture = makers_[index] ? makers_[index]() : QPixmap();
  return *picture;
}

QSize PictureButton::sizeHint() const {
  return picture(ButtonLook::kNormal).size();
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(rect(), picture(look()));
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
  if (onMouseMove_)
    onMouseMove_();
  QAbstractButton::mouseMoveEvent(event);
  // A move over the button is the button's: the window behind it must not
  // take it for a move over its background.
  event->accept();
}

bool PictureButton::event(QEvent* event) {
  // Tab reaches event() before keyPressEvent would see it.
  if (onMoveKey_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (IsMoveKey(key)) {
      onMoveKey_(key);
      event->accept();
      return true;
    }
  }
  return QAbstractButton::event(event);
}

}  // namespace launcher
