/*
 * Selects, nudges, drags and scales a logo's items on whichever LogoView it is given, while the
 * shared ItemSelection carries the selected item, the drag target and the press point between
 * calls. A drag is PressItem, which stores the press in whole twips and hides the marker, then
 * MoveItem calls that step the place by whole pixels, then ReleaseItem, which clears the target
 * and puts the marker back at the item's corner. The copies to and from a zoom view scale every
 * place with floor.
 */
#include "crestpad/screens/item_tool.h"

#include <cmath>

#include "tool_common/leading_number.h"

namespace crestpad {

namespace {

// The rounding is done by tool::RoundHalfEven before the value is cut to an integer.
int32_t WholeTwips(double twips) {
  return static_cast<int32_t>(tool::RoundHalfEven(twips));
}

int Scaled(int value, double factor) {
  // Floor, not truncation: 7 * 1.5 = 10.5 gives 10, and -3 * 1.5 = -4.5 gives -5.
  return static_cast<int>(std::floor(value * factor));
}

ItemPlace Scaled(ItemPlace place, double factor) {
  return {Scaled(place.left, factor), Scaled(place.top, factor)};
}

// A step of the drag: the travel in whole twips, in whole pixels rounded
// down, so that the smallest move left or up is already a pixel.
int Step(double at, int32_t press) {
  // With the press at 30 twips, a pointer at 44.6 gives a travel of 15 and a step of 1; a pointer
  // at 29 gives -1, and floor(-1 / 15) is already -1.
  const auto travel = static_cast<double>(WholeTwips(at - press));
  return static_cast<int>(std::floor(travel / kItemTwipsPerPixel));
}

// The new place of the item's corner: its marker stays inside the canvas.
int Bounded(int place, int canvasSize) {
  // With a canvas of 300, last is 275: a place of 280 becomes 275, and -3 becomes 0.
  const int last = canvasSize - kMarkerSize;
  if (place <= 0)
    return 0;
  return place >= last ? last : place;
}

}  // namespace

ItemTool::ItemTool(const LogoTypeValues& logo, ItemSelection& selection,
                   std::function<bool(int)> hasCaption)
    : logo_(logo), selection_(selection), hasCaption_(std::move(hasCaption)) {}

void ItemTool::SelectGraphicItem(LogoView& view) {
  selection_.selectedItem = logo_.graphicItem;
  HighlightSelection(view, logo_.graphicItem);
  EnableSelection(view, logo_.graphicItem);
  // The normal picture is restored in case a text item had dimmed it.
  view.graphicPicture = view.normalPicture;
  view.marker = view.graphic;
  view.markerShown = true;
}

void ItemTool::SelectTextItem(LogoView& view, int item) {
  // An index outside the text items changes nothing.
  if (!IsTextItem(item))
    return;
  selection_.selectedItem = static_cast<int16_t>(item);
  view.marker = view.texts[item];
  view.markerShown = true;
  HighlightSelection(view, item);
  EnableSelection(view, item);
  // While a text item is selected, the graphic shows dimmed.
  view.graphicPicture = view.dimmedPicture;
}

void ItemTool::HighlightSelection(LogoView& view, int index) const {
  view.highlighted = IsTextItem(index) || IsGraphicItem(index) ? index : -1;
}

void ItemTool::EnableSelection(LogoView& view, int index) const {
  view.mouseItem = IsTextItem(index) || IsGraphicItem(index) ? index : -1;
}

void ItemTool::NudgeSelectedItem(LogoView& view, int keyCode, int shiftState) const {
  // Only Shift on its own counts; Shift with Ctrl sums to 3 and is ignored.
  if (shiftState != kShiftState)
    return;
  int dx = 0;
  int dy = 0;
  switch (keyCode) {
    case kKeyLeft:
      dx = -1;
      break;
    case kKeyUp:
      dy = -1;
      break;
    case kKeyRight:
      dx = 1;
      break;
    case kKeyDown:
      dy = 1;
      break;
    default:
      // Any other code, including ItemKeyCode's 0 for a non-arrow key, moves nothing.
      return;
  }
  const int selected = selection_.selectedItem;
  if (IsTextItem(selected) ? !hasCaption_(selected)
                           : !(IsGraphicItem(selected) && GraphicHasPicture(view)))
    return;
  // No Bounded here, so repeated nudges can carry the item past the canvas edge.
  ItemPlace& place = PlaceOf(view, selected);
  place.left += dx;
  place.top += dy;
}

bool ItemTool::CanDrag(const LogoView& view, int item) const {
  // Any index that is neither a text item nor the graphic gives false.
  return IsTextItem(item) ? hasCaption_(item) : IsGraphicItem(item) && GraphicHasPicture(view);
}

ItemPlace& ItemTool::PlaceOf(LogoView& view, int item) const {
  // Any index that is not a text item gives the graphic, so callers check the index first.
  return IsTextItem(item) ? view.texts[item] : view.graphic;
}

void ItemTool::PressItem(LogoView& view, int item, int button, double x, double y) {
  // Only the selected item can start a drag.
  if (button != kLeftButton || !CanDrag(view, item) || item != selection_.selectedItem)
    return;
  selection_.dragTarget = item;
  selection_.pressX = WholeTwips(x);
  selection_.pressY = WholeTwips(y);
  // The marker stays hidden until ReleaseItem.
  view.markerShown = false;
}

void ItemTool::MoveItem(LogoView& view, int item, int button, double x, double y) {
  // The dragTarget check ignores moves over an item whose drag did not start with a press on it.
  if (button != kLeftButton || !CanDrag(view, item) || item != selection_.selectedItem ||
      selection_.dragTarget != item)
    return;
  ItemPlace& place = PlaceOf(view, item);
  // x and y are taken from the item's corner, which moves with each step, so the stored press
  // point never needs updating.
  const int stepX = Step(x, selection_.pressX);
  const int stepY = Step(y, selection_.pressY);
  // An axis that did not move is left alone, so a place nudged past the bound is only clamped once
  // that axis is dragged.
  if (stepX != 0)
    place.left = Bounded(place.left + stepX, view.canvasWidth);
  if (stepY != 0)
    place.top = Bounded(place.top + stepY, view.canvasHeight);
}

void ItemTool::ReleaseItem(LogoView& view, int item, int button) {
  if (button != kLeftButton || !CanDrag(view, item))
    return;
  // A text item's drag ends whatever is selected; the graphic's only while
  // it is selected.
  if (IsGraphicItem(item) && selection_.selectedItem != item)
    return;
  selection_.dragTarget = kNoDragTarget;
  // The marker takes the item's corner as it now stands.
  view.marker = PlaceOf(view, item);
  view.markerShown = true;
}

void ItemTool::CopyLayoutToView(const LogoView& editor, LogoView& view, double factor) const {
  view.factor = factor;
  // With a factor of 2, a canvas width of 304 becomes 608 and a place of 10 becomes 20.
  view.canvasWidth = Scaled(editor.canvasWidth, factor);
  view.canvasHeight = Scaled(editor.canvasHeight, factor);
  view.graphicPicture = editor.graphicPicture;
  view.graphic = Scaled(editor.graphic, factor);
  view.marker = Scaled(editor.marker, factor);
  view.markerShown = true;
  view.dimmedPicture = editor.dimmedPicture;
  view.normalPicture = editor.normalPicture;
  // Only items up to lastTextItem are copied; the rest of the array is left as it was.
  for (int item = 0; item <= logo_.lastTextItem; ++item)
    view.texts[item] = Scaled(editor.texts[item], factor);
  // The editor's selection is shown, so the zoom view marks the same item.
  HighlightSelection(view, selection_.selectedItem);
  EnableSelection(view, selection_.selectedItem);
}

void ItemTool::CopyLayoutFromView(const LogoView& view, LogoView& editor, double factor) const {
  // With a factor of 0.5, a place of 20 comes back as 10, while 21 (10.5) also comes back as 10.
  editor.graphic = Scaled(view.graphic, factor);
  for (int item = 0; item <= logo_.lastTextItem; ++item)
    editor.texts[item] = Scaled(view.texts[item], factor);
  // Only places and the marker come back; the canvas size and the pictures are not copied.
  editor.marker = Scaled(view.marker, factor);
  editor.markerShown = true;
  HighlightSelection(editor, selection_.selectedItem);
  EnableSelection(editor, selection_.selectedItem);
}

}  // namespace crestpad
