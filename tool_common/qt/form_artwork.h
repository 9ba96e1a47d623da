#pragma once
// The pictures the tools' windows carry: the start windows' background and
// their picture of a register, and the help picture that opens the manual.
// Drawn at run time, so that no picture file ships.

#include <QPixmap>
#include <QRegion>

namespace tool {

// The background of a start window: a dark band behind the white
// titles at the top, light below. lightAreas are cut out of the band, for
// dark texts placed within its height.
QPixmap BackgroundPicture(QSize size, const QRegion& lightAreas = QRegion());
// A cash register.
QPixmap RegisterPicture(QSize size);
// The help picture: a "?" on a button face.
QPixmap HelpPicture(QSize size);

}  // namespace tool
