#pragma once
// RenderLogoCanvas, the render that is saved and printed: a white canvas of
// the logo's size; the top-left canvas-sized part of the graphic's picture
// drawn at the graphic's place, its pink guide colour (red 255, green 198,
// blue 198) turned white; then the text items. The logo maker's LogoRenderer
// on Qt.

#include <QImage>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

#include "crestpad/core/logo_layout.h"
#include "crestpad/core/logo_renderer.h"
#include "crestpad/render/logo_scene.h"

namespace crestpad {

// The colour of the sample pictures' guides, which never prints.
inline constexpr QRgb kGuidePink = 0xFFFFC6C6;

// The image of a picture's bytes; null when they are no picture, or a bitmap
// that ends before its last row (whole_bitmap.h).
QImage DecodePictureBytes(std::string_view bytes);
QImage DecodePicture(const Picture& picture);

// The scene of the render: what RenderLogoCanvas draws.
LogoScene RenderSceneOf(const LogoDrawing& drawing);
QImage RenderLogoCanvas(const LogoDrawing& drawing);

class QtLogoRenderer : public LogoRenderer {
 public:
  SharedPicture ReadPicture(std::string bytes) const override;
  // The render saved as a 24-bit bitmap.
  bool SaveCanvasPicture(const LogoDrawing& drawing, const std::filesystem::path& bitmap,
                         platform::FileFailure& failure) const override;
};

// The decoded images of the pictures a window shows, kept while the pictures
// live, so that a repaint decodes nothing.
class PictureImages {
 public:
  QImage ImageOf(const SharedPicture& picture);

 private:
  std::map<const Picture*, std::pair<std::weak_ptr<const Picture>, QImage>> images_;
};

}  // namespace crestpad
