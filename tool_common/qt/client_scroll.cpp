#include "tool_common/qt/client_scroll.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>

#include "tool_common/qt/focus_shown.h"
#include "tool_common/qt/window_placement.h"

namespace tool {

namespace {

// How much of a list round its current cell is shown with it, in pixels
// (the column's header above the first row, say).
constexpr int kCellMargin = 40;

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

}  // namespace

ClientScroll::ClientScroll(QWidget* client) {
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

void ClientScroll::keyPressEvent(QKeyEvent* event) {
  const bool home = event->key() == Qt::Key_Home;
  if (event->modifiers() != Qt::NoModifier || !(home || event->key() == Qt::Key_End)) {
    QScrollArea::keyPressEvent(event);
    return;
  }
  for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
    bar->setValue(home ? bar->minimum() : bar->maximum());
  event->accept();
}

void ClientScroll::ShowControl(QWidget& control) {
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

QRect ClientScroll::PlaceOf(const QWidget& control) const {
  return {control.mapTo(widget(), QPoint(0, 0)), control.size()};
}

QRect ClientScroll::RingedPlaceOf(const QWidget& control) const {
  return PlaceOf(control).adjusted(-kFocusRingWidth, -kFocusRingWidth, kFocusRingWidth,
                                   kFocusRingWidth) &
         widget()->rect();
}

void ClientScroll::Follow(QWidget* control) {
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

void ClientScroll::ShowPageEnd(const QAbstractScrollArea& page, Qt::Orientation along) {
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

void ClientScroll::ShowCurrentCell(const QAbstractItemView& view) {
  const QRect cell = ShownCurrentCell(view, *widget());
  if (cell.isEmpty())
    return;
  Show(cell, cell.adjusted(-kCellMargin, -kCellMargin, kCellMargin, kCellMargin) & PlaceOf(view));
}

void ClientScroll::Show(const QRect& part, const QRect& room) {
  if (QRect(-widget()->pos(), viewport()->size()).contains(part))
    return;
  horizontalScrollBar()->setValue(ValueShowing(*horizontalScrollBar(), viewport()->width(),
                                               part.left(), part.right() + 1, room.left(),
                                               room.right() + 1));
  verticalScrollBar()->setValue(ValueShowing(*verticalScrollBar(), viewport()->height(), part.top(),
                                             part.bottom() + 1, room.top(), room.bottom() + 1));
}

void BringAlongIntoView(QWidget& control, QWidget& part) {
  new BroughtAlong(control, part);
}

}  // namespace tool

#include "client_scroll.moc"
