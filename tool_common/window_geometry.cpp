/*
 * Computes window positions in pixels: a plain centring on the screen, and a placement on a work
 * area that shrinks the window to fit and clamps it so that its title bar stays on the area.
 */
#include "tool_common/window_geometry.h"

#include <algorithm>

namespace tool {

WindowPosition CenteredPosition(int32_t screenWidth, int32_t screenHeight, int32_t windowWidth,
                                int32_t windowHeight) {
  WindowPosition position;
  position.left = windowWidth > screenWidth ? 0 : (screenWidth - windowWidth) / 2;
  // 150 twips divided by 15 twips per pixel is 10 pixels below the screen's top.
  position.top =
      windowHeight > screenHeight ? 150 / kTwipsPerPixel : (screenHeight - windowHeight) / 2;
  return position;
}

ScreenRect OpeningPlace(const ScreenRect& area, int32_t width, int32_t height,
                        const FrameMargins& frame) {
  // For example, a window 1000 high on an area 800 high with a 30-pixel top frame is cut to 770,
  // which leaves room for the title bar. At least 1 pixel always remains.
  const int32_t cutWidth = std::max<int32_t>(1, std::min(width, area.width));
  const int32_t cutHeight = std::max<int32_t>(1, std::min(height, area.height - frame.top));
  const int32_t outerWidth = cutWidth + frame.left + frame.right;
  const int32_t outerHeight = cutHeight + frame.top + frame.bottom;
  // The frame centred; then the window and its title bar kept on the area,
  // where only the frame's other edges may stand over.
  const int32_t left = std::clamp(area.left + (area.width - outerWidth) / 2 + frame.left, area.left,
                                  area.left + area.width - cutWidth);
  const int32_t top =
      std::clamp(area.top + (area.height - outerHeight) / 2 + frame.top, area.top + frame.top,
                 std::max(area.top + frame.top, area.top + area.height - cutHeight));
  return {left, top, cutWidth, cutHeight};
}

}  // namespace tool
