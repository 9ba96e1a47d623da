#pragma once
// The scroll area round the client area of a window cut to its screen
// (window_placement.h: OpenOnScreen, KeepLeastClientArea, FitDialogsToScreen,
// BringAlongIntoView).

#include <QRect>
#include <QScrollArea>
#include <memory>

class QAbstractItemView;
class QAbstractScrollArea;
class QKeyEvent;

namespace tool {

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
  explicit ClientScroll(QWidget* client);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Brings the control that took the focus into view.
  void ShowControl(QWidget& control);

  // A control's place in the client area.
  QRect PlaceOf(const QWidget& control) const;

  // The same with the ring that shows the focus round it.
  QRect RingedPlaceOf(const QWidget& control) const;

  // Keeps in view, from now on, the current cell of a list or grid that
  // has the focus, or the ends of a page larger than the room as its own
  // scrolling reaches them; null for none.
  void Follow(QWidget* control);

  // A page larger than the room shows from its start; its own scrolling at
  // its end shows its end, so that its last lines come into view too, and
  // back at its start its start again.
  void ShowPageEnd(const QAbstractScrollArea& page, Qt::Orientation along);

  void ShowCurrentCell(const QAbstractItemView& view);

  // Scrolls as little as it takes to show part (of the client area) whole,
  // with the room round it where that fits too; nothing where it shows.
  void Show(const QRect& part, const QRect& room);

  // The owner of the connections to the list followed.
  std::unique_ptr<QObject> following_;
};

}  // namespace tool
