#pragma once
// What the editors and the record list place alike around their controls,
// from the open screen's definition: the client size, the title with the
// rule under it, and the buttons "Apply", ">>" and "<<" one above the other
// at the right. Places and sizes are twips of the client area.

#include <string>

#include "vorlin/records/definition_tables.h"

namespace vorlin {

inline constexpr int kLabelLeft = 120;
inline constexpr int kTitleTop = 120;
inline constexpr int kLineTop = 461;
inline constexpr int kButtonWidth = 975;
inline constexpr int kButtonHeight = 375;

struct ScreenFrame {
  std::string title;    // LabelTitle
  int clientWidth = 0;  // the screen definition's size
  int clientHeight = 0;
  int titleWidth = 0;
  int lineRight = 0;  // the rule under the title runs from kLabelLeft to here
  int buttonLeft = 0;
  int applyTop = 0;
  int nextTop = 0;
  int backTop = 0;
};

// The frame of the open screen: its title and size from the definitions.
void PlaceScreenFrame(const DefinitionTables& tables, ScreenFrame& frame);

}  // namespace vorlin
