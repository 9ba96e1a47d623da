#pragma once
// A launcher's window: a fixed client area of 800 by 600 pixels under its
// caption (no minimise, maximise or sizing frame), the background picture
// stretched over it, centred on the screen when it is first shown.

#include <QPixmap>
#include <QWidget>
#include <functional>

namespace launcher {

inline constexpr QSize kLauncherClientSize(800, 600);

class PictureWindow : public QWidget {
 public:
  PictureWindow(const QString& caption, QPixmap background, QWidget* parent = nullptr);

  // Called when the window has been closed (its close box, or close()).
  void SetOnClosed(std::function<void()> handler) { onClosed_ = std::move(handler); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QPixmap background_;
  std::function<void()> onClosed_;
  bool centred_ = false;
};

}  // namespace launcher
