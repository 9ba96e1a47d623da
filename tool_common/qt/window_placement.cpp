#include "tool_common/qt/window_placement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "platform/qt/application_filter.h"
#include "tool_common/qt/client_scroll.h"
#include "tool_common/qt/form_geometry.h"
#include "tool_common/window_geometry.h"

namespace tool {

namespace {

QScreen* ScreenOf(const QWidget& window) {
  return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// The frame round the window as the window manager has drawn it so far.
FrameMargins FrameOf(const QWidget& window) {
  const QRect outer = window.frameGeometry();
  const QRect inner = window.geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

ScreenRect ScreenRectOf(const QRect& rect) {
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// The control a window gives the focus, kept while the window's controls
// move into a scroll area: a widget moved to another parent loses it, and
// the window's first control would take it instead.
class KeptFocus {
 public:
  explicit KeptFocus(QWidget& window) : focused_(window.focusWidget()) {}
  ~KeptFocus() {
    if (focused_)
      focused_->setFocus(Qt::OtherFocusReason);
  }
  KeptFocus(const KeptFocus&) = delete;
  KeptFocus& operator=(const KeptFocus&) = delete;

 private:
  QPointer<QWidget> focused_;
};

// A main window's client area (its central widget) moved into a scroll
// area, the focus kept where it was.
ClientScroll* ScrollClientArea(QMainWindow& window) {
  const KeptFocus kept(window);
  auto* scroll = new ClientScroll(window.takeCentralWidget());
  window.setCentralWidget(scroll);
  return scroll;
}

// A window's controls moved, with its layout, into one widget of the
// window's size, in a scroll area that fills the window.
void ScrollWindowContent(QWidget& window) {
  auto* content = new QWidget;
  const QSize size = window.size();
  // The layout first: it takes the widgets it places along.
  if (QLayout* layout = window.layout())
    content->setLayout(layout);
  for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow())
      continue;
    const QRect place = child->geometry();
    const bool hidden = child->isHidden();
    child->setParent(content);
    child->setGeometry(place);
    child->setVisible(!hidden);
  }
  content->resize(size);
  auto* fill = new QVBoxLayout(&window);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(new ClientScroll(content));
}

// Places a window (its child) now, and once more at its first exposure
// after its showing, where a frame then stands around it.
class FramedWindowPlacer : public QObject {
  Q_OBJECT

 public:
  void PlaceNowAndWhenFramed() {
    Place();
    if (!PlacesAgainWhenFramed())
      return;
    if (QWindow* handle = placed_.windowHandle())
      handle->installEventFilter(this);
  }

 protected:
  explicit FramedWindowPlacer(QWidget& window) : QObject(&window), placed_(window) {}

  virtual void Place() = 0;
  virtual bool PlacesAgainWhenFramed() const { return true; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && placed_.isVisible()) {
      watched->removeEventFilter(this);
      if (placed_.frameGeometry() != placed_.geometry())
        Place();
    }
    return false;
  }

 private:
  QWidget& placed_;
};

// A main window at its first showing: whole and centred on the free area
// where it fits; one of a fixed size that does not, cut to the area, its
// client area scrolling.
class MainWindowPlacer : public FramedWindowPlacer {
  Q_OBJECT

 public:
  explicit MainWindowPlacer(QMainWindow& window)
      : FramedWindowPlacer(window),
        window_(window),
        designed_(window.size()),
        fixed_(window.minimumSize() == window.maximumSize()) {}

 protected:
  void Place() override {
    const QScreen* screen = ScreenOf(window_);
    if (!screen)
      return;
    if (!fixed_) {
      CenterForm(window_);
      return;
    }
    const FrameMargins frame = FrameOf(window_);
    const ScreenRect place = OpeningPlace(ScreenRectOf(screen->availableGeometry()),
                                          designed_.width(), designed_.height(), frame);
    const QSize size(place.width, place.height);
    if (size != window_.size()) {
      if (!scroll_)
        scroll_ = ScrollClientArea(window_);
      window_.setFixedSize(size);
    }
    window_.move(place.left - frame.left, place.top - frame.top);
  }

  // A window of no fixed size (maximised, say) stays where the window
  // manager put it.
  bool PlacesAgainWhenFramed() const override { return fixed_; }

