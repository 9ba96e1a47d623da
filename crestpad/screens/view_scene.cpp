/*
 * Builds the LogoScene that a canvas paints, from the editor's logo items placed where a LogoView
 * puts them and scaled by its factor. ViewScene gathers the ground, the graphic and the non-empty
 * texts; ItemRect answers where one item lies, by the same scaling and text bounds the scene uses.
 */
#include "crestpad/screens/view_scene.h"

#include <cmath>

namespace crestpad {

namespace {

QPoint PointOf(ItemPlace place) {
  return {place.left, place.top};
}

// Rounds down, so a 21-pixel picture at 1.5 becomes 31 pixels, not 32.
int Scaled(int size, double factor) {
  return static_cast<int>(std::floor(size * factor));
}

SceneText TextOf(const CrestpadMainFormLogic& editor, const LogoView& view, int item) {
  const EditorTextItem& entry = editor.textItem(item);
  // The text's own place is left at zero because SceneTextOf is given the view's place for the
  // item instead.
  TextItem text{entry.text, entry.vertical, 0, 0, entry.style};
  return SceneTextOf(text, PointOf(view.texts[item]), view.factor);
}

}  // namespace

LogoScene ViewScene(const CrestpadMainFormLogic& editor, const LogoView& view,
                    PictureImages& images, CanvasGround ground) {
  LogoScene scene;
  // The canvas widget's border is on both sides, so twice its width comes off each dimension.
  scene.canvas = QSize(view.canvasWidth - 2 * kCanvasBorder, view.canvasHeight - 2 * kCanvasBorder);
  if (ground == CanvasGround::kSample)
    scene.background = images.ImageOf(editor.samplePicture());
  // A picture that fails to load yields no rect, and the scene then has no graphic.
  if (auto rect = ItemRect(editor, view, images, editor.logo().graphicItem))
    scene.graphic = SceneGraphic{images.ImageOf(view.graphicPicture), *rect};
  for (int item = 0; item < editor.textItemCount(); ++item) {
    if (!editor.textItem(item).text.empty())
      scene.texts.push_back(TextOf(editor, view, item));
  }
  return scene;
}

std::optional<QRect> ItemRect(const CrestpadMainFormLogic& editor, const LogoView& view,
                              PictureImages& images, int item) {
  if (item == editor.logo().graphicItem) {
    const QImage picture = images.ImageOf(view.graphicPicture);
    if (picture.isNull())
      return std::nullopt;
    return QRect(PointOf(view.graphic), QSize(Scaled(picture.width(), view.factor),
                                              Scaled(picture.height(), view.factor)));
  }
  // The graphic is checked first because its index need not fall in the text range; any other
  // index outside that range, or an empty text, shows nothing.
  if (item < 0 || item >= editor.textItemCount() || editor.textItem(item).text.empty())
    return std::nullopt;
  return TextBounds(TextOf(editor, view, item));
}

}  // namespace crestpad
