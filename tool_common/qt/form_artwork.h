#pragma once
// The pictures the tools' windows carry: the first windows' background and
// their picture of a register, and the help picture that opens the manual.
// Drawn at run time, so that no picture file ships.

#include <QPixmap>

class QLabel;
class QRect;
class QWidget;

namespace tool {

// The background of a tool's first window: a dark band behind the white
// titles at the top, light below.
QPixmap BackgroundPicture(QSize size);
// A cash register.
QPixmap RegisterPicture(QSize size);
// The help picture: a "?" on a button face.
QPixmap HelpPicture(QSize size);

// Image3 of a first window: the background picture over the whole client area
// of 12000 by 9000 twips.
QLabel* BackgroundLabel(QWidget* client);
// The help picture at its place, with the pointing hand; the window takes its
// clicks.
QLabel* HelpPictureLabel(QWidget* parent, const QRect& place);

}  // namespace tool
