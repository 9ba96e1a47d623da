#pragma once
// A launcher's button: nothing but one of its three pictures, stretched over
// it. Which picture shows is its owner's choice (the window's logic), asked
// at every paint.

#include <QAbstractButton>
#include <QPixmap>
#include <array>
#include <functional>
#include <optional>

#include "launcher_common/button_look.h"

namespace launcher {

// Makes one picture of a button.
using PictureMaker = std::function<QPixmap()>;
// Normal, lit and pressed, in the order of ButtonLook. Each is made when it
// is first shown: a start draws only the pictures it shows.
using ButtonPictures = std::array<PictureMaker, 3>;

class PictureButton : public QAbstractButton {
 public:
  using LookChooser = std::function<ButtonLook(const PictureButton&)>;

  PictureButton(ButtonPictures pictures, LookChooser chooser, QWidget* parent);

  // The picture a paint shows now.
  ButtonLook look() const { return chooser_(*this); }
  // Made on the first call for the look.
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
  ButtonPictures makers_;
  mutable std::array<std::optional<QPixmap>, 3> pictures_;
  LookChooser chooser_;
  std::function<void()> onMouseMove_;
  std::function<void(int)> onMoveKey_;
};

}  // namespace launcher
