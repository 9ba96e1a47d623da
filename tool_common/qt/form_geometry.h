#pragma once
// Window placement of the tools' windows.

#include <QRect>
#include <QSize>

class QMainWindow;
class QWidget;

namespace tool {

// A length given in twips, in pixels.
int TwipsPixels(int twips);
// A place given in twips (left, top, width, height), in pixels.
QRect TwipsRect(int left, int top, int width, int height);
// A size given in twips, in pixels.
QSize TwipsSize(int width, int height);

// CenterForm: places the window (its frame) in the middle of its screen; one
// taller than the screen goes 10 pixels (150 twips) below the top, one wider
// starts at the screen's left edge.
void CenterForm(QWidget& window);

// A main window's first showing (its client area the central widget): whole
// and centred on the free area of its screen (without the desktop's panels)
// where it fits. A window of a fixed size that does not fit is cut to that
// area, its title bar and edges on the screen, and its client area scrolls:
// the control that takes the focus is scrolled into view, and the one the
// window gave the focus before it showed keeps it. The window manager
// puts its frame around the window only after the showing; the window is
// placed again with it.
void OpenOnScreen(QMainWindow& window);

// A resizable main window whose client area (its central widget) needs
// least pixels to hold its controls: in a window made smaller, or opened on
// a screen too small, the client area keeps that size and scrolls, the
// control that takes the focus scrolled into view; in a larger window it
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

// FitFormClientArea: sizes the window so that its client area (the central
// widget of a main window, below its menu bar; else the window itself)
// measures 12000 by 9000 twips, that is 800 by 600 pixels.
void FitFormClientArea(QWidget& window);

// Sizes the window so that its client area measures client pixels, and fixes
// that size (the windows have a fixed single border).
void FitClientArea(QWidget& window, QSize client);

}  // namespace tool
