// The zoom views' logic: the editor's layout copied in at 2 and 1.5 times,
// what the view's canvas shows, and the places and selection copied back.
#include "crestpad/screens/zoom_form_logic.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <memory>

#include "crestpad/render/logo_render.h"
#include "crestpad/render/qt_font_catalog.h"
#include "crestpad/screens/testing/screen_test.h"
#include "crestpad/screens/view_scene.h"
#include "platform/testing/temp_dir.h"
#include "rasterly/tests/test_pictures.h"
#include "tool_common/fixed_text.h"

namespace crestpad {
namespace {

using tool::FixedText;

// Each test builds a fresh editor through Open, so no case sees another's places or selection.
class ZoomTest : public testing::LogicTest {
 protected:
  // Leaves an editor with the picture loaded, items 2 and 3 filled, item 3 vertical and, being
  // focused last, selected.
  std::unique_ptr<CrestpadMainFormLogic> Open(LogoType type) {
    staged.session->SetLogoType(type);
    auto editor = std::make_unique<CrestpadMainFormLogic>(navigator, renderer, fonts);
    // The picture is queued before PictureFromFile, which takes it from the navigator; it is 30 by
    // 21 pixels.
    navigator.QueuePictureFile(
        pictures.Write("mark.bmp", rasterly_test::MonoBmp(rasterly_test::DotPicture(30, 21))));
    editor->PictureFromFile();
    editor->InputFocused(2);
    editor->TextChanged(2, FixedText("みると"));
    editor->InputFocused(3);
    editor->TextChanged(3, "V");
    editor->VerticalClicked(3, true);
    return editor;
  }

