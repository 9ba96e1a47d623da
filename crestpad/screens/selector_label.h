#pragma once
// The selector labels of the editor and the zoom views ("グラフィック ロゴ",
// "テキスト１" to "テキスト６"): a label with a single border, its text
// centred, that a left click presses. Made a Tab stop, it is a control as a
// button is: space, Return and Enter press it, and while it has the focus a
// frame in the desktop's highlight colour shows inside its border, or over
// it where the labels stand too close to grow.

#include <QLabel>
#include <functional>

namespace crestpad {

class SelectorLabel : public QLabel {
 public:
  SelectorLabel(const QString& text, QWidget* parent);

  // What a press does.
  void OnPress(std::function<void()> press) { press_ = std::move(press); }
  // Where the focus frame shows: inside the border, with room of its own
  // (the zoom views), or as a thick border in the highlight colour (the
  // editor, whose rows leave a label hardly more room than its text).
  enum class FocusFrame { kInsideBorder, kOnBorder };

  // A Tab stop, grown where its text leaves no room for the focus frame.
  void MakeTabStop(FocusFrame frame = FocusFrame::kInsideBorder);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Press();

  std::function<void()> press_;
  FocusFrame focusFrame_ = FocusFrame::kInsideBorder;
};

}  // namespace crestpad
