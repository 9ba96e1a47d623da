#include "tool_common/qt/window_placement.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "platform/qt/application_filter.h"
#include "tool_common/qt/focus_shown.h"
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

// The part of a list's or grid's current cell that its view shows, in
// client's coordinates; empty without one.
QRect ShownCurrentCell(const QAbstractItemView& view, const QWidget& client) {
  const QModelIndex current = view.currentIndex();
  if (!current.isValid())
    return {};
  const QRect cell = view.visualRect(current).intersected(view.viewport()->rect());
  if (cell.isEmpty())
    return {};
  return {view.viewport()->mapTo(&client, cell.topLeft()), cell.size()};
}

// A scroll bar's value that shows the stretch from start to end (before
// end) of the contents, scrolled as little as it takes: the room round it,
// from roomStart to roomEnd, where that fits the page, else its start.
int ValueShowing(const QScrollBar& bar, int page, int start, int end, int roomStart, int roomEnd) {
  if (roomEnd - roomStart <= page) {
    start = roomStart;
    end = roomEnd;
  }
  int value = bar.value();
  if (end > value + page)
    value = end - page;
  if (start < value)
    value = start;
  return value;
}

// A scroll bar's value that shows the stretch from start to end (before
// end) of the contents nearest their start, so that what lies before it
// (a field's label, a heading) comes along: the room round it where that
// fits the page; a stretch longer than the page from its own start.
int ValueNearestStart(int page, int start, int end, int roomStart, int roomEnd) {
  if (roomEnd - roomStart <= page) {
    start = roomStart;
    end = roomEnd;
  }
  return end - start > page ? start : std::max(0, end - page);
}

// Marks a part of the client area that comes into view with a control
// that takes the focus (BringAlongIntoView); a child of that control.
class BroughtAlong : public QObject {
  Q_OBJECT

 public:
  BroughtAlong(QWidget& control, QWidget& part) : QObject(&control), part_(&part) {}

  QWidget* part() const { return part_; }

 private:
  QPointer<QWidget> part_;
};

