#pragma once
// The labels of the tools' start windows and viewers: transparent over a
// background picture, in a colour of their own, at their designed place and
// widened when their text needs more room than the design gives.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace tool {

// The colour of a control's text (its palette's WindowText).
void SetTextColour(QWidget& widget, const QColor& colour);

// A transparent label with plain text at its designed place, grown to its
// text where the design gives less room.
QLabel* TransparentLabel(QWidget* parent, const QString& text, const QFont& font,
                         const QColor& colour, const QRect& place);

// Grows the label to its text (wider, taller) where the design gives less
// room: the installation's fonts are not the design's.
void FitLabelToText(QLabel& label);

}  // namespace tool
