#include "launcher_common/qt/picture_window.h"

#include <QCloseEvent>
#include <QPainter>

#include "tool_common/qt/form_geometry.h"

namespace launcher {

PictureWindow::PictureWindow(const QString& caption, QPixmap background, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      background_(std::move(background)) {
  setWindowTitle(caption);
  tool::FitClientArea(*this, kLauncherClientSize);
}

void PictureWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(rect(), background_);
}

void PictureWindow::showEvent(QShowEvent* event) {
  if (!centred_) {
    centred_ = true;
    tool::CenterForm(*this);
  }
  QWidget::showEvent(event);
}

void PictureWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted() && onClosed_)
    onClosed_();
}

}  // namespace launcher
