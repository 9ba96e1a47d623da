#pragma once
// What the logo maker asks of the desktop's drawing: reading the pictures of
// the graphic and rendering a logo into a picture file. The program renders
// with Qt (crestpad/render/); the procedures that use it stay free of it.

#include <filesystem>
#include <string>

#include "crestpad/core/logo_layout.h"
#include "platform/file_failure.h"

namespace crestpad {

class LogoRenderer {
 public:
  virtual ~LogoRenderer() = default;

  // The picture of a file's bytes; null when they are no picture the render
  // can read.
  virtual SharedPicture ReadPicture(std::string bytes) const = 0;
  // RenderLogoCanvas: draws the logo into a white canvas and saves that as a
  // bitmap file in the screen's colour format; false when it cannot be
  // written, failure then naming the file and saying why (a full disk).
  virtual bool SaveCanvasPicture(const LogoDrawing& drawing, const std::filesystem::path& bitmap,
                                 platform::FileFailure& failure) const = 0;
};

}  // namespace crestpad
