#pragma once
// The logo maker's own pictures, drawn at run time so that no picture file
// ships: the start screen's decorations (a receipt printed with a logo, an
// SD card).

#include <QPixmap>

namespace crestpad {

// A receipt slip: a logo at its head, printed lines below, a torn edge.
QPixmap ReceiptPicture(QSize size);
// An SD card.
QPixmap SdCardPicture(QSize size);

}  // namespace crestpad
