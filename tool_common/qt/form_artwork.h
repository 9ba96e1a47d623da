#pragma once
// The pictures the tools' windows carry: the first windows' background and
// their picture of a register, and the help picture that opens the manual.
// Drawn at run time, so that no picture file ships.

#include <QPixmap>

namespace tool {

// The background of a tool's first window: a dark band behind the white
// titles at the top, light below.
QPixmap BackgroundPicture(QSize size);
// A cash register.
QPixmap RegisterPicture(QSize size);
// The help picture: a "?" on a button face.
QPixmap HelpPicture(QSize size);

}  // namespace tool
