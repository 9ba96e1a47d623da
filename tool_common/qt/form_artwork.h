#pragma once
// The pictures the windows carry: the data-source window's background and its
// picture of a register, and the help picture that opens the manual. Drawn
// at run time, so that no picture file ships.

#include <QPixmap>

namespace vorlin {

// The background of the data-source window: a dark band behind the white
// titles at the top, light below.
QPixmap BackgroundPicture(QSize size);
// A cash register.
QPixmap RegisterPicture(QSize size);
// The help picture: a "?" on a button face.
QPixmap HelpPicture(QSize size);

}  // namespace vorlin
