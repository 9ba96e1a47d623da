#pragma once
// A launcher's window: a fixed client area of 800 by 600 pixels under its
// caption (no minimise, maximise or sizing frame), the background picture
// stretched over it, opened on the screen when it is first shown (centred,
// or cut to a screen too small with its client area scrolling).

#include <QMainWindow>
#include <QPixmap>
#include <functional>

namespace launcher {

inline constexpr QSize kLauncherClientSize(800, 600);

class PictureWindow : public QMainWindow {
 public:
  PictureWindow(const QString& caption, QPixmap background, QWidget* parent = nullptr);

  // The client area: the background, and the parent of the buttons.
  QWidget* client() const { return client_; }

  // Called when the window has been closed (its close box, or close()).
  void SetOnClosed(std::function<void()> handler) { onClosed_ = std::move(handler); }
  // Called on every move of the pointer over the background (not over a
  // button).
  void SetOnPointerOverBackground(std::function<void()> handler) {
    onPointerOverBackground_ = std::move(handler);
  }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void PointerOverBackground();

  QWidget* client_;
  std::function<void()> onClosed_;
  std::function<void()> onPointerOverBackground_;
  bool opened_ = false;
};

}  // namespace launcher
