// The item handling the editor and the zoom views share: selection, the
// Shift-arrow nudge, dragging in twips with its bounds, and the places
// copied into a zoom view and back.
#include "crestpad/screens/item_tool.h"

#include <gtest/gtest.h>

#include <array>

namespace crestpad {
namespace {

SharedPicture Picture16() {
  return std::make_shared<Picture>(Picture{"bytes", 16, 16});
}

class ItemToolTest : public ::testing::Test {
 protected:
  ItemToolTest() {
    // The editor's canvas of a store-name logo: 288 x 130 and its border.
    view.canvasWidth = 292;
    view.canvasHeight = 134;
    view.normalPicture = Picture16();
    view.dimmedPicture = Picture16();
    view.graphicPicture = view.normalPicture;
    for (int item = 0; item < kMaxTextItems; ++item)
      view.texts[item] = {0, 40 + 24 * item};
    selection.selectedItem = logo.graphicItem;
  }

  const LogoTypeValues& logo = ValuesOf(LogoType::kStoreName);
  std::array<bool, kMaxTextItems> captions{true, true, false, true, true, true};
  ItemSelection selection;
  ItemTool tool{logo, selection, [this](int item) { return captions[item]; }};
  LogoView view;
};

TEST_F(ItemToolTest, SelectingMarksTheItemAndDimsTheGraphicForATextItem) {
  tool.SelectTextItem(view, 1);
  EXPECT_EQ(selection.selectedItem, 1);
  EXPECT_EQ(view.marker, (ItemPlace{0, 64}));
  EXPECT_TRUE(view.markerShown);
  EXPECT_EQ(view.highlighted, 1);
  EXPECT_EQ(view.mouseItem, 1);
  EXPECT_EQ(view.graphicPicture, view.dimmedPicture);

  view.graphic = {5, 7};
  tool.SelectGraphicItem(view);
  EXPECT_EQ(selection.selectedItem, logo.graphicItem);
  EXPECT_EQ(view.marker, (ItemPlace{5, 7}));
  EXPECT_EQ(view.highlighted, logo.graphicItem);
  EXPECT_EQ(view.mouseItem, logo.graphicItem);
  EXPECT_EQ(view.graphicPicture, view.normalPicture);

  // Item 5 is no store-name logo's (4 is its graphic): nothing is selected
  // or marked.
  tool.SelectTextItem(view, 5);
  EXPECT_EQ(selection.selectedItem, logo.graphicItem);
  tool.HighlightSelection(view, 5);
  tool.EnableSelection(view, 99);
  EXPECT_EQ(view.highlighted, -1);
  EXPECT_EQ(view.mouseItem, -1);
}

TEST_F(ItemToolTest, ShiftAndAnArrowNudgeTheSelectedItemWithoutBound) {
  struct Case {
    int item;
    int key;
    int shift;
    ItemPlace expected;
  };
  const Case cases[] = {
      {0, kKeyLeft, kShiftState, {-1, 40}},  // past the left edge
      {0, kKeyUp, kShiftState, {0, 39}},
      {0, kKeyRight, kShiftState, {1, 40}},
      {0, kKeyDown, kShiftState, {0, 41}},
      {0, kKeyLeft, kShiftState | kCtrlState, {0, 40}},
      {0, kKeyLeft, kShiftState | kAltState, {0, 40}},
      {0, kKeyLeft, 0, {0, 40}},
      {0, 65, kShiftState, {0, 40}},        // not an arrow
      {2, kKeyLeft, kShiftState, {0, 88}},  // an empty text item
  };
  for (const Case& c : cases) {
    view.texts[c.item] = {0, 40 + 24 * c.item};
    tool.SelectTextItem(view, c.item);
    const ItemPlace marker = view.marker;
    tool.NudgeSelectedItem(view, c.key, c.shift);
    EXPECT_EQ(view.texts[c.item], c.expected) << c.item << " key " << c.key << " shift " << c.shift;
    EXPECT_EQ(view.marker, marker) << "the marker stays";
  }
  tool.SelectGraphicItem(view);
  tool.NudgeSelectedItem(view, kKeyDown, kShiftState);
  EXPECT_EQ(view.graphic, (ItemPlace{0, 1}));
  view.graphicPicture = nullptr;  // no picture loaded
  tool.NudgeSelectedItem(view, kKeyDown, kShiftState);
  EXPECT_EQ(view.graphic, (ItemPlace{0, 1}));
}

TEST_F(ItemToolTest, ADragMovesByWholePixelsOfFifteenTwipsRoundedDown) {
  tool.SelectTextItem(view, 0);
  view.texts[0] = {100, 40};
  tool.PressItem(view, 0, kLeftButton, 150, 150);
  EXPECT_FALSE(view.markerShown) << "the marker hides during a drag";
  EXPECT_EQ(selection.dragTarget, 0);
  struct Step {
    double x, y;
    ItemPlace expected;
  };
  const Step steps[] = {
      {164, 150, {100, 40}},    // 14 twips right: no pixel yet
      {165, 150, {101, 40}},    // 15 twips: one pixel
      {149, 150, {100, 40}},    // 1 twip left: already a pixel left
      {150, 120, {100, 38}},    // 30 twips up: two pixels
      {150.4, 150, {100, 38}},  // rounded to whole twips: no travel
  };
  for (const Step& step : steps) {
    tool.MoveItem(view, 0, kLeftButton, step.x, step.y);
    EXPECT_EQ(view.texts[0], step.expected) << step.x << "," << step.y;
  }
  tool.MoveItem(view, 0, 0, 400, 150);  // without the button
  EXPECT_EQ(view.texts[0], (ItemPlace{100, 38}));
  tool.ReleaseItem(view, 0, kLeftButton);
  EXPECT_EQ(selection.dragTarget, kNoDragTarget);
  EXPECT_TRUE(view.markerShown);
  EXPECT_EQ(view.marker, (ItemPlace{100, 38}));
}

TEST_F(ItemToolTest, ADraggedCornerStaysInsideTheCanvasLessTheMarker) {
  tool.SelectGraphicItem(view);
  view.graphic = {-5, 3};  // nudged past the left edge before
  tool.PressItem(view, logo.graphicItem, kLeftButton, 0, 0);
  tool.MoveItem(view, logo.graphicItem, kLeftButton, 0, 15);
  EXPECT_EQ(view.graphic, (ItemPlace{-5, 4})) << "no horizontal step: Left is left alone";
  tool.MoveItem(view, logo.graphicItem, kLeftButton, 15, 0);
  EXPECT_EQ(view.graphic, (ItemPlace{0, 4})) << "the first horizontal step brings it back";
  tool.MoveItem(view, logo.graphicItem, kLeftButton, 15 * 1000, 15 * 1000);
  EXPECT_EQ(view.graphic, (ItemPlace{292 - 25, 134 - 25})) << "a 16-pixel picture too";
  tool.MoveItem(view, logo.graphicItem, kLeftButton, -15 * 1000, -15 * 1000);
  EXPECT_EQ(view.graphic, (ItemPlace{0, 0}));
}

TEST_F(ItemToolTest, OnlyTheSelectedItemWithSomethingToShowIsDragged) {
  tool.SelectTextItem(view, 1);
  tool.PressItem(view, 0, kLeftButton, 0, 0);  // not selected
  EXPECT_NE(selection.dragTarget, 0);
  tool.PressItem(view, 1, 2, 0, 0);  // the right button
  EXPECT_NE(selection.dragTarget, 1);
  tool.SelectTextItem(view, 2);  // empty
  tool.PressItem(view, 2, kLeftButton, 0, 0);
  tool.MoveItem(view, 2, kLeftButton, 300, 300);
  EXPECT_EQ(view.texts[2], (ItemPlace{0, 88}));
  // A move with the button held but no press before it drags only the target.
  tool.SelectTextItem(view, 3);
  tool.MoveItem(view, 3, kLeftButton, 300, 300);
  EXPECT_EQ(view.texts[3], (ItemPlace{0, 112}));
}

TEST_F(ItemToolTest, PlacesGoIntoAZoomViewScaledAndComeBackScaledDown) {
  view.texts[0] = {11, 10};
  view.texts[1] = {10, 11};
  view.texts[3] = {-3, 0};
  view.graphic = {7, 2};
  tool.SelectTextItem(view, 1);
  struct Case {
    double out, back;
    ItemPlace inView0;
    ItemPlace back0, back1, back3, graphic;
    int canvasWidth;
  };
  const Case cases[] = {
      {2.0, 0.5, {22, 20}, {11, 10}, {10, 11}, {-3, 0}, {7, 2}, 584},
      // An odd place comes back one smaller from the 1.5x view (a negative
      // one, one further from 0).
      {1.5, 0.667, {16, 15}, {10, 10}, {10, 10}, {-4, 0}, {6, 2}, 438},
  };
  for (const Case& c : cases) {
    LogoView zoom;
    tool.CopyLayoutToView(view, zoom, c.out);
    EXPECT_EQ(zoom.texts[0], c.inView0);
    EXPECT_EQ(zoom.canvasWidth, c.canvasWidth);
    EXPECT_EQ(zoom.graphicPicture, view.graphicPicture);
    EXPECT_EQ(zoom.highlighted, 1);
    EXPECT_EQ(zoom.mouseItem, 1);
    EXPECT_TRUE(zoom.markerShown);
    LogoView editor = view;
    tool.CopyLayoutFromView(zoom, editor, c.back);
    EXPECT_EQ(editor.texts[0], c.back0) << c.out;
    EXPECT_EQ(editor.texts[1], c.back1) << c.out;
    EXPECT_EQ(editor.texts[3], c.back3) << c.out;
    EXPECT_EQ(editor.graphic, c.graphic) << c.out;
  }
}

TEST_F(ItemToolTest, ANudgeInAZoomViewComesBackAsItsShareOfAPixel) {
  struct Case {
    double out, back;
    int key;
    int nudges;
    int expected;
  };
  const Case cases[] = {
      {2.0, 0.5, kKeyRight, 1, 10},    // view 20, then 21: back at 10
      {2.0, 0.5, kKeyLeft, 1, 9},      // view 19: back at 9
      {1.5, 0.667, kKeyRight, 1, 10},  // view 16
      {1.5, 0.667, kKeyRight, 2, 11},  // view 17
  };
  for (const Case& c : cases) {
    view.texts[0] = {10, 40};
    tool.SelectTextItem(view, 0);
    LogoView zoom;
    tool.CopyLayoutToView(view, zoom, c.out);
    for (int n = 0; n < c.nudges; ++n)
      tool.NudgeSelectedItem(zoom, c.key, kShiftState);
    tool.CopyLayoutFromView(zoom, view, c.back);
    EXPECT_EQ(view.texts[0].left, c.expected) << c.out << " nudges " << c.nudges;
  }
}

}  // namespace
}  // namespace crestpad
