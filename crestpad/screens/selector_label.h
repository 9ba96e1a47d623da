#pragma once
// The selector labels of the editor and the zoom views ("グラフィック ロゴ",
// "テキスト１" to "テキスト６"): a label with a single border, its text
// centred, that a left click presses. Made a Tab stop, it is a control as a
// button is: space, Return and Enter press it, and while it has the focus a
// frame in the desktop's highlight colour shows inside its border.

#include <QLabel>
#include <functional>

namespace crestpad {

class SelectorLabel : public QLabel {
 public:
  SelectorLabel(const QString& text, QWidget* parent);

  // What a press does.
  void OnPress(std::function<void()> press) { press_ = std::move(press); }
  // A Tab stop, grown where its text leaves no room for the focus frame.
  void MakeTabStop();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Press();

  std::function<void()> press_;
};

}  // namespace crestpad
