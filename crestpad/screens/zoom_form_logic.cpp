/*
 * Shows the editor's layout at a larger scale so items can be placed more finely. The constructor
 * scales the editor's item places into view_ by factor(). Clicks and key presses then change only
 * that copy, through the editor's item tool. Leave() scales the places back by backFactor() and
 * has the editor show the selection made here. The editor is held by reference, so it must outlive
 * this object.
 */
#include "crestpad/screens/zoom_form_logic.h"

#include "tool_common/fixed_text.h"

namespace crestpad {

ZoomFormLogic::ZoomFormLogic(CrestpadMainFormLogic& editor, ZoomKind kind)
    : editor_(editor), kind_(kind) {
  itemTool().CopyLayoutToView(editor_.view(), view_, factor());
}

ZoomKind ZoomFormLogic::other() const {
  return kind_ == ZoomKind::kTwice ? ZoomKind::kOneAndHalf : ZoomKind::kTwice;
}

std::string ZoomFormLogic::Caption() const {
  return tool::FixedText(kind_ == ZoomKind::kTwice ? "クレストパッド 2X" : "クレストパッド 1.5X");
}

std::string ZoomFormLogic::SwitchCaption() const {
  return tool::FixedText(kind_ == ZoomKind::kTwice ? "拡大1.5倍" : "拡大2倍");
}

double ZoomFormLogic::factor() const {
  return kind_ == ZoomKind::kTwice ? 2.0 : 1.5;
}

// This is the inverse of factor(). In the 2x view 2.0 × 0.5 is exactly 1. In the 1.5x view 1.5 ×
// 0.667 is 1.0005, so a place of 100 comes back near 100.05.
double ZoomFormLogic::backFactor() const {
  // The design's 0.667 for the 1.5x view.
  return kind_ == ZoomKind::kTwice ? 0.5 : 0.667;
}

// Only the highlighted item's label gets kSelectedColour; every other label gets nullopt.
FormColour ZoomFormLogic::selectorColour(int item) const {
  if (view_.highlighted == item)
    return kSelectedColour;
  return std::nullopt;
}

void ZoomFormLogic::KeyPressed(int keyCode, int shiftState) {
  itemTool().NudgeSelectedItem(view_, keyCode, shiftState);
}

void ZoomFormLogic::Leave() {
  itemTool().CopyLayoutFromView(view_, editor_.view(), backFactor());
  editor_.ShowSelectionFromView();
}

}  // namespace crestpad
