#pragma once
// Where CodeInForm's controls stand, in twips of its client area: the picture
// buttons of the two code tables in rows below the grid, the four help labels
// below them, and the height that the window takes to show them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "vorlin/records/code_tables.h"

namespace vorlin {

struct TwipsRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;

  friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

struct PadButton {
  int32_t code = 0;
  std::string picture;
  TwipsRect place;
};

struct PadLayout {
  // The window's width; its height is computed from the buttons.
  static constexpr int32_t kWidth = 9180;
  static constexpr TwipsRect kLabel1{120, 120, 0, 0};  // sized to its text
  static constexpr TwipsRect kText1{120, 360, 5775, 330};
  static constexpr TwipsRect kLabel2{120, 960, 0, 0};
  static constexpr TwipsRect kGrid1{120, 1200, 8895, 350};
  static constexpr TwipsRect kCommand1{8040, 120, 975, 375};
  static constexpr TwipsRect kCommand2{8040, 600, 975, 375};
  static constexpr int32_t kSingleButtonWidth = 385;
  static constexpr int32_t kSingleButtonHeight = 380;
  static constexpr int kSingleButtonsPerRow = 20;
  static constexpr int32_t kDoubleButtonWidth = 455;
  static constexpr int32_t kDoubleButtonHeight = 400;
  static constexpr int kDoubleButtonsPerRow = 16;

  std::vector<PadButton> singleButtons;  // Command3D1(1 ...)
  std::vector<PadButton> doubleButtons;  // Command3D2(1 ...)
  std::array<TwipsRect, 4> labels{};     // Label3 to Label6
  int32_t height = 0;                    // of the window, to the bottom of Label6
};

// BuildCodeButtons: one button per table entry, in table order, a new row after
// every 20th single-byte and every 16th double-byte button.
PadLayout LayOutPad(const CodeTables& tables);

}  // namespace vorlin
