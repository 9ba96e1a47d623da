#pragma once
// The pictures the tools' windows share: the main windows' background, a
// picture of a register, and the help picture that opens the manual. Drawn
// at run time, so that no picture file ships.

#include <QPixmap>
#include <QRegion>
#include <functional>

class QLabel;
class QPainter;
class QRect;
class QWidget;

namespace tool {

// A picture of the size on a transparent ground, drawn with antialiasing by
// draw (given the painter and the picture's width and height).
QPixmap DrawnPicture(QSize size, const std::function<void(QPainter&, qreal, qreal)>& draw);

// The height in pixels of the dark band behind the titles (1200 twips) with
// the rule along its lower edge: a window's other controls sit below it.
inline constexpr int kBannerHeight = 84;

// A cash register.
QPixmap RegisterPicture(QSize size);
// The help picture: a "?" on a button face.
QPixmap HelpPicture(QSize size);

// The background of a first window (its Image3) over the whole client area
// of 12000 by 9000 twips: a dark band behind the white titles at the top
// (1200 twips), light below. lightAreas are cut out of the band, for dark
// texts placed within its height.
QLabel* BackgroundLabel(QWidget* client, const QRegion& lightAreas = QRegion());
// The help picture at its place, with the pointing hand; a left click
// released over it calls click (the window's ShowHelpFile).
QLabel* HelpPictureLabel(QWidget* parent, const QRect& place, std::function<void()> click);

}  // namespace tool