 private:
  QMainWindow& window_;
  const QSize designed_;
  const bool fixed_;
  QPointer<QScrollArea> scroll_;
};

// A dialog (a message box too), or a window of a program's own that is no
// main window (the installer's), at each showing: where it fits, a dialog
// whole on the free area of its screen, moved from where it stands (over
// its owner, or where it put itself) only as far as that takes, and another
// window where the window manager puts it; where it does not, as a main
// window that does not fit: cut to the area, its title bar on it, its
// controls scrolling (a window that can shrink to the room takes it
// instead).
class DialogPlacer : public FramedWindowPlacer {
  Q_OBJECT

 public:
  explicit DialogPlacer(QWidget& window)
      : FramedWindowPlacer(window),
        window_(window),
        isDialog_(qobject_cast<QDialog*>(&window) != nullptr) {}

 protected:
  void Place() override {
    const QScreen* screen = ScreenOf(window_);
    if (!screen)
      return;
    // The size it takes itself (a message box's follows its text), until it
    // is cut here.
    if (!cut_)
      designed_ = window_.size();
    const QRect free = screen->availableGeometry();
    const FrameMargins frame = FrameOf(window_);
    const ScreenRect place =
        OpeningPlace(ScreenRectOf(free), designed_.width(), designed_.height(), frame);
    const QSize size(place.width, place.height);
    if (size == designed_) {
      if (isDialog_)
        MoveOnto(free);
      return;
    }
    cut_ = true;
    // A dialog laid out by Qt (a file dialog) shrinks where its layout
    // allows, to stand whole on the area.
    const QSize whole =
        QSize(free.width() - frame.left - frame.right, free.height() - frame.top - frame.bottom)
            .boundedTo(designed_);
    const QSize least = window_.minimumSizeHint().expandedTo(window_.minimumSize());
    if (!scrolled_ && window_.layout() && window_.minimumSize() != window_.maximumSize() &&
        least.isValid() && least.boundedTo(whole) == least) {
      window_.resize(whole);
      MoveOnto(free);
      return;
    }
    if (!scrolled_) {
      scrolled_ = true;
      const KeptFocus kept(window_);
      ScrollWindowContent(window_);
    }
    window_.setFixedSize(size);
    window_.move(place.left - frame.left, place.top - frame.top);
  }

 private:
  // From where it stands, its frame moved onto the area as far as it must.
  void MoveOnto(const QRect& free) {
    const QRect outer = window_.frameGeometry();
    window_.move(std::clamp(outer.left(), free.left(),
                            std::max(free.left(), free.right() + 1 - outer.width())),
                 std::clamp(outer.top(), free.top(),
                            std::max(free.top(), free.bottom() + 1 - outer.height())));
  }

  QWidget& window_;
  const bool isDialog_;
  QSize designed_;
  bool cut_ = false;
  bool scrolled_ = false;
};

// Sees every window about to appear, and has a dialog's placed by its
// DialogPlacer (made at its first showing), after the dialog has taken its
// size and Qt its place over its owner; so too a plain window's. The main
// windows place themselves (OpenOnScreen), and menus, tool tips and lists
// that drop down are no windows to place.
class DialogShowWatcher : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWindowType())
      return false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->windowHandle() != watched)
        continue;
      if (!qobject_cast<QDialog*>(window) &&
          (window->windowType() != Qt::Window || qobject_cast<QMainWindow*>(window)))
        break;
      auto* placer = window->findChild<DialogPlacer*>(QString(), Qt::FindDirectChildrenOnly);
      if (!placer)
        placer = new DialogPlacer(*window);
      placer->PlaceNowAndWhenFramed();
      break;
    }
    return false;
  }
};

}  // namespace

void FitDialogsToScreen() {
  platform::InstallApplicationFilterOnce("FitDialogsToScreen",
                                         [] { return std::make_unique<DialogShowWatcher>(); });
}

void OpenOnScreen(QMainWindow& window) {
  (new MainWindowPlacer(window))->PlaceNowAndWhenFramed();
}

void KeepLeastClientArea(QMainWindow& window, QSize least) {
  window.centralWidget()->setMinimumSize(least);
  ScrollClientArea(window)->setWidgetResizable(true);
}

}  // namespace tool

#include "window_placement.moc"
