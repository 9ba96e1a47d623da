/*
 * Turns a logo's drawing into the scene that logo_scene paints, and holds the renderer's picture
 * reading, bitmap saving and decoded-image cache. Every decode goes through DecodePictureBytes,
 * which first refuses bitmaps that stop short of their rows, so reading, rendering and caching
 * agree on what a picture is. RenderLogoCanvas and SaveCanvasPicture both draw the scene
 * RenderSceneOf builds at scale 1.0.
 */
#include "crestpad/render/logo_render.h"

#include <QBuffer>
#include <QByteArray>
#include <algorithm>
#include <string_view>

#include "crestpad/render/whole_bitmap.h"
#include "platform/files.h"

namespace crestpad {

QImage DecodePictureBytes(std::string_view bytes) {
  if (BitmapEndsBeforeItsRows(bytes))
    return {};
  return QImage::fromData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QImage DecodePicture(const Picture& picture) {
  return DecodePictureBytes(picture.bytes);
}

LogoScene RenderSceneOf(const LogoDrawing& drawing) {
  LogoScene scene;
  scene.canvas = QSize(drawing.canvasWidth, drawing.canvasHeight);
  const QImage picture = drawing.graphic ? DecodePicture(*drawing.graphic) : QImage();
  if (!picture.isNull()) {
    // Beyond the picture the canvas stays white.
    QImage part = picture
                      .copy(0, 0, std::min(picture.width(), drawing.canvasWidth),
                            std::min(picture.height(), drawing.canvasHeight))
                      .convertToFormat(QImage::Format_RGB32);
    // Converting to RGB32 first makes each scanline an array of width QRgb values, so the pink is
    // matched pixel by pixel; only that exact colour turns white.
    for (int y = 0; y < part.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(part.scanLine(y));
      std::replace(row, row + part.width(), kGuidePink, QRgb{0xFFFFFFFF});
    }
    const QPoint place(drawing.layout.graphicLeft, drawing.layout.graphicTop);
    // The rectangle has the cropped part's own size, so nothing is stretched: a 300 x 140 picture
    // on a 288 x 130 canvas at (-10, -5) keeps 288 x 130 pixels and loses its first 10 columns and
    // 5 rows off the edge.
    scene.graphic = SceneGraphic{part, QRect(place, part.size())};
  }
  for (const TextItem& item : drawing.layout.texts) {
    if (!item.text.empty())
      scene.texts.push_back(SceneTextOf(item, QPoint(item.left, item.top), 1.0));
  }
  return scene;
}

QImage RenderLogoCanvas(const LogoDrawing& drawing) {
  return RenderScene(RenderSceneOf(drawing));
}

SharedPicture QtLogoRenderer::ReadPicture(std::string bytes) const {
  auto picture = std::make_shared<Picture>();
  picture->bytes = std::move(bytes);
  // Decoded once only to learn the size; bytes that give no image drop the Picture and return
  // nullptr.
  const QImage image = DecodePicture(*picture);
  if (image.isNull())
    return nullptr;
  picture->width = image.width();
  picture->height = image.height();
  return picture;
}

bool QtLogoRenderer::SaveCanvasPicture(const LogoDrawing& drawing,
                                       const std::filesystem::path& bitmap,
                                       platform::FileFailure& failure) const {
  // Encoded in memory and written by the suite's own writer, which tells why
  // a write failed.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // A buffer that will not open or an encode that fails is reported as not_enough_memory against
  // the bitmap's path, before any file is written.
  if (!buffer.open(QIODevice::WriteOnly) ||
      !RenderLogoCanvas(drawing).convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP")) {
    failure = {bitmap, std::make_error_code(std::errc::not_enough_memory)};
    return false;
  }
  return platform::WriteWholeFile(
      bitmap, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), failure);
}

QImage PictureImages::ImageOf(const SharedPicture& picture) {
  if (!picture)
    return {};
  // Dead pictures are swept before the lookup, so a new Picture allocated at a freed address never
  // finds the old image under its pointer key.
  std::erase_if(images_, [](const auto& entry) { return entry.second.first.expired(); });
  auto found = images_.find(picture.get());
  if (found == images_.end())
    found = images_.emplace(picture.get(), std::make_pair(picture, DecodePicture(*picture))).first;
  return found->second.second;
}

}  // namespace crestpad
