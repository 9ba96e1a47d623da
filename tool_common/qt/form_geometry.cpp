#include "tool_common/qt/form_geometry.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>
#include <QWindow>

#include "tool_common/window_geometry.h"

namespace tool {

int TwipsPixels(int twips) {
  return twips / kTwipsPerPixel;
}

QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(TwipsPixels(left), TwipsPixels(top), TwipsPixels(width), TwipsPixels(height));
}

QSize TwipsSize(int width, int height) {
  return QSize(TwipsPixels(width), TwipsPixels(height));
}

namespace {

QScreen* ScreenOf(const QWidget& window) {
  return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// The client area of a window too large for its screen, in a scroll area of
// the room there is.
class ClientScroll : public QScrollArea {
 public:
  explicit ClientScroll(QWidget* client) {
    setFrameShape(QFrame::NoFrame);
    // The controls take the focus, not the area around them.
    setFocusPolicy(Qt::NoFocus);
    const QSize size = client->size();
    setWidget(client);
    client->resize(size);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
      if (now && widget() && widget()->isAncestorOf(now))
        ensureWidgetVisible(now);
    });
  }
};

// Places a main window at its first showing, and again once its frame is
// known (at the first exposure after it).
class ScreenFit : public QObject {
 public:
  explicit ScreenFit(QMainWindow& window) : QObject(&window), window_(window) {
    designed_ = window.size();
    fixed_ = window.minimumSize() == window.maximumSize();
  }

  void Place() {
    const QScreen* screen = ScreenOf(window_);
    if (!screen)
      return;
    if (!fixed_) {
      CenterForm(window_);
      return;
    }
    const QRect free = screen->availableGeometry();
    const QRect outer = window_.frameGeometry();
    const QRect inner = window_.geometry();
    const FrameMargins frame{inner.left() - outer.left(), inner.top() - outer.top(),
                             outer.right() - inner.right(), outer.bottom() - inner.bottom()};
    const ScreenRect place = OpeningPlace({free.x(), free.y(), free.width(), free.height()},
                                          designed_.width(), designed_.height(), frame);
    const QSize size(place.width, place.height);
    if (size != window_.size()) {
      if (!scroll_) {
        scroll_ = new ClientScroll(window_.takeCentralWidget());
        window_.setCentralWidget(scroll_);
      }
      window_.setFixedSize(size);
    }
    window_.move(place.left - frame.left, place.top - frame.top);
  }

  // The frame is there once the window has been exposed with it. A window
  // of no fixed size (maximised, say) stays where the window manager put it.
  void PlaceAgainWhenFramed() {
    if (QWindow* handle = window_.windowHandle(); handle && fixed_)
      handle->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && window_.isVisible()) {
      watched->removeEventFilter(this);
      if (window_.frameGeometry() != window_.geometry())
        Place();
    }
    return false;
  }

 private:
  QMainWindow& window_;
  QSize designed_;
  bool fixed_ = false;
  QPointer<QScrollArea> scroll_;
};

}  // namespace

void OpenOnScreen(QMainWindow& window) {
  auto* fit = new ScreenFit(window);
  fit->Place();
  fit->PlaceAgainWhenFramed();
}

void CenterForm(QWidget& window) {
  QScreen* screen = ScreenOf(window);
  if (!screen)
    return;
  const QRect area = screen->geometry();
  const QSize frame = window.frameGeometry().size();
  const WindowPosition position =
      CenteredPosition(area.width(), area.height(), frame.width(), frame.height());
  window.move(area.x() + position.left, area.y() + position.top);
}

void FitFormClientArea(QWidget& window) {
  const int width = kClientWidthTwips / kTwipsPerPixel;
  const int height = kClientHeightTwips / kTwipsPerPixel;
  auto* mainWindow = qobject_cast<QMainWindow*>(&window);
  QWidget* client = mainWindow ? mainWindow->centralWidget() : nullptr;
  if (!client) {
    window.resize(width, height);
    return;
  }
  // The bars around the central widget take their room besides the client area.
  window.resize(width, height);
  if (QLayout* layout = window.layout())
    layout->activate();
  const QSize bars = window.size() - client->size();
  window.resize(width + bars.width(), height + bars.height());
  if (QLayout* layout = window.layout())
    layout->activate();
}

void FitClientArea(QWidget& window, QSize client) {
  window.setMinimumSize(0, 0);
  window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  auto* mainWindow = qobject_cast<QMainWindow*>(&window);
  QWidget* central = mainWindow ? mainWindow->centralWidget() : nullptr;
  QSize outer = client;
  if (central) {
    window.resize(client);
    if (QLayout* layout = window.layout())
      layout->activate();
    outer += window.size() - central->size();
  }
  window.setFixedSize(outer);
  if (QLayout* layout = window.layout())
    layout->activate();
}

}  // namespace tool
