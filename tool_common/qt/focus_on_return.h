#pragma once
// The focus of a main window that the user comes back to. A tool builds its
// main window anew each time it shows, so that a window shown again took
// the focus on its first control, not on the one the user had left it by
// (the report menu's view button, the home card's >>). Where the focus was
// is kept as the window is left, the control known by its place among the
// window's controls and in its client area, which a window of its kind
// builds alike.
//
// Only the way back gives it back: from the window it was left for (from
// the viewer to the report menu), or from the one that window was left for
// in turn, each window backed out of forgetting its own. A window opened
// on the way on shows afresh, on its first control, though it had been
// left before (the viewer opened again from the report menu).

#include <QByteArray>
#include <QRect>
#include <map>
#include <typeindex>

namespace tool {

class MainForm;

class FocusOnReturn {
 public:
  // The window is left for next, shown in its stead: where its focus is (or
  // was, before the action that hands over disabled the window), unless
  // next is a window it goes back to.
  void Leave(const MainForm& window, const MainForm& next);
  // The window has just been shown in the stead of previous: on the way
  // back, the focus goes back to the control that had it. Where that
  // control cannot take it (disabled, hidden), is not found where it was
  // (a window built otherwise) or the window has put the focus itself (the
  // record list on its grid), the window keeps its own: its first control
  // unless it chose another.
  void Return(MainForm& window, const MainForm& previous);

 private:
  struct Left {
    std::type_index next;
    int stop;  // among the controls
    QByteArray className;
    QRect place;  // in the client area
  };
  // Whether the window is shown in the stead of previous on the way back.
  bool IsWayBack(const MainForm& window, const MainForm& previous) const;

  // By the kind of the window left.
  std::map<std::type_index, Left> left_;
};

}  // namespace tool
