#pragma once
// A launcher's button: nothing but one of its three pictures, stretched over
// it. Which picture shows is its owner's choice (the window's logic), asked
// at every paint.

#include <QAbstractButton>
#include <QPixmap>
#include <array>
#include <functional>

#include "launcher_common/button_look.h"

namespace launcher {

// Normal, lit and pressed, in the order of ButtonLook.
using ButtonPictures = std::array<QPixmap, 3>;

class PictureButton : public QAbstractButton {
 public:
  using LookChooser = std::function<ButtonLook(const PictureButton&)>;

  PictureButton(ButtonPictures pictures, LookChooser chooser, QWidget* parent);

  // The picture a paint shows now.
  ButtonLook look() const { return chooser_(*this); }
  const QPixmap& picture(ButtonLook look) const;

  // Called on every move of the mouse over the button, pressed or not.
  void SetOnMouseMove(std::function<void()> handler) { onMouseMove_ = std::move(handler); }
  // When set, Tab, Shift+Tab and the arrow keys go to handler and no further
  // (not to the window's focus chain).
  void SetOnMoveKey(std::function<void(int key)> handler) { onMoveKey_ = std::move(handler); }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  ButtonPictures pictures_;
  LookChooser chooser_;
  std::function<void()> onMouseMove_;
  std::function<void(int)> onMoveKey_;
};

}  // namespace launcher
