/*
 * Produces the manual's window pictures on the offscreen platform. SettleWindows and Activate
 * bring a window to a stable, active state. WindowPicture grabs the client area and paints a
 * frame, caption and close box around it. PictureAlbum saves the pictures and counts failed
 * pictures and modal windows still awaited, and a watchdog ends the process after a minute. A
 * modal window blocks its caller inside exec(), so OnNextModal must be called before exec(); it
 * polls the event loop for the window and then runs its action.
 */
#include "platform/qt/window_pictures.h"

#include <QApplication>
#include <QDialog>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <iostream>

namespace platform {

namespace {

// A 400×300 client area gives a 402×327 picture: a 1-pixel border on each side and below, and the
// 26-pixel title bar on top.
constexpr int kTitleHeight = 26;
constexpr int kBorder = 1;
const QColor kFrameColour(0x3b, 0x4a, 0x63);
constexpr int kWatchdogMilliseconds = 60000;

void Settle() {
  // Several rounds, so that events posted while earlier ones are handled are handled too.
  for (int round = 0; round < 3; ++round)
    QCoreApplication::processEvents();
}

}  // namespace

void SettleWindows() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Settle();
}

void Activate(QWidget& window) {
  window.activateWindow();
  // The result is ignored: a window that never becomes active is pictured all the same.
  static_cast<void>(QTest::qWaitForWindowActive(&window));
}

QImage WindowPicture(QWidget& window) {
  Settle();
  const QImage client = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QImage picture(client.width() + 2 * kBorder, client.height() + kTitleHeight + kBorder,
                 QImage::Format_RGB32);
  picture.fill(kFrameColour);
  QPainter painter(&picture);
  painter.drawImage(kBorder, kTitleHeight, client);
  // The desktop's caption font: the Japanese Gothic every window uses.
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPixelSize(13);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  // The caption starts 8 pixels in and stops 40 short of the right edge, leaving room for the
  // 12-pixel close box drawn 24 pixels from that edge.
  painter.drawText(QRect(8, 0, picture.width() - 40, kTitleHeight),
                   Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
  // The close box.
  const QRect close(picture.width() - 24, 7, 12, 12);
  painter.setPen(QPen(Qt::white, 2));
  painter.drawLine(close.topLeft(), close.bottomRight());
  painter.drawLine(close.topRight(), close.bottomLeft());
  return picture;
}

PictureAlbum::PictureAlbum(std::filesystem::path folder) : folder_(std::move(folder)) {
  QApplication::setCursorFlashTime(0);
  auto* watchdog = new QTimer(QCoreApplication::instance());
  watchdog->setSingleShot(true);
  QObject::connect(watchdog, &QTimer::timeout, [] {
    std::cerr << "window_pictures: the pictures took too long (a window waits for input?)\n";
    // Ends at once, skipping destructors and exit handlers.
    std::_Exit(1);
  });
  watchdog->start(kWatchdogMilliseconds);
}

void PictureAlbum::Take(QWidget& window, std::string_view name) {
  const std::filesystem::path file = folder_ / name;
  if (!window.isVisible()) {
    std::cerr << "window_pictures: the window for " << file << " is not shown\n";
    ++failures_;
    return;
  }
  if (!WindowPicture(window).save(QString::fromStdString(file.string()), "PNG")) {
    std::cerr << "window_pictures: cannot write " << file << "\n";
    ++failures_;
  }
}

void PictureAlbum::OnNextModal(std::function<void(QWidget&)> act) {
  ++pending_;
  auto* poll = new QTimer(QCoreApplication::instance());
  poll->setInterval(10);
  // The window may not be shown yet when exec() starts, so an empty tick waits 10 ms. The timer is
  // stopped before act runs, so act sees each modal window only once.
  QObject::connect(poll, &QTimer::timeout, poll, [this, poll, act = std::move(act)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
      return;
    poll->stop();
    poll->deleteLater();
    --pending_;
    Settle();
    act(*modal);
  });
  poll->start();
}

void PictureAlbum::TakeNextModal(std::string_view name) {
  // A copy of the name, since the view may not live until the window opens.
  OnNextModal([this, name = std::string(name)](QWidget& modal) {
    if (!name.empty())
      Take(modal, name);
    if (auto* dialog = qobject_cast<QDialog*>(&modal))
      dialog->reject();
    else
      modal.close();
  });
}

int PictureAlbum::Finish() const {
  if (pending_ > 0)
    std::cerr << "window_pictures: " << pending_ << " modal window(s) never opened\n";
  // Missing pictures and modal windows that never opened both fail the step.
  return failures_ == 0 && pending_ == 0 ? 0 : 1;
}

}  // namespace platform
