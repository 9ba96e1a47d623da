#pragma once
// The canvas control of the editor and the zoom views (Picture2): a sunken
// frame around the logo as the view shows it, the selection marker over it,
// and the mouse on the item that takes it, handed to the item handling in
// twips from the item's corner. The pointer pressed on the item keeps it
// until the button is released.

#include <QFrame>
#include <QPixmap>
#include <functional>
#include <optional>

#include "crestpad/screens/view_scene.h"

namespace crestpad {

class LogoCanvas : public QFrame {
 public:
  // The editor, the view and the tool outlive the canvas. changed runs after
  // every press, move and release the item handling was handed.
  LogoCanvas(const CrestpadMainFormLogic& editor, LogoView& view, ItemTool& tool,
             CanvasGround ground, std::function<void()> changed, QWidget* parent);

  // The canvas's outer size follows the view's.
  void Refresh();
  // Where an item lies, in the canvas's own coordinates (frame included).
  std::optional<QRect> ItemRectOnCanvas(int item);
  // The offset of the logo's pixels within the frame.
  QPoint origin() const { return contentsRect().topLeft(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The pointer's place within the item, in twips.
  QPointF WithinItem(int item, QPointF position);

  const CrestpadMainFormLogic& editor_;
  LogoView& view_;
  ItemTool& tool_;
  CanvasGround ground_;
  std::function<void()> changed_;
  PictureImages images_;
  QPixmap marker_;
  std::optional<int> pressedItem_;  // the item the pointer holds
};

}  // namespace crestpad
