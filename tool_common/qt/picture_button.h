#pragma once
// A picture that works as a button (the logo editor's style pictures): the
// picture stretched over it, the pointing hand over it. It is a control like
// the push buttons: Tab reaches it, and a click leaves the focus where it was
// (in the box being typed in); it shows lit while it has the focus or the
// pointer is over it; a left click, space, and Return (return_key.h) press
// it.

#include <QAbstractButton>
#include <QPixmap>

namespace tool {

class PictureButton : public QAbstractButton {
 public:
  explicit PictureButton(QWidget* parent);

  void SetPicture(const QPixmap& picture);
  const QPixmap& picture() const { return picture_; }
  // Whether it shows lit now.
  bool lit() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace tool
