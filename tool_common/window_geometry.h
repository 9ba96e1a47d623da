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
// wider than the screen starts at its left edge, so that its title bar does.
WindowPosition CenteredPosition(int32_t screenWidth, int32_t screenHeight, int32_t windowWidth,
                                int32_t windowHeight);

// A rectangle of the desktop, in pixels.
struct ScreenRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The frame a window manager puts around a window, in pixels on each side
// (its top holds the title bar).
struct FrameMargins {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

// Where a main window of a fixed size (client area and bars, without its
// frame) opens on the free area of its screen: whole and centred, frame and
// all, where it fits; else cut to the room there is, the window itself and
// its title bar on the area, as near the middle as that allows. The window's
// own rectangle, without the frame.
ScreenRect OpeningPlace(const ScreenRect& area, int32_t width, int32_t height,
                        const FrameMargins& frame);

}  // namespace tool
