#pragma once
// What a window's canvas paints of the editor's logo: the editor's items at
// the view's places and factor (a zoom view stretches the graphic and scales
// the fonts), through the one routine that also renders the saved logo.

#include <QRect>
#include <optional>

#include "crestpad/render/logo_render.h"
#include "crestpad/render/logo_scene.h"
#include "crestpad/screens/crestpad_main_form_logic.h"

namespace crestpad {

// The editor's canvas lies over the logo type's sample picture, whose pink
// guides show there and never print; a zoom view's canvas is white.
enum class CanvasGround { kSample, kWhite };

LogoScene ViewScene(const CrestpadMainFormLogic& editor, const LogoView& view,
                    PictureImages& images, CanvasGround ground);
// Where an item lies in the view: the graphic's picture or a text's cells;
// nullopt for an item that shows nothing.
std::optional<QRect> ItemRect(const CrestpadMainFormLogic& editor, const LogoView& view,
                              PictureImages& images, int item);

}  // namespace crestpad