// The client area of a window too large for its screen, in a scroll area of
// the room there is. The control that takes the focus is scrolled into
// view, whole where it fits, nearest the area's start, so that the labels
// left of it and the headings above come along (with the parts it brings
// along, where they fit too); one larger than the room shows from its own
// start, the place of its text cursor in view, and a page that scrolls
// itself its end once its own scrolling reaches it. A click scrolls only as far
// as it takes, the control under the pointer kept there. A list's or
// grid's current cell stays in view while the list has the focus, whatever
// moves it: the list scrolls it to its own edge, which can lie past the
// area's. The keys the control leaves scroll the area: the arrows and the
// page keys as in every scroll area, Home to its start and End to its end,
// for what no control brings into view.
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
      const bool mine = now && widget() && widget()->isAncestorOf(now);
      if (mine)
        ShowControl(*now);
      Follow(mine ? now : nullptr);
    });
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool home = event->key() == Qt::Key_Home;
    if (event->modifiers() != Qt::NoModifier || !(home || event->key() == Qt::Key_End)) {
      QScrollArea::keyPressEvent(event);
      return;
    }
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
      bar->setValue(home ? bar->minimum() : bar->maximum());
    event->accept();
  }

 private:
  // How much of a list round its current cell is shown with it, in pixels
  // (the column's header above the first row, say).
  static constexpr int kCellMargin = 40;

  void ShowControl(QWidget& control) {
    const QRect whole = RingedPlaceOf(control);
    // A click: the control stays under the pointer where it shows whole,
    // and one larger than the room where it stands.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
      if (whole.width() <= viewport()->width() && whole.height() <= viewport()->height())
        Show(whole, whole);
    } else {
      QRect room = whole;
      for (const BroughtAlong* along :
           control.findChildren<BroughtAlong*>(Qt::FindDirectChildrenOnly)) {
        if (along->part() && widget()->isAncestorOf(along->part()) &&
            along->part()->isVisibleTo(widget()))
          room |= PlaceOf(*along->part());
      }
      horizontalScrollBar()->setValue(ValueNearestStart(
          viewport()->width(), whole.left(), whole.right() + 1, room.left(), room.right() + 1));
      verticalScrollBar()->setValue(ValueNearestStart(
          viewport()->height(), whole.top(), whole.bottom() + 1, room.top(), room.bottom() + 1));
    }
    // The place of its text cursor (in a box larger than the room); a
    // list's current cell is followed instead.
    if (qobject_cast<const QAbstractItemView*>(&control))
      return;
    const QRect cursor = control.inputMethodQuery(Qt::ImCursorRectangle).toRect() & control.rect();
    if (!cursor.isEmpty() &&
        cursor != control.QWidget::inputMethodQuery(Qt::ImCursorRectangle).toRect()) {
      const QRect place(control.mapTo(widget(), cursor.topLeft()), cursor.size());
      Show(place, place);
    }
  }

  // A control's place in the client area.
  QRect PlaceOf(const QWidget& control) const {
    return {control.mapTo(widget(), QPoint(0, 0)), control.size()};
  }

  // The same with the ring that shows the focus round it.
  QRect RingedPlaceOf(const QWidget& control) const {
    return PlaceOf(control).adjusted(-kFocusRingWidth, -kFocusRingWidth, kFocusRingWidth,
                                     kFocusRingWidth) &
           widget()->rect();
  }

  // Keeps in view, from now on, the current cell of a list or grid that
  // has the focus, or the ends of a page larger than the room as its own
  // scrolling reaches them; null for none.
  void Follow(QWidget* control) {
    following_.reset();
    if (!control)
      return;
    following_ = std::make_unique<QObject>();
    if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
      const auto show = [this, target = QPointer<QAbstractItemView>(view)] {
        if (target)
          ShowCurrentCell(*target);
      };
      // Its own scrolling moves the cell, and a move within its rows
      // changes the cell without scrolling.
      connect(view->verticalScrollBar(), &QScrollBar::valueChanged, following_.get(), show);
      connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, following_.get(), show);
      if (QItemSelectionModel* selection = view->selectionModel())
        connect(selection, &QItemSelectionModel::currentChanged, following_.get(), show);
      ShowCurrentCell(*view);
    } else if (auto* page = qobject_cast<QAbstractScrollArea*>(control)) {
      for (const Qt::Orientation along : {Qt::Horizontal, Qt::Vertical}) {
        QScrollBar* own =
            along == Qt::Horizontal ? page->horizontalScrollBar() : page->verticalScrollBar();
        connect(own, &QScrollBar::valueChanged, following_.get(),
                [this, along, target = QPointer<QAbstractScrollArea>(page)] {
                  if (target)
                    ShowPageEnd(*target, along);
                });
      }
    }
  }

  // A page larger than the room shows from its start; its own scrolling at
  // its end shows its end, so that its last lines come into view too, and
  // back at its start its start again.
  void ShowPageEnd(const QAbstractScrollArea& page, Qt::Orientation along) {
    const bool across = along == Qt::Horizontal;
    const QScrollBar& own = across ? *page.horizontalScrollBar() : *page.verticalScrollBar();
    QScrollBar& area = across ? *horizontalScrollBar() : *verticalScrollBar();
    const QRect whole = RingedPlaceOf(page);
    const int start = across ? whole.left() : whole.top();
    const int end = across ? whole.right() + 1 : whole.bottom() + 1;
    const int room = across ? viewport()->width() : viewport()->height();
    if (end - start <= room || own.minimum() == own.maximum())
      return;
    if (own.value() == own.maximum())
      area.setValue(end - room);
    else if (own.value() == own.minimum())
      area.setValue(start);
  }

  void ShowCurrentCell(const QAbstractItemView& view) {
    const QRect cell = ShownCurrentCell(view, *widget());
    if (cell.isEmpty())
      return;
    Show(cell, cell.adjusted(-kCellMargin, -kCellMargin, kCellMargin, kCellMargin) & PlaceOf(view));
  }

  // Scrolls as little as it takes to show part (of the client area) whole,
  // with the room round it where that fits too; nothing where it shows.
  void Show(const QRect& part, const QRect& room) {
    if (QRect(-widget()->pos(), viewport()->size()).contains(part))
      return;
    horizontalScrollBar()->setValue(ValueShowing(*horizontalScrollBar(), viewport()->width(),
                                                 part.left(), part.right() + 1, room.left(),
                                                 room.right() + 1));
    verticalScrollBar()->setValue(ValueShowing(*verticalScrollBar(), viewport()->height(),
                                               part.top(), part.bottom() + 1, room.top(),
                                               room.bottom() + 1));
  }

  // The owner of the connections to the list followed.
  std::unique_ptr<QObject> following_;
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

void BringAlongIntoView(QWidget& control, QWidget& part) {
  new BroughtAlong(control, part);
}

void KeepLeastClientArea(QMainWindow& window, QSize least) {
  window.centralWidget()->setMinimumSize(least);
  ScrollClientArea(window)->setWidgetResizable(true);
}

}  // namespace tool

#include "window_placement.moc"
