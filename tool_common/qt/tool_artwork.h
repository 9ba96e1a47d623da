#pragma once
// The pictures the tools' windows share: the main windows' background, a
// picture of a register, and the help picture that opens the manual. Drawn
// at run time, so that no picture file ships.

#include <QPixmap>

namespace tool {

// The background of a main window: a dark band behind the white titles at
// the top (1200 twips), light below.
QPixmap BackgroundPicture(QSize size);
// A cash register.
QPixmap RegisterPicture(QSize size);
// The help picture: a "?" on a button face.
QPixmap HelpPicture(QSize size);

}  // namespace tool
