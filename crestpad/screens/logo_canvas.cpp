/*
 * Paints the logo scene inside a sunken frame with the marker over it, and hands mouse presses,
 * moves and releases on an item to ItemTool, calling changed after each one. Pointer places are
 * turned from frame pixels into twips from the item's corner. pressedItem_ ties the moves and the
 * release to the item that was pressed, even once the pointer leaves it.
 */
#include "crestpad/screens/logo_canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include "crestpad/screens/crestpad_artwork.h"

namespace crestpad {

namespace {

int ButtonOf(Qt::MouseButtons buttons) {
  // Moves pass the buttons held down, while presses and releases pass the one button that changed.
  return buttons & Qt::LeftButton ? kLeftButton : 0;
}

}  // namespace

LogoCanvas::LogoCanvas(const CrestpadMainFormLogic& editor, LogoView& view, ItemTool& tool,
                       CanvasGround ground, std::function<void()> changed, QWidget* parent)
    : QFrame(parent),
      editor_(editor),
      view_(view),
      tool_(tool),
      ground_(ground),
      changed_(std::move(changed)),
      marker_(SelectionMarkerPicture(QSize(kMarkerSize, kMarkerSize))) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // The border's width makes up part of the view's outer canvas size.
  setLineWidth(kCanvasBorder);
  setMouseTracking(true);
  Refresh();
}

void LogoCanvas::Refresh() {
  resize(view_.canvasWidth, view_.canvasHeight);
  update();
}

std::optional<QRect> LogoCanvas::ItemRectOnCanvas(int item) {
  const auto rect = ItemRect(editor_, view_, images_, item);
  // ItemRect gives logo pixels; shifting by origin puts the rectangle in frame coordinates.
  return rect ? std::optional<QRect>(rect->translated(origin())) : std::nullopt;
}

void LogoCanvas::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  // The clip keeps the scene off the sunken border.
  painter.setClipRect(contentsRect());
  painter.translate(origin());
  PaintScene(painter, ViewScene(editor_, view_, images_, ground_));
  if (view_.markerShown)
    painter.drawPixmap(QPoint(view_.marker.left, view_.marker.top), marker_);
}

QPointF LogoCanvas::WithinItem(int item, QPointF position) {
  const auto rect = ItemRectOnCanvas(item);
  // Pointer at (12, 8) with the item's corner at (10, 5) gives (2, 3) pixels, which are 30 and 45
  // twips.
  const QPointF corner = rect ? QPointF(rect->topLeft()) : QPointF(origin());
  return (position - corner) * kItemTwipsPerPixel;
}

void LogoCanvas::mousePressEvent(QMouseEvent* event) {
  const int item = view_.mouseItem;
  const auto rect = ItemRectOnCanvas(item);
  // A press outside the item that takes the mouse is ignored and sets no held item.
  if (!rect || !rect->contains(event->position().toPoint()))
    return;
  // The item is held for any button; the tool itself ignores presses other than the left one.
  pressedItem_ = item;
  const QPointF at = WithinItem(item, event->position());
  tool_.PressItem(view_, item, event->button() == Qt::LeftButton ? kLeftButton : 0, at.x(), at.y());
  changed_();
}

void LogoCanvas::mouseMoveEvent(QMouseEvent* event) {
  // Held by a press, or passing over the item that takes the mouse.
  int item = view_.mouseItem;
  // A held item gets moves even when the pointer is outside it.
  if (pressedItem_) {
    item = *pressedItem_;
  } else {
    const auto rect = ItemRectOnCanvas(item);
    if (!rect || !rect->contains(event->position().toPoint()))
      return;
  }
  const QPointF at = WithinItem(item, event->position());
  tool_.MoveItem(view_, item, ButtonOf(event->buttons()), at.x(), at.y());
  changed_();
}

void LogoCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (!pressedItem_)
    return;
  const int item = *pressedItem_;
  // The item stays held while another button is still down.
  if (event->buttons() == Qt::NoButton)
    pressedItem_.reset();
  tool_.ReleaseItem(view_, item, event->button() == Qt::LeftButton ? kLeftButton : 0);
  changed_();
}

}  // namespace crestpad
