#pragma once
// Where the windows open on their screen: the main windows, the dialogs and
// message boxes, whole on the screen's free area (without the desktop's
// panels) where they fit, else cut to it with their controls scrolling. The
// window manager puts its frame around a window only after the showing; a
// window is placed again once framed.

#include <QSize>

class QMainWindow;
class QWidget;

namespace tool {

// A main window's first showing (its client area the central widget): whole
// and centred on the free area of its screen where it fits. A window of a
// fixed size that does not fit is cut to that area, its title bar and edges
// on the screen, and its client area scrolls: the control that takes the
// focus is scrolled into view, whole where it fits, and of the places that
// show it the one nearest the area's start (left, top), so that the labels
// left of it and the headings above come along; a control larger than the
// room shows from its own start (left, top), its text cursor in view, and
// a page of text (or a list) that scrolls itself its end (right, bottom)
// once its own scrolling reaches it, its start again back at its start. A
// click scrolls only as far as it takes to show the control (one larger
// than the room stays where it stands, under the pointer). A list's or
// grid's current entry stays in view while it has the focus, whatever moves
// it, and the control the window gave the focus before it showed keeps it.
// The keys the focused control leaves scroll the area: the arrows and the
// page keys a step and a page, Home to its start and End to its end, so
// that what no control brings into view (a picture's texts far from every
// control) comes into view by the keyboard too.
void OpenOnScreen(QMainWindow& window);

// In a client area that scrolls (OpenOnScreen, KeepLeastClientArea,
// FitDialogsToScreen), the focus on control brings part into view with it,
// where the two fit the room together: a picture or a text, no focus stop,
// right of or below the controls beside it, that the place nearest the
// area's start would not show. Kept while control lives; every part given
// comes along.
void BringAlongIntoView(QWidget& control, QWidget& part);

// A resizable main window whose client area (its central widget) needs
// least pixels to hold its controls: in a window made smaller, or opened on
// a screen too small, the client area keeps that size and scrolls as a cut
// window's does (OpenOnScreen), the focus kept in view; in a larger window it
// takes the window's room. The window itself has no least size of its own,
// so that it fits the screen's free area.
void KeepLeastClientArea(QMainWindow& window, QSize least);

// Every dialog and message box of the program, from now on, opens wholly on
// the free area of its screen where it fits, moved from where it would
// stand only as far as that takes; where it does not fit, as a main window
// that does not (OpenOnScreen): cut to the area, its controls scrolling, the
// control that takes the focus scrolled into view (one laid out by Qt
// shrinks to the area where its layout allows). A window that is neither a
// dialog nor a main window (the installer's) is cut alike where it does not
// fit. Installed once on the running application (a QApplication must
// exist).
void FitDialogsToScreen();

}  // namespace tool
