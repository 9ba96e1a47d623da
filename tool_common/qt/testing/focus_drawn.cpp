/*
 * Checks whether a focused control visibly draws its focus. It grabs the window area around the
 * control with the focus and again without it, then counts pixels whose colours differ strongly.
 * The focus is given back before the pictures are compared.
 */
#include "tool_common/qt/testing/focus_drawn.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tool::testing {

namespace {

// How far round the control a mark may stand, in pixels.
constexpr int kAround = 4;
// The least change of a colour channel that the eye tells at once.
constexpr int kVisibleChange = 64;

QImage Shot(QWidget& window, const QRect& area) {
  return window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// A pixel counts only when some channel moves by kVisibleChange or more, so faint shading is
// ignored.
bool ChangedVisibly(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) >= kVisibleChange ||
         std::abs(qGreen(a) - qGreen(b)) >= kVisibleChange ||
         std::abs(qBlue(a) - qBlue(b)) >= kVisibleChange;
}

}  // namespace

::testing::AssertionResult FocusDrawn(QWidget& control) {
  if (!control.hasFocus())
    return ::testing::AssertionFailure() << "the control has no focus";
  QWidget& window = *control.window();
  // The control's rectangle in window coordinates is widened by kAround on every side for marks
  // drawn outside it. It is clipped to the window so that grab gets an area inside it.
  const QRect area = QRect(control.mapTo(&window, QPoint(0, 0)), control.size())
                         .adjusted(-kAround, -kAround, kAround, kAround)
                         .intersected(window.rect());
  const QImage focused = Shot(window, area);
  control.clearFocus();
  const QImage plain = Shot(window, area);
  control.setFocus(Qt::OtherFocusReason);
  if (focused.size() != plain.size())
    return ::testing::AssertionFailure() << "the two pictures differ in size";
  long marked = 0;
  for (int y = 0; y < focused.height(); ++y) {
    const auto* withFocus = reinterpret_cast<const QRgb*>(focused.constScanLine(y));
    const auto* without = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
    for (int x = 0; x < focused.width(); ++x)
      marked += ChangedVisibly(withFocus[x], without[x]) ? 1 : 0;
  }
  // Half the control's edge, in the pictures' pixels.
  const long least = std::lround((control.width() + control.height()) * focused.devicePixelRatio());
  if (marked < least) {
    return ::testing::AssertionFailure()
           << "the focus changes " << marked << " pixels visibly, fewer than " << least;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace tool::testing
