#pragma once
// The logo maker's file lists act on the entry they highlight, however the
// user reached it: a click, the arrow keys, Home and End, the page keys or
// the start of its name typed. A click on the entry already highlighted acts
// on it again (a saved logo chosen anew after a picture from a file).

#include <QListWidget>
#include <functional>

namespace crestpad {

// Calls choose (row) whenever the user highlights an entry of the list, and
// when the user clicks the entry that is highlighted; choose (-1) when the
// user takes the highlight off (Ctrl with a click or Space). What the window
// itself highlights, with the list's signals blocked, calls nothing.
void ActOnHighlightedEntry(QListWidget& list, std::function<void(int row)> choose);

// A list that the keyboard reaches highlights the row it marks as current,
// so that the row it shows framed is the one it acts on: the focus coming
// into it other than by the mouse (Tab, Shift+Tab, the window opening or
// coming back with the focus there; Qt marks the first row when none was),
// and an arrow, Home, End or a page key that leaves the mark where it was
// (the only row, or Down on the last). A list whose highlight the window
// took off (a picture from a file chosen instead) marks none and stays so
// until a key moves in it.
class KeyboardHighlightsCurrentRow : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void HighlightCurrentRow();
};

}  // namespace crestpad
