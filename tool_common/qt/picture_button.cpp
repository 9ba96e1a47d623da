/*
 * Paints a QAbstractButton from pictures chosen by its look and its checked state, and lets its
 * owner steer the focus and the keys. The pictures are kept as makers for each state and look;
 * PictureOf makes each picture on first need and caches it until SetPictures replaces that state's
 * set. At each paint, look() (or the owner's chooser) picks normal, lit or pressed, and StateShown
 * picks the checked set only where a checked normal picture exists. A look without a picture of
 * its own falls back to the normal one, drawn under a highlight frame or on the style's
 * tool-button face.
 */
#include "tool_common/qt/picture_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace tool {

namespace {

// Shift+Tab arrives here already turned into Key_Backtab by event(); any other key goes on to
// QAbstractButton.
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

// Off is row 0 and On is row 1 of makers_ and pictures_.
std::size_t IndexOf(QIcon::State state) {
  return state == QIcon::On ? 1 : 0;
}

// The enum's value is the column, so ButtonLook must keep the order normal, lit, pressed that
// LookPictures uses.
std::size_t IndexOf(ButtonLook look) {
  return static_cast<std::size_t>(look);
}

}  // namespace

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::TabFocus);
  // Painted anew as the pointer comes and goes.
  setAttribute(Qt::WA_Hover);
}

void PictureButton::SetPictures(LookPictures pictures, QIcon::State state) {
  makers_[IndexOf(state)] = std::move(pictures);
  // The state's cached pictures are dropped so the new makers are asked again; the size hint may
  // change because it comes from the normal picture.
  pictures_[IndexOf(state)] = {};
  updateGeometry();
  update();
}

void PictureButton::SetPicture(const QPixmap& picture, QIcon::State state) {
  // Lit and pressed get no maker, so those looks show this picture under the highlight.
  SetPictures({[picture] { return picture; }, {}, {}}, state);
}

void PictureButton::SetFace(Face face) {
  face_ = face;
  updateGeometry();
  update();
}

ButtonLook PictureButton::look() const {
  if (chooser_)
    return chooser_(*this);
  // For example, enabled with the pointer over it and no press gives kLit, held down gives
  // kPressed, and disabled gives kNormal whatever else holds.
  if (!isEnabled() || !(hasFocus() || underMouse()))
    return ButtonLook::kNormal;
  return isDown() ? ButtonLook::kPressed : ButtonLook::kLit;
}

void PictureButton::SetOnMouseMove(std::function<void()> handler) {
  onMouseMove_ = std::move(handler);
  // Tracking makes moves arrive without a mouse button held.
  setMouseTracking(true);
}

void PictureButton::SetFocusFollowsPointer() {
  focusFollowsPointer_ = true;
  setMouseTracking(true);
}

bool PictureButton::HasPicture(ButtonLook look, QIcon::State state) const {
  return static_cast<bool>(makers_[IndexOf(state)][IndexOf(look)]);
}

const QPixmap& PictureButton::PictureOf(ButtonLook look, QIcon::State state) const {
  std::optional<QPixmap>& picture = pictures_[IndexOf(state)][IndexOf(look)];
  if (!picture) {
    const PictureMaker& maker = makers_[IndexOf(state)][IndexOf(look)];
    // A missing maker caches a null pixmap, so it is not asked again; the reference stays valid
    // because the arrays never resize.
    picture = maker ? maker() : QPixmap();
  }
  return *picture;
}

QIcon::State PictureButton::StateShown() const {
  // A checked button with only SetPicture(x) for Off keeps showing x and its Off looks.
  return isChecked() && HasPicture(ButtonLook::kNormal, QIcon::On) ? QIcon::On : QIcon::Off;
}

QSize PictureButton::sizeHint() const {
  if (face_ == Face::kToolButton) {
    const QStyleOptionToolButton option = ToolButtonOption();
    return style()->sizeFromContents(QStyle::CT_ToolButton, &option, iconSize(), this);
  }
  const QPixmap& normal = PictureOf(ButtonLook::kNormal, QIcon::Off);
  // With no normal picture the hint is 16 by 16 pixels.
  return normal.isNull() ? QSize(16, 16) : normal.size();
}

void PictureButton::paintEvent(QPaintEvent*) {
  const ButtonLook shown = look();
  const QIcon::State state = StateShown();
  const bool ownPicture = HasPicture(shown, state);
  const QPixmap& picture = PictureOf(ownPicture ? shown : ButtonLook::kNormal, state);
  if (face_ == Face::kToolButton) {
    // The style shows the pointer, the press and the focus on the face.
    PaintToolButtonFace(picture);
    return;
  }
  QPainter painter(this);
  painter.drawPixmap(rect(), picture);
  // Only a borrowed normal picture shown for lit or pressed gets the highlight.
  if (ownPicture || shown == ButtonLook::kNormal)
    return;
  // Lit or pressed: the desktop's highlight round the picture and over it, faintly.
  QColor highlight = palette().color(QPalette::Highlight);
  painter.setPen(QPen(highlight, 2));
  // The pressed fill (alpha 96 of 255) is twice as strong as the lit one (48); the 1-pixel inset
  // keeps the 2-pixel pen inside the widget.
  highlight.setAlpha(shown == ButtonLook::kPressed ? 96 : 48);
  painter.setBrush(highlight);
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

QStyleOptionToolButton PictureButton::ToolButtonOption() const {
  QStyleOptionToolButton option;
  option.initFrom(this);
  option.iconSize = iconSize();
  option.toolButtonStyle = Qt::ToolButtonIconOnly;
  return option;
}

void PictureButton::PaintToolButtonFace(const QPixmap& picture) {
  // As a QToolButton without a menu paints itself.
  QStyleOptionToolButton option = ToolButtonOption();
  option.icon = QIcon(picture);
  option.subControls = QStyle::SC_ToolButton;
  // The pointer over it is over its one part.
  option.activeSubControls =
      option.state & QStyle::State_MouseOver ? QStyle::SC_ToolButton : QStyle::SC_None;
  option.features = QStyleOptionToolButton::PopupDelay;
  if (isChecked())
    option.state |= QStyle::State_On;
  if (isDown()) {
    option.state |= QStyle::State_Sunken;
    option.activeSubControls = QStyle::SC_ToolButton;
  } else if (!isChecked()) {
    option.state |= QStyle::State_Raised;
  }
  option.pos = pos();
  option.font = font();
  QStylePainter painter(this);
  painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
  // The focus follows the pointer, so that the lit button is the one that
  // Return and space press.
  if (focusFollowsPointer_ && focusPolicy() != Qt::NoFocus && !hasFocus())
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
    // A Tab with Shift held is passed on as Key_Backtab, so the handler sees one key for
    // backwards.
    const int key = press->key() == Qt::Key_Tab && (press->modifiers() & Qt::ShiftModifier)
                        ? Qt::Key_Backtab
                        : press->key();
    if (IsMoveKey(key)) {
      onMoveKey_(key);
      // Accepted and returned true, so neither the focus chain nor keyPressEvent acts on it.
      event->accept();
      return true;
    }
  }
  return QAbstractButton::event(event);
}

}  // namespace tool
