#include "tool_common/window_geometry.h"

namespace tool {

WindowPosition CenteredPosition(int32_t screenWidth, int32_t screenHeight, int32_t windowWidth,
                                int32_t windowHeight) {
  WindowPosition position;
  position.left = (screenWidth - windowWidth) / 2;
  position.top =
      windowHeight > screenHeight ? 150 / kTwipsPerPixel : (screenHeight - windowHeight) / 2;
  return position;
}

}  // namespace tool
