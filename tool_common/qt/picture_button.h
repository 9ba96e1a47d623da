#pragma once
// A picture that works as a button: the launchers' buttons, the logo
// editor's style toggles and the character pad's special characters. Its
// picture is the one of its look (normal, lit, pressed) and of its checked
// state, as a checkable action's icon is; a look without a picture of its
// own shows the normal one lit with the desktop's highlight. By default
// Tab reaches it, a click leaves the focus where it was (in the box being
// typed in), it shows lit while enabled with the focus or the pointer over
// it, and a left click, space and Return (return_key.h) press it.

#include <QAbstractButton>
#include <QIcon>
#include <QPixmap>
#include <array>
#include <functional>
#include <optional>

#include "tool_common/button_look.h"

class QStyleOptionToolButton;

namespace tool {

class PictureButton : public QAbstractButton {
  Q_OBJECT

 public:
  // Makes one picture, when it is first needed: for the size hint (the
  // normal picture) or for the first paint that shows it.
  using PictureMaker = std::function<QPixmap()>;
  // Normal, lit and pressed, in the order of ButtonLook.
  using LookPictures = std::array<PictureMaker, 3>;
  using LookChooser = std::function<ButtonLook(const PictureButton&)>;

  // Where the picture shows.
  enum class Face {
    kPictureOnly,  // stretched over the whole button
    kToolButton,   // at iconSize() on a tool button's face, as Qt draws one
  };

  explicit PictureButton(QWidget* parent);

  // The pictures while unchecked (QIcon::Off) or checked (QIcon::On); a
  // checked button without pictures of its own shows the unchecked ones.
  void SetPictures(LookPictures pictures, QIcon::State state = QIcon::Off);
  // The normal picture alone.
  void SetPicture(const QPixmap& picture, QIcon::State state = QIcon::Off);
  void SetFace(Face face);

  // The look its owner chooses (the launchers' logic), asked at every
  // paint, in place of the button's own.
  void SetLookChooser(LookChooser chooser) { chooser_ = std::move(chooser); }
  // The look a paint shows now. Public for the windows' tests: what a
  // button shows is otherwise told only by comparing its pixels.
  ButtonLook look() const;

  // Called on every move of the mouse over the button, pressed or not.
  void SetOnMouseMove(std::function<void()> handler);
  // The pointer over the button gives it the focus (before a move is
  // reported), where its focus policy lets it take the focus.
  void SetFocusFollowsPointer();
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
  // Made on the first call; null where no maker is given.
  const QPixmap& PictureOf(ButtonLook look, QIcon::State state) const;
  bool HasPicture(ButtonLook look, QIcon::State state) const;
  QIcon::State StateShown() const;
  // The style's option for a tool button of this one's size and state.
  QStyleOptionToolButton ToolButtonOption() const;
  void PaintToolButtonFace(const QPixmap& picture);

  std::array<LookPictures, 2> makers_;
  mutable std::array<std::array<std::optional<QPixmap>, 3>, 2> pictures_;
  Face face_ = Face::kPictureOnly;
  LookChooser chooser_;
  bool focusFollowsPointer_ = false;
  std::function<void()> onMouseMove_;
  std::function<void()> onFocusIn_;
  std::function<void(int)> onMoveKey_;
};

}  // namespace tool
