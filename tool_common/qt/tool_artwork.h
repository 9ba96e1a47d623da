#pragma once
// The pictures the tools' windows share: the main windows' background, a
// picture of a register, and the help picture that opens the manual. Drawn
// at run time, so that no picture file ships.

#include <QPixmap>
#include <functional>

class QPainter;

namespace tool {

// A picture of the size on a transparent ground, drawn with antialiasing by
// draw (given the painter and the picture's width and height).
QPixmap DrawnPicture(QSize size, const std::function<void(QPainter&, qreal, qreal)>& draw);

// The background of a main window: a dark band behind the white titles at
// the top (1200 twips), light below.
QPixmap BackgroundPicture(QSize size);
// A cash register.
QPixmap RegisterPicture(QSize size);
// The help picture: a "?" on a button face.
QPixmap HelpPicture(QSize size);

}  // namespace tool
