#pragma once
// Window placement arithmetic, in 32-bit values so that screens of any size fit.

#include <cstdint>

namespace tool {

// The fixed factor from the pixel sizes of the definitions to twips.
inline constexpr int32_t kTwipsPerPixel = 15;
constexpr int16_t TwipsPerPixel() {
  return kTwipsPerPixel;
}

// The tools' main windows have a client area of 12000 by 9000 twips.
inline constexpr int32_t kClientWidthTwips = 12000;
inline constexpr int32_t kClientHeightTwips = 9000;

struct WindowPosition {
  int32_t left = 0;
  int32_t top = 0;
  friend bool operator==(const WindowPosition&, const WindowPosition&) = default;
};

// CenterForm, in pixels: the window's top left corner that centres it on the
// screen; a window taller than the screen goes 150 twips below the top, one
// wider than the screen gets a negative left.
WindowPosition CenteredPosition(int32_t screenWidth, int32_t screenHeight, int32_t windowWidth,
                                int32_t windowHeight);

}  // namespace tool
