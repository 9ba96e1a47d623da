#pragma once
// The picture of the cash register that the suite's windows and the
// launchers' pictures show: drawn, so that no picture file ships.

#include <QRectF>

class QPainter;

namespace tool {

// Draws the register to fill area (its display, key pad and cash drawer),
// leaving the rest of area untouched.
void DrawRegister(QPainter& painter, const QRectF& area);

}  // namespace tool
