#include "vorlin/screens/pad/pad_layout.h"

namespace vorlin {
namespace {

// Places one block of buttons from (x0, y); y ends on the row after the last
// full row, or on the last row when that row is partial.
void PlaceBlock(const std::vector<CodeEntry>& table, int32_t width, int32_t height, int perRow,
                int32_t x0, int32_t& y, std::vector<PadButton>& buttons) {
  int32_t x = x0;
  for (std::size_t i = 1; i <= table.size(); ++i) {
    const CodeEntry& entry = table[i - 1];
    buttons.push_back({entry.code, entry.picture, {x, y, width, height}});
    x += width;
    if (i % static_cast<std::size_t>(perRow) == 0) {
      x = x0;
      y += height;
    }
  }
}

}  // namespace

PadLayout LayOutPad(const CodeTables& tables) {
  PadLayout layout;
  const int32_t x0 = PadLayout::kGrid1.left;
  int32_t y = PadLayout::kGrid1.top + PadLayout::kGrid1.height + 200;
  PlaceBlock(tables.single, PadLayout::kSingleButtonWidth, PadLayout::kSingleButtonHeight,
             PadLayout::kSingleButtonsPerRow, x0, y, layout.singleButtons);
  y += 100;
  PlaceBlock(tables.wide, PadLayout::kDoubleButtonWidth, PadLayout::kDoubleButtonHeight,
             PadLayout::kDoubleButtonsPerRow, x0, y, layout.doubleButtons);

  int32_t top = y + PadLayout::kDoubleButtonHeight + PadLayout::kLabel1.top;
  for (std::size_t i = 0; i < layout.labels.size(); ++i) {
    const bool last = i + 1 == layout.labels.size();
    layout.labels[i] = {120, top, last ? 9015 : 8895, last ? 375 : 255};
    top += layout.labels[i].height;
  }
  layout.height = layout.labels.back().top + layout.labels.back().height;
  return layout;
}

}  // namespace vorlin
