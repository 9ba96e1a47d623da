#pragma once
// What the sales tool's fixed main windows share: the 12000 by 9000 twips
// client area, the background picture stretched over it, the program title
// "タリービュー" at the top left and the model name "QR-M910" at the top right,
// and the design's buttons.

#include <QColor>
#include <QRect>
#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace tallyview {

class SalesMainForm;

// The dark grey of the windows' texts on the background.
inline const QColor kFormTextGrey(0x40, 0x40, 0x40);

// Sizes the window and lays the background and the two title labels; the
// background label.
QLabel* LayBackdrop(SalesMainForm& window);

// A button of the design's font at its place in twips.
QPushButton* DesignButton(QWidget* parent, const QString& text, const QRect& place,
                          double points = 12);

// The small fixed tool window of a dialog, its client area in twips.
void MakeToolDialog(QDialog& dialog, int widthTwips, int heightTwips);

}  // namespace tallyview
