#include "vorlin/screens/screen_frame.h"

namespace vorlin {

void PlaceScreenFrame(const DefinitionTables& tables, ScreenFrame& frame) {
  frame.title = tables.screenTitle;
  frame.clientWidth = tables.screenFormWidth;
  frame.clientHeight = tables.screenFormHeight;
  // The buttons at the right, the title and its rule up to them.
  frame.buttonLeft = frame.clientWidth - kButtonWidth - 300;
  frame.applyTop = 640;
  frame.nextTop = frame.applyTop + kButtonHeight + 240;
  frame.backTop = frame.nextTop + kButtonHeight + 240;
  frame.titleWidth = frame.buttonLeft - 300 - kLabelLeft;
  frame.lineRight = frame.buttonLeft - 300;
}

}  // namespace vorlin