  QtLogoRenderer renderer;
  QtFontCatalog fonts;
  // Loads the pictures that ViewScene draws for the graphic.
  PictureImages images;
  testing_support::TempDir pictures;
};

TEST_F(ZoomTest, AViewShowsTheEditorsLayoutAtItsFactor) {
  struct Case {
    ZoomKind kind;
    const char* caption;
    const char* switchCaption;
    // Both expected sizes are the scaled point size times four thirds: 24 points gives 32 pixels
    // and 18 points gives 24.
    int pixelsOf12Points;  // 24 points in the 2x view, 18 in the 1.5x view
    QRect graphic;
  };
  // The switch caption names the other view; the 1.5x graphic is 45 by 31 because 21 times 1.5 is
  // 31.5 and Scaled rounds down.
  const Case cases[] = {
      {ZoomKind::kTwice, "クレストパッド 2X", "拡大1.5倍", 32, QRect(0, 0, 60, 42)},
      {ZoomKind::kOneAndHalf, "クレストパッド 1.5X", "拡大2倍", 24, QRect(0, 0, 45, 31)},
  };
  for (const Case& c : cases) {
    const auto editor = Open(LogoType::kReceipt);
    const ZoomFormLogic zoom(*editor, c.kind);
    EXPECT_EQ(zoom.Caption(), FixedText(c.caption));
    EXPECT_EQ(zoom.SwitchCaption(), FixedText(c.switchCaption));
    EXPECT_EQ(zoom.Title(), FixedText("ロゴデータ作成　領収証"));
    // At 2 this is 584 by 368; at 1.5 it is 438 by 276.
    EXPECT_EQ(zoom.view().canvasWidth, static_cast<int>(292 * zoom.factor()));
    EXPECT_EQ(zoom.view().canvasHeight, static_cast<int>(184 * zoom.factor()));
    EXPECT_EQ(zoom.view().texts[2], (ItemPlace{0, static_cast<int>(88 * zoom.factor())}));
    // Item 3 was focused last in Open, so the view starts with it selected.
    EXPECT_EQ(zoom.selectorColour(3), kSelectedColour);

    const LogoScene scene = ViewScene(*editor, zoom.view(), images, CanvasGround::kWhite);
    // ViewScene loads the sample picture only for CanvasGround::kSample, so a white ground leaves
    // the background null.
    EXPECT_TRUE(scene.background.isNull());
    ASSERT_TRUE(scene.graphic);
    EXPECT_EQ(scene.graphic->rect, c.graphic) << "the picture stretched";
    // Only items 2 and 3 hold text and empty items are skipped, so texts[0] is item 2 and texts[1]
    // is item 3.
    ASSERT_EQ(scene.texts.size(), 2u);
    EXPECT_EQ(scene.texts[0].font.pixelSize(), c.pixelsOf12Points);
    EXPECT_TRUE(scene.texts[1].vertical) << "a vertical item stays vertical";
  }
}

TEST_F(ZoomTest, LeavingBringsThePlacesAndTheSelectionBack) {
  const auto editor = Open(LogoType::kStoreName);
  editor->view().texts[2] = {11, 40};
  // Untouched: the 2x view changes no place, the 1.5x view moves odd ones.
  for (const auto& [kind, left] : {std::pair{ZoomKind::kTwice, 11}, {ZoomKind::kOneAndHalf, 10}}) {
    // Reset on each pass because Leave writes the view's place back into the editor.
    editor->view().texts[2] = {11, 40};
    ZoomFormLogic zoom(*editor, kind);
    zoom.Leave();
    EXPECT_EQ(editor->view().texts[2].left, left);
  }
  // A selection made in the view holds in the editor, and a nudge there
  // comes back.
  ZoomFormLogic zoom(*editor, ZoomKind::kTwice);
  zoom.ClickGraphicLabel();
  // Each shifted right press moves the graphic one view pixel, so two presses take it to 2.
  zoom.KeyPressed(kKeyRight, kShiftState);
  zoom.KeyPressed(kKeyRight, kShiftState);
  EXPECT_EQ(zoom.view().graphic, (ItemPlace{2, 0}));
  zoom.Leave();
  // Two view pixels at factor 2 come back as one editor pixel.
  EXPECT_EQ(editor->view().graphic, (ItemPlace{1, 0}));
  EXPECT_EQ(editor->selectedItem(), editor->logo().graphicItem);
  EXPECT_EQ(editor->selectorColour(editor->logo().graphicItem), kSelectedColour);
  EXPECT_EQ(editor->materialListColour(), kSelectedColour);
  // Selecting the graphic in the view takes the highlight off input 3, which held it before the
  // view opened.
  EXPECT_EQ(editor->inputColour(3), std::nullopt);
  EXPECT_EQ(editor->view().graphicPicture, editor->view().dimmedPicture)
      << "the editor's graphic keeps the picture it showed";
}

// The font and size boxes show the style of the item selected in the view,
// and a size chosen next goes to that item.
TEST_F(ZoomTest, TheStyleBoxesFollowTheSelectionThatComesBack) {
  for (const ZoomKind kind : {ZoomKind::kTwice, ZoomKind::kOneAndHalf}) {
    const auto editor = Open(LogoType::kStoreName);
    // Item 1 gets its own font, 18-point size and bold, so the boxes afterwards must show item 0's
    // style and not these.
    editor->InputFocused(1);
    ASSERT_TRUE(editor->ChooseFont("IPAGothic"));
    ASSERT_EQ(editor->sizeBoxText(), "18");
    editor->ToggleBold();
    ZoomFormLogic zoom(*editor, kind);
    zoom.ClickTextLabel(0);
    zoom.Leave();
    EXPECT_EQ(editor->selectedItem(), 0);
    EXPECT_EQ(editor->fontBoxText(), editor->textItem(0).style.fontName);
    // The boxes now show item 0's style, which differs from item 1's in size and in bold.
    EXPECT_EQ(editor->sizeBoxText(), "24");
    EXPECT_FALSE(editor->boldShown());
    EXPECT_EQ(editor->inputColour(0), kSelectedColour);
    // The chosen size reaches the item selected in the view, while item 1 keeps its 18.
    editor->ChooseSize("36");
    EXPECT_EQ(editor->textItem(0).style.size, 36);
    EXPECT_EQ(editor->textItem(1).style.size, 18);
    EXPECT_EQ(editor->sizeBoxText(), "36");
  }
}

}  // namespace
}  // namespace crestpad
