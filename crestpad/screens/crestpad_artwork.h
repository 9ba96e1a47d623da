#pragma once
// The logo maker's own pictures, drawn at run time so that no picture file
// ships: the start screen's decorations (a receipt printed with a logo, an
// SD card), the editor's style toggles and the selection marker.

#include <QPixmap>

namespace crestpad {

// A receipt slip: a logo at its head, printed lines below, a torn edge.
QPixmap ReceiptPicture(QSize size);
// An SD card.
QPixmap SdCardPicture(QSize size);

enum class TextStyleToggle { kBold, kItalic, kUnderline };
// A style toggle: its letter ("B", "I", "U") on a button face, raised when
// off, pressed in and lit when on.
QPixmap StyleTogglePicture(TextStyleToggle toggle, bool on, QSize size);
// The selection marker: a red corner bracket with a grip at the corner,
// clear inside, so that the item's corner shows through.
QPixmap SelectionMarkerPicture(QSize size);

}  // namespace crestpad
