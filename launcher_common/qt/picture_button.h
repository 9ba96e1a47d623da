#pragma once
// A launcher's button: nothing but one of its three pictures, stretched over
// it. Which picture shows is its owner's choice (the window's logic), asked
// at every paint.

#include <QAbstractButton>
#include <QPixmap>
#include <array>
#include <functional>
#include <optional>
#include <vector>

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

  // Called on every move of the mouse over the button, pressed or not. A
  // button that takes the focus takes it from the pointer too, before that.
  void SetOnMouseMove(std::function<void()> handler) { onMouseMove_ = std::move(handler); }
  // Called when the button gets the keyboard focus, whatever moved it there.
  void SetOnFocusIn(std::function<void()> handler) { onFocusIn_ = std::move(handler); }
  // When set, Tab, Shift+Tab (as Qt::Key_Backtab) and the arrow keys go to
  // handler and no further (not to the window's focus chain).
  void SetOnMoveKey(std::function<void(int key)> handler) { onMoveKey_ = std::move(handler); }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool event(QEvent* event) override;

 private:
  ButtonPictures makers_;
  mutable std::array<std::optional<QPixmap>, 3> pictures_;
  LookChooser chooser_;
  std::function<void()> onMouseMove_;
  std::function<void()> onFocusIn_;
  std::function<void(int)> onMoveKey_;
};

// The launchers' keyboard (the install menu's way, for both): each button
// takes the focus, in the order given; Tab, Right and Down move it on to the
// next, round to the first, Shift+Tab, Left and Up back; the pointer over a
// button gives it the focus. Space presses the focused button as every
// button does, Return and Enter as in every window (return_key.h).
void TakeTheFocusInTurn(const std::vector<PictureButton*>& buttons);

}  // namespace launcher
