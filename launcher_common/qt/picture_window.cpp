/*
 * Shows a fixed-size main window whose central widget paints the background picture. Pointer moves
 * over that widget, and over the window around it, go to a single owner handler. So do accepted
 * closes. The window is placed on the screen the first time it is shown, and the arrow keys start
 * the focus round when no button holds the focus.
 */
#include "launcher_common/qt/picture_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "tool_common/qt/form_geometry.h"
#include "tool_common/qt/window_placement.h"

namespace launcher {

namespace {

// The client area: the picture stretched over it.
class Background : public QWidget {
 public:
  // The window's lambda is the only handler this widget gets here, so mouseMoveEvent calls it
  // unchecked.
  Background(QPixmap picture, std::function<void()> onPointerMove, QWidget* parent)
      : QWidget(parent), picture_(std::move(picture)), onPointerMove_(std::move(onPointerMove)) {
    // Without tracking, only drags would report moves.
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawPixmap(rect(), picture_);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    onPointerMove_();
    QWidget::mouseMoveEvent(event);
  }

 private:
  QPixmap picture_;
  std::function<void()> onPointerMove_;
};

}  // namespace

// The customise hint, given only title, menu and close hints, leaves out minimise and maximise;
// the fixed-size hint drops the sizing frame on Windows.
PictureWindow::PictureWindow(const QString& caption, QPixmap background, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      client_(new Background(
          std::move(background), [this] { PointerOverBackground(); }, this)) {
  setCentralWidget(client_);
  setWindowTitle(caption);
  tool::FitClientArea(*this, kLauncherClientSize);
}

void PictureWindow::PointerOverBackground() {
  if (onPointerOverBackground_)
    onPointerOverBackground_();
}

void PictureWindow::showEvent(QShowEvent* event) {
  // Placed only once, so a window that is hidden and shown again stays where it was.
  if (!opened_) {
    opened_ = true;
    tool::OpenOnScreen(*this);
  }
  QMainWindow::showEvent(event);
}

void PictureWindow::keyPressEvent(QKeyEvent* event) {
  // The keys reach the window itself only while no button holds the focus:
  // an arrow key then starts the round of the buttons, as Tab does.
  switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
      // Follows the window's focus chain, as Tab does.
      focusNextChild();
      return;
    case Qt::Key_Left:
    case Qt::Key_Up:
      focusPreviousChild();
      return;
    default:
      QMainWindow::keyPressEvent(event);
  }
}

void PictureWindow::mouseMoveEvent(QMouseEvent* event) {
  // Around the client area is background too.
  PointerOverBackground();
  QMainWindow::mouseMoveEvent(event);
}

void PictureWindow::closeEvent(QCloseEvent* event) {
  // The base accepts the close by default; onClosed_ runs after it and only when the close stood.
  QMainWindow::closeEvent(event);
  if (event->isAccepted() && onClosed_)
    onClosed_();
}

}  // namespace launcher
