/*
 * Draws a launcher button as one of three pictures chosen by its owner at each paint. Each picture
 * is made on first use and then cached. Pointer moves, gaining the focus and the move keys are
 * passed to handlers that the owner sets. TakeTheFocusInTurn sets up a list of buttons as a ring
 * in which the focus moves from one button to the next.
 */
#include "launcher_common/qt/picture_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "tool_common/qt/tab_order.h"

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
  // Tracking lets moves with no mouse button pressed reach mouseMoveEvent; with no focus by
  // default, a button takes neither the focus nor the pointer's focus until given a focus policy.
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
}

const QPixmap& PictureButton::picture(ButtonLook look) const {
  const auto index = static_cast<std::size_t>(look);
  // An empty maker caches a null pixmap, so it is not asked again.
  std::optional<QPixmap>& picture = pictures_[index];
  if (!picture)
    picture = makers_[index] ? makers_[index]() : QPixmap();
  return *picture;
}

QSize PictureButton::sizeHint() const {
  // Makes the normal picture if no paint has yet, so the size hint always comes from it.
  return picture(ButtonLook::kNormal).size();
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(rect(), picture(look()));
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
  // The focus follows the pointer, so that the lit button is the one that
  // Return and space press.
  if (focusPolicy() != Qt::NoFocus && !hasFocus())
    setFocus(Qt::MouseFocusReason);
  if (onMouseMove_)
    onMouseMove_();
  QAbstractButton::mouseMoveEvent(event);
  // A move over the button is the button's: the window behind it must not
  // take it for a move over its background.
  event->accept();
}

void PictureButton::focusInEvent(QFocusEvent* event) {
  QAbstractButton::focusInEvent(event);
  if (onFocusIn_)
    onFocusIn_();
}

bool PictureButton::event(QEvent* event) {
  // Tab reaches event() before keyPressEvent would see it.
  if (onMoveKey_ && event->type() == QEvent::KeyPress) {
    const auto* press = static_cast<QKeyEvent*>(event);
    // A Shift+Tab that arrives as Tab with Shift is mapped to Key_Backtab, so the handler sees one
    // code for it.
    const int key = press->key() == Qt::Key_Tab && (press->modifiers() & Qt::ShiftModifier)
                        ? Qt::Key_Backtab
                        : press->key();
    if (IsMoveKey(key)) {
      onMoveKey_(key);
      event->accept();
      return true;
    }
  }
  // Space and every other key keep their button meaning.
  return QAbstractButton::event(event);
}

void TakeTheFocusInTurn(const std::vector<PictureButton*>& buttons) {
  const auto count = static_cast<std::ptrdiff_t>(buttons.size());
  for (std::ptrdiff_t i = 0; i < count; ++i) {
    PictureButton* button = buttons[static_cast<std::size_t>(i)];
    button->setFocusPolicy(Qt::StrongFocus);
    // The lambda copies the pointer list, so every button in it must stay alive while the ring is
    // used.
    button->SetOnMoveKey([buttons, count, i](int key) {
      const bool forward = key == Qt::Key_Tab || key == Qt::Key_Right || key == Qt::Key_Down;
      // Going back adds count-1 to keep the value non-negative: with 3 buttons, back from 0 gives
      // (0+2)%3 = 2, and on from 2 gives 3%3 = 0. An empty list never reaches this, so there is no
      // modulo by zero.
      const std::ptrdiff_t next = (i + (forward ? 1 : count - 1)) % count;
      buttons[static_cast<std::size_t>(next)]->setFocus(forward ? Qt::TabFocusReason
                                                                : Qt::BacktabFocusReason);
    });
  }
  tool::ChainTabOrder(std::vector<QWidget*>(buttons.begin(), buttons.end()));
}

}  // namespace launcher
