#pragma once
// ItemTool: the handling of a logo's items that the editor and its two zoom
// views share: selecting the graphic or a text item and showing it (the
// selection marker, the selector labels' colour, the one item that takes the
// mouse), nudging the selected item a pixel with Shift and an arrow key,
// dragging it with the left button inside the canvas, and copying the places
// from the editor into a zoom view and back with a scale factor. Every
// operation works on the LogoView of the window at hand; the selection is the
// editor's, so a selection made in a zoom view holds in the editor too.

#include <array>
#include <cstdint>
#include <functional>

#include "crestpad/core/logo_layout.h"
#include "crestpad/core/logo_type.h"

namespace crestpad {

// DragTarget between drags.
inline constexpr int32_t kNoDragTarget = 99;
// The selection marker is a 25 x 25 pixel picture; its size bounds a drag.
inline constexpr int kMarkerSize = 25;
// The canvas's sunken border, in pixels on each side: a canvas's outer size
// is its inner size and twice the border.
inline constexpr int kCanvasBorder = 2;
// Mouse places within an item are twips, 15 to a pixel.
inline constexpr int kItemTwipsPerPixel = 15;

// The mouse button and the keyboard as the item handling sees them.
inline constexpr int kLeftButton = 1;
inline constexpr int kShiftState = 1;
inline constexpr int kCtrlState = 2;
inline constexpr int kAltState = 4;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;

struct ItemPlace {
  int left = 0;
  int top = 0;
  friend bool operator==(const ItemPlace&, const ItemPlace&) = default;
};

// EditorView: the items of one window in its own pixels (one per canvas dot
// in the editor, two or one and a half in the zoom views).
struct LogoView {
  double factor = 1.0;  // view pixels per canvas dot
  // The canvas's outer size, border included: the bounds of a drag.
  int canvasWidth = 0;
  int canvasHeight = 0;
  // The graphic item (Image1): its place and the picture it shows (null:
  // none); the normal (Picture5) and dimmed (Picture4) pictures it switches
  // between as the graphic or a text item is selected.
  ItemPlace graphic;
  SharedPicture graphicPicture;
  SharedPicture normalPicture;
  SharedPicture dimmedPicture;
  std::array<ItemPlace, kMaxTextItems> texts;  // the text items' labels
  ItemPlace marker;                            // the selection marker (Image6)
  bool markerShown = false;
  int highlighted = -1;  // the item whose selector label is marked; -1 none
  int mouseItem = -1;    // the item that takes the mouse; -1 none
};

// The module-wide values of the item handling.
struct ItemSelection {
  int16_t selectedItem = 0;  // 0 to the last text item, or the graphic item
  int32_t dragTarget = kNoDragTarget;
  int32_t pressX = 0;  // where the button went down, twips from the item's corner
  int32_t pressY = 0;
};

class ItemTool {
 public:
  // hasCaption(i): whether text item i's label shows a text. The values, the
  // selection and the function outlive the tool.
  ItemTool(const LogoTypeValues& logo, ItemSelection& selection,
           std::function<bool(int item)> hasCaption);

  const ItemSelection& selection() const { return selection_; }
  bool IsTextItem(int index) const { return index >= 0 && index <= logo_.lastTextItem; }
  bool IsGraphicItem(int index) const { return index == logo_.graphicItem; }

  // The graphic selected: its normal picture shows, the marker at its corner.
  void SelectGraphicItem(LogoView& view);
  // Text item i selected: the graphic dims, the marker at the label's corner.
  void SelectTextItem(LogoView& view, int item);
  // The selector label of the item marked (any other index marks none).
  void HighlightSelection(LogoView& view, int index) const;
  // Only the item takes the mouse (any other index: none does).
  void EnableSelection(LogoView& view, int index) const;

  // Shift and an arrow key move the selected item one pixel, without bound;
  // a text item only with a caption, the graphic only with a picture.
  void NudgeSelectedItem(LogoView& view, int keyCode, int shiftState) const;

  // The mouse on an item: x and y are the pointer's place within the item,
  // in twips; button the left button (1) or another. A drag moves the
  // selected item by whole pixels as the pointer travels, its corner held
  // inside the canvas less the marker's size.
  void PressItem(LogoView& view, int item, int button, double x, double y);
  void MoveItem(LogoView& view, int item, int button, double x, double y);
  void ReleaseItem(LogoView& view, int item, int button);

  // Opening a zoom view: the editor's places, canvas and marker scaled by
  // factor (rounded down), its pictures, and the selection shown.
  void CopyLayoutToView(const LogoView& editor, LogoView& view, double factor) const;
  // Leaving it: the places scaled back (rounded down). The editor's pictures
  // stay as they were; the caller shows the selection on the editor.
  void CopyLayoutFromView(const LogoView& view, LogoView& editor, double factor) const;

 private:
  bool GraphicHasPicture(const LogoView& view) const { return view.graphicPicture != nullptr; }
  bool CanDrag(const LogoView& view, int item) const;
  ItemPlace& PlaceOf(LogoView& view, int item) const;

  const LogoTypeValues& logo_;
  ItemSelection& selection_;
  std::function<bool(int)> hasCaption_;
};

}  // namespace crestpad
