// The logo editor's logic on the staged installation, with the real render:
// its opening, text entry and styles, selection, the graphic, the print
// density, saving a logo and opening it again.
#include "crestpad/screens/crestpad_main_form_logic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crestpad/core/saved_logos.h"
#include "crestpad/render/logo_render.h"
#include "crestpad/screens/testing/screen_test.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/testing/temp_dir.h"
#include "rasterly/tests/test_pictures.h"
#include "tool_common/failure_words.h"
#include "tool_common/fixed_text.h"

namespace crestpad {
namespace {

namespace fs = std::filesystem;
using rasterly_test::DotPicture;
using tool::FixedText;
using tool::MessageBox;
using tool::MessageButtons;
using tool::MessageIcon;

// Every font writes Japanese but "Latin Sans".
class FakeFonts : public FontCatalog {
 public:
  // The names match what the opening test expects from fontNames(), in this order.
  std::vector<std::string> FontNames() const override { return {"IPAPGothic", "Latin Sans"}; }
  bool IsJapaneseCapable(const std::string& name) const override { return name != "Latin Sans"; }
};

// Little-endian, low byte first, as the BMP format stores its 32-bit fields: 62 gives
// "\x3E\0\0\0".
std::string Put32(uint32_t value) {
  std::string out;
  // Shifts of 0, 8, 16 and 24; the char cast keeps only the low eight bits of each.
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<char>(value >> shift));
  return out;
}

// A white one-bit logo as the raster library writes it: headers, the
// palette black then white, rows of white bits.
std::string WhiteLogo(int height) {
  // A 14-byte file header, a 40-byte info header and an 8-byte palette make the 62-byte pixel
  // offset. Each 288-pixel one-bit row is 36 bytes, already a multiple of four, so no row padding
  // is needed: height 130 gives a file size of 62 + 4680 = 4742. The fields are file size,
  // reserved, pixel offset, info size, width and height. Next come planes 1 and bit count 1, then
  // 24 zero bytes for compression, image size, both resolutions and both colour counts.
  std::string file = "BM" + Put32(62 + 36 * height) + Put32(0) + Put32(62) + Put32(40) +
                     Put32(288) + Put32(static_cast<uint32_t>(height)) +
                     std::string("\1\0\1\0", 4) + std::string(24, '\0') +
                     std::string("\0\0\0\0\xFF\xFF\xFF\0", 8);
  // Every bit set selects palette entry 1, which is white.
  return file + std::string(static_cast<std::size_t>(36 * height), '\xFF');
}

// A small one-bit picture with a diagonal.
DotPicture Diagonal(int width, int height) {
  DotPicture picture(width, height);
  // Only the first min(width, height) dots go on: 40×25 gets 25 dots from (0,0) to (24,24).
  for (int i = 0; i < std::min(width, height); ++i)
    picture.Set(i, i);
  return picture;
}

// Tests script the navigator's dialogs by queueing answers before the action that opens them, and
// read the staged installation's files and message boxes afterwards.
class EditorTest : public testing::LogicTest {
 protected:
  std::unique_ptr<CrestpadMainFormLogic> Open(LogoType type = LogoType::kStoreName) {
    // The type is set on the session before the editor is built, so the editor opens on that
    // type's values.
    staged.session->SetLogoType(type);
    return std::make_unique<CrestpadMainFormLogic>(navigator, renderer, fonts);
  }
  // A picture file in a folder of the user's.
  fs::path UserPicture(const std::string& name, const std::string& bytes) const {
    // The file goes to a temporary folder outside the saved-logo folder.
    return pictures.Write(name, bytes);
  }
  fs::path Folder() const { return staged.session->SavedLogoFolder(); }
  std::vector<std::string> FilesInFolder() const { return staged.SavedLogoFiles(); }
  std::string Saved(const std::string& name) const {
    // A missing file yields "<missing>", which compares unequal to any real content without
    // throwing.
    return platform::ReadWholeFile(Folder() / name).value_or("<missing>");
  }
  std::vector<MessageBox> Messages() const { return staged.ui.messages(); }
  static MessageBox Box(const char* text, const char* title, MessageIcon icon) {
    return {FixedText(text), FixedText(title), MessageButtons::kOk, icon};
  }
  // Types into input box i as the user does: the box takes the focus first.
  static void Type(CrestpadMainFormLogic& editor, int item, const std::string& utf8) {
    // The focus comes first, so the text change lands on item `item` as the selected item.
    editor.InputFocused(item);
    editor.KeyPressedInInput(item);
    editor.TextChanged(item, FixedText(utf8));
  }

  QtLogoRenderer renderer;
  FakeFonts fonts;
  testing_support::TempDir pictures;
};

TEST_F(EditorTest, OpensOnTheSampleWithTheDefaultsOfItsLogoType) {
  for (const LogoType type : {LogoType::kStoreName, LogoType::kReceipt}) {
    const auto editor = Open(type);
    const LogoTypeValues& logo = ValuesOf(type);
    EXPECT_EQ(editor->Title(), FixedText(logo.editorTitle));
    // Store-name and receipt logos differ in their number of text items; the editor shows items 0
    // through lastTextItem.
    EXPECT_EQ(editor->textItemCount(), logo.lastTextItem + 1);
    EXPECT_EQ(editor->selectedItem(), logo.graphicItem);
    EXPECT_EQ(editor->selectorColour(logo.graphicItem), kSelectedColour);
    EXPECT_EQ(editor->selectorColour(0), std::nullopt);
    EXPECT_EQ(editor->materialListColour(), std::nullopt) << "no colour before a selection";
    EXPECT_EQ(editor->styleBoxColour(), std::nullopt);
    EXPECT_EQ(editor->fontBoxText(), "Font");
    EXPECT_EQ(editor->sizeBoxText(), "Size");
    // Density stays at zero until MeasureDensity is called.
    EXPECT_EQ(editor->densityText(), "0.00%");
    EXPECT_EQ(editor->materials(), (std::vector<std::string>{"Frame_Bill.bmp", "Frame_Logo.bmp",
                                                             "Ring.bmp", "Star.bmp"}));
    EXPECT_EQ(editor->fontNames(), fonts.FontNames());
    EXPECT_EQ(editor->view().graphicPicture, nullptr) << "no graphic shows";
    EXPECT_FALSE(editor->view().markerShown);
    // The canvas is 4 dots wider than the 288-dot saved bitmap and 4 taller than the logo type's
    // height.
    EXPECT_EQ(editor->view().canvasWidth, 292);
    EXPECT_EQ(editor->view().canvasHeight, logo.canvasHeight + 4);
    const LogoDrawing drawing = editor->Drawing();
    ASSERT_NE(drawing.graphic, nullptr) << "the sample is the graphic's picture";
    EXPECT_EQ(drawing.graphic->bytes, *platform::ReadWholeFile(staged.session->SamplePicture()));
    ASSERT_EQ(drawing.layout.texts.size(), static_cast<std::size_t>(logo.lastTextItem + 1));
    // Six sizes cover a receipt's items; a store-name logo uses only the first four.
    const double sizes[] = {24, 18, 12, 12, 12, 12};
    for (std::size_t item = 0; item < drawing.layout.texts.size(); ++item) {
      const TextItem& text = drawing.layout.texts[item];
      EXPECT_EQ(text.style,
                (TextItemStyle{false, false, false, sizes[item], FixedText("ＭＳ Ｐゴシック")}));
      // Items stack 24 dots apart from 40: item 2 sits at 88, the marker place the selection test
      // expects.
      EXPECT_EQ(text.top, 40 + 24 * static_cast<int>(item));
      EXPECT_EQ(text.left, 0);
      EXPECT_TRUE(text.text.empty());
      EXPECT_FALSE(text.vertical);
    }
  }
}

TEST_F(EditorTest, TextEntryKeepsTwentySixCharactersAndJapaneseToJapaneseFonts) {
  const std::string twentySix(26, 'a');
  // Twenty-six hiragana, three bytes each in UTF-8, so the limit counts characters, not bytes.
  const std::string japanese26 = "あいうえおかきくけこさしすせそたちつてとなにぬねのは";
  struct Case {
    const char* what;
    std::string fontName;
    std::string typed;  // UTF-8
    std::string kept;
    std::vector<MessageBox> messages;
  };
  const MessageBox tooLong =
      Box("制限文字数２６文字を超えています。", "エラー", MessageIcon::kWarning);
  const MessageBox notJapanese =
      Box("現在選択されているフォントは日本語対応フォントではありません。\r\n"
          "日本語を入力する場合は、日本語対応フォントを選択してから入力してください。",
          "クレストパッド", MessageIcon::kNone);
  // A Latin font refuses hiragana and clears the whole text, yet keeps half-width katakana. When
  // both limits are broken, the length message comes before the font message.
  const Case cases[] = {
      {"26 characters", "IPAPGothic", twentySix, twentySix, {}},
      {"a 27th character", "IPAPGothic", twentySix + "b", twentySix, {tooLong}},
      {"40 characters pasted", "IPAPGothic", std::string(40, 'c'), std::string(26, 'c'), {tooLong}},
      {"26 double-byte characters", "IPAPGothic", japanese26, japanese26, {}},
      {"27 double-byte characters", "IPAPGothic", japanese26 + "ひ", japanese26, {tooLong}},
      {"Japanese in a Latin font", "Latin Sans", "Shop みると", "", {notJapanese}},
      {"half-width katakana in a Latin font", "Latin Sans", "ｼｮｯﾌﾟ A", "ｼｮｯﾌﾟ A", {}},
      {"too long and Japanese in a Latin font",
       "Latin Sans",
       japanese26 + "ひ",
       "",
       {tooLong, notJapanese}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto editor = Open();
    // Item 2 has the focus before any font is chosen, so ChooseFont applies to that item's style.
    editor->InputFocused(2);
    if (c.fontName != "IPAPGothic") {
      ASSERT_TRUE(editor->ChooseFont(c.fontName));
    }
    editor->TextChanged(2, FixedText(c.typed));
    EXPECT_EQ(editor->textItem(2).text, FixedText(c.kept));
    EXPECT_EQ(Messages(), c.messages);
    // Each case starts with no message boxes left over from the one before.
    staged.ui.ClearCalls();
  }
}

TEST_F(EditorTest, AFontThatCannotWriteTheCaptionsJapaneseIsRefused) {
  const auto editor = Open();
  Type(*editor, 0, "みるとな");
  // The refusal rests on item 0 already holding Japanese; the font box keeps showing the old font.
  EXPECT_FALSE(editor->ChooseFont("Latin Sans"));
  EXPECT_EQ(Messages(),
            std::vector<MessageBox>{Box("選択されたフォントは日本語対応フォントではありません。\r\n"
                                        "日本語対応フォントを選択してください。",
                                        "クレストパッド", MessageIcon::kNone)});
  EXPECT_EQ(editor->textItem(0).style.fontName, FixedText("ＭＳ Ｐゴシック"));
  EXPECT_EQ(editor->fontBoxText(), FixedText("ＭＳ Ｐゴシック"));
  // A caption of single-byte characters takes it.
  Type(*editor, 1, "Shop");
  // Item 1 holds only single-byte text, so the same font is accepted there.
  EXPECT_TRUE(editor->ChooseFont("Latin Sans"));
  EXPECT_EQ(editor->textItem(1).style.fontName, "Latin Sans");
  EXPECT_EQ(editor->fontBoxText(), "Latin Sans");
}

TEST_F(EditorTest, StylesChangeOnlyTheSelectedTextItem) {
  const auto editor = Open();
  editor->ClickTextLabel(1);
  editor->InputFocused(1);
  EXPECT_EQ(editor->sizeBoxText(), "18");
  editor->ToggleBold();
  editor->ToggleUnderline();
  // The style's fields run bold, italic, underline, size, font name, so two toggles give {true,
  // false, true}.
  editor->ChooseSize("36");
  EXPECT_TRUE(editor->ChooseFont("IPAGothic"));
  EXPECT_EQ(editor->textItem(1).style, (TextItemStyle{true, false, true, 36, "IPAGothic"}));
  EXPECT_TRUE(editor->boldShown() && editor->underlineShown() && !editor->italicShown());
  editor->ToggleBold();
  EXPECT_FALSE(editor->textItem(1).style.bold);
  EXPECT_FALSE(editor->boldShown());
  // The box shows the style of the item taking the focus.
  editor->InputFocused(0);
  EXPECT_EQ(editor->sizeBoxText(), "24");
  EXPECT_EQ(editor->fontBoxText(), FixedText("ＭＳ Ｐゴシック"));
  EXPECT_FALSE(editor->underlineShown());

  // With the graphic selected the toggles and boxes change nothing.
  editor->ClickGraphicLabel();
  // The whole layout is kept so that any change by the inert controls would show up in the
  // comparison.
  const LogoLayout before = editor->Drawing().layout;
  editor->ToggleBold();
  editor->ToggleItalic();
  editor->ToggleUnderline();
  editor->ChooseSize("48");
  // ChooseFont still reports success while the graphic is selected, yet the layout stays the same.
  EXPECT_TRUE(editor->ChooseFont("Latin Sans"));
  EXPECT_EQ(editor->Drawing().layout, before);
}

TEST_F(EditorTest, TheSelectionShowsInTheColoursTheMarkerAndTheGraphic) {
  const auto editor = Open();
  // The file's answer is queued first; PictureFromFile then takes it from the dialog script.
  navigator.QueuePictureFile(UserPicture("mark.bmp", rasterly_test::MonoBmp(Diagonal(40, 25))));
  editor->PictureFromFile();
  const SharedPicture normal = editor->view().normalPicture;
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(editor->view().graphicPicture, normal);

  // SelectText (2) clicked: the focus then moves to its input box.
  editor->ClickTextLabel(2);
  editor->InputFocused(2);
  EXPECT_EQ(editor->selectedItem(), 2);
  EXPECT_EQ(editor->selectorColour(2), kSelectedColour);
  EXPECT_EQ(editor->selectorColour(editor->logo().graphicItem), std::nullopt);
  EXPECT_EQ(editor->inputColour(2), kSelectedColour);
  EXPECT_EQ(editor->inputColour(0), std::nullopt);
  EXPECT_EQ(editor->styleBoxColour(), kStyleBoxColour);
  EXPECT_EQ(editor->materialListColour(), std::nullopt);
  // Item 2's place is left 0, top 40 + 24 × 2 = 88.
  EXPECT_EQ(editor->view().marker, (ItemPlace{0, 88}));
  EXPECT_EQ(editor->view().mouseItem, 2);
  // While a text item is selected, the graphic is drawn with its dimmed picture.
  EXPECT_EQ(editor->view().graphicPicture, editor->view().dimmedPicture);

  // The vertical box of another item takes the focus: nothing changes.
  editor->VerticalFocused(3);
  EXPECT_EQ(editor->selectedItem(), 2);
  // Ticking item 3's vertical box changes its flag without taking the selection from item 2.
  editor->VerticalClicked(3, true);
  EXPECT_EQ(editor->selectedItem(), 2);
  EXPECT_TRUE(editor->textItem(3).vertical);

  editor->ClickGraphicLabel();
  EXPECT_EQ(editor->selectedItem(), editor->logo().graphicItem);
  EXPECT_EQ(editor->materialListColour(), kSelectedColour);
  EXPECT_EQ(editor->styleBoxColour(), std::nullopt);
  EXPECT_EQ(editor->inputColour(2), std::nullopt);
  EXPECT_EQ(editor->view().graphicPicture, normal);
  // The graphic's default place is the origin.
  EXPECT_EQ(editor->view().marker, (ItemPlace{0, 0}));
}

TEST_F(EditorTest, TheGraphicComesFromAMonochromeFileOrTheMaterialsAndGoesWithRemove) {
  const auto editor = Open();
  const std::string mono = rasterly_test::MonoBmp(Diagonal(40, 25));
  const std::string twin = rasterly_test::MonoBmp(DotPicture(40, 25));
  const fs::path chosen = UserPicture("mark.bmp", mono);
  // A file with the same stem and the .bmb extension beside the chosen picture becomes its dimmed
  // picture; here it is blank.
  UserPicture("mark.bmb", twin);
  // The dialog starts in this folder, as the pictureDialogs() check then shows.
  navigator.picturesFolder = pictures.path();
  navigator.QueuePictureFile(chosen);
  editor->PictureFromFile();
  EXPECT_EQ(navigator.pictureDialogs(), std::vector<fs::path>{pictures.path()});
  EXPECT_EQ(editor->graphicSourcePath(), chosen);
  EXPECT_EQ(editor->Drawing().graphic->bytes, mono);
  EXPECT_EQ(editor->view().dimmedPicture->bytes, twin);
  EXPECT_EQ(editor->selectedItem(), editor->logo().graphicItem);
  EXPECT_TRUE(editor->view().markerShown);

  // Refused or cancelled, the graphic stays.
  struct Case {
    const char* what;
    std::optional<fs::path> file;
    std::vector<MessageBox> messages;
  };
  const MessageBox notMono =
      Box("モノクロの画像を選択してください。", "データエラー", MessageIcon::kWarning);
  // A 24-bit picture is the one refusal that shows a message.
  rasterly_test::BmpLayout colour;
  colour.bitCount = 24;
  const Case cases[] = {
      {"cancelled", std::nullopt, {}},
      {"not one bit per pixel",
       UserPicture("colour.bmp",
                   rasterly_test::BuildBmp(8, 8, colour, [](int, int) { return 0xFF0000u; })),
       {notMono}},
      {"missing", pictures / "gone.bmp", {}},
      {"one bit per pixel but no picture",
       UserPicture("broken.bmp", std::string(28, 'x') + "\1\0"),
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    navigator.QueuePictureFile(c.file);
    editor->PictureFromFile();
    EXPECT_EQ(editor->graphicSourcePath(), chosen);
    EXPECT_EQ(editor->Drawing().graphic->bytes, mono);
    EXPECT_EQ(Messages(), c.messages);
    staged.ui.ClearCalls();
  }

  // A material with its dimmed twin.
  editor->PictureFromMaterial(3);
  const fs::path star = staged.session->logoStoreDir() / "Material" / "Star.bmp";
  EXPECT_EQ(editor->graphicSourcePath(), star);
  EXPECT_EQ(editor->view().dimmedPicture->bytes,
            *platform::ReadWholeFile(staged.session->logoStoreDir() / "Material" / "Star.bmb"));
  // Without a twin the picture stands for it.
  platform::DeleteFileQuietly(staged.session->logoStoreDir() / "Material" / "Ring.bmb");
  editor->PictureFromMaterial(2);
  EXPECT_EQ(editor->view().dimmedPicture, editor->view().normalPicture);

  editor->RemoveGraphic();
  // Removing the graphic clears the source path and falls back to the sample for drawing, showing
  // and dimming.
  EXPECT_TRUE(editor->graphicSourcePath().empty());
  EXPECT_EQ(editor->view().graphicPicture, editor->samplePicture());
  EXPECT_EQ(editor->Drawing().graphic, editor->samplePicture());
  EXPECT_EQ(editor->view().dimmedPicture, editor->samplePicture());
}

TEST_F(EditorTest, AnUntouchedStoreNameLogoIsSavedAsTheFilesGiveIt) {
  const auto editor = Open();
  editor->SaveAndClose();
  // A successful save hands over to the start window.
  EXPECT_EQ(navigator.handOvers(), std::vector<MainWindow>{MainWindow::kStart});
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(navigator.previews().empty());
  // The staged counter yields number 0002 for both the bitmap and its layout file.
  EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"logo0002.bmp", "logo0002.sav"}));
  // A store-name logo's bitmap is 130 rows high; with nothing drawn it is all white.
  EXPECT_EQ(Saved("logo0002.bmp"), WhiteLogo(130));
  // The layout opens with graphic top and graphic left. Each item follows with bold, italic,
  // underline, font, size, text, top, left and the vertical flag.
  std::string layout = "0\r\n0\r\n";
  const char* const sizes[] = {"24", "18", "12", "12"};
  for (int item = 0; item < 4; ++item) {
    layout += "False\r\nFalse\r\nFalse\r\n" + FixedText("ＭＳ Ｐゴシック") + "\r\n" + sizes[item] +
              "\r\n\r\n" + std::to_string(40 + 24 * item) + "\r\n0\r\n0\r\n";
  }
  EXPECT_EQ(Saved("logo0002.sav"), layout);
  // The counter file records the number just used.
  EXPECT_EQ(staged.app.Read("DATA/crestpad/num.dat"), "0002\r\n");
  // The intermediate bitmaps are gone after the save.
  for (const char* work : {"work.bmp", "tmp.bmp", "temp$.bmp"})
    EXPECT_FALSE(platform::IsFile(staged.session->paths().dataDir / work)) << work;
}

TEST_F(EditorTest, ALogoWithTextAndAGraphicComesBackAsItWasSaved) {
  const std::string graphicBytes = rasterly_test::MonoBmp(Diagonal(60, 30));
  navigator.QueuePictureFile(UserPicture("mark.bmp", graphicBytes));
  const auto editor = Open(LogoType::kReceipt);
  editor->PictureFromFile();
  for (int n = 0; n < 3; ++n)
    editor->KeyPressed(kKeyDown, kShiftState);
  editor->ClickTextLabel(0);
  Type(*editor, 0, "みるとな商店");
  editor->ToggleBold();
  editor->ChooseSize("28");
  // Commas and quotes in the text have to survive the layout file.
  Type(*editor, 1, "Tel, \"03\" 1234");
  editor->ToggleItalic();
  editor->ToggleUnderline();
  ASSERT_TRUE(editor->ChooseFont("IPAGothic"));
  Type(*editor, 5, "領収証");
  editor->VerticalClicked(5, true);
  for (int n = 0; n < 5; ++n)
    editor->KeyPressed(kKeyRight, kShiftState);
  const LogoDrawing saved = editor->Drawing();
  editor->SaveAndClose();
  ASSERT_EQ(navigator.handOvers(), std::vector<MainWindow>{MainWindow::kStart});
  // The graphic copy holds the chosen file's bytes unchanged.
  EXPECT_EQ(Saved("bill0002.bsv"), graphicBytes);

  const auto reopened = Open(LogoType::kReceipt);
  // The saved-logo list answers with the layout file; the editor finds the .bsv copy beside it.
  navigator.QueueSavedLogo(Folder() / "bill0002.sav");
  reopened->EditSavedLogo();
  EXPECT_TRUE(Messages().empty());
  const LogoDrawing loaded = reopened->Drawing();
  EXPECT_EQ(loaded.layout, saved.layout);
  EXPECT_EQ(loaded.layout.texts[5].left, 5);
  EXPECT_EQ(loaded.layout.graphicTop, 3);
  ASSERT_NE(loaded.graphic, nullptr);
  EXPECT_EQ(loaded.graphic->bytes, graphicBytes);
  EXPECT_EQ(reopened->graphicSourcePath(), Folder() / "bill0002.bsv");
  EXPECT_EQ(reopened->selectedItem(), reopened->logo().graphicItem);
  EXPECT_EQ(reopened->view().graphicPicture, loaded.graphic) << "the graphic shows";

  // Rendered again, the picture is the saved one, dot for dot.
  const LogoSaving saving(*staged.session, staged.sender->checks(), renderer);
  const fs::path again = pictures / "again.bmp";
  // Rendering the reloaded drawing must give the saved bitmap byte for byte. The inequality below
  // makes sure that bitmap is not just blank at a receipt's 180 rows.
  ASSERT_TRUE(saving.MakeWorkBitmap(loaded, again));
  EXPECT_EQ(platform::ReadWholeFile(again), Saved("bill0002.bmp"));
  EXPECT_NE(Saved("bill0002.bmp"), WhiteLogo(180));
}

TEST_F(EditorTest, ALayoutThatBreaksOffKeepsWhatWasReadAndTheBackgroundAsGraphic) {
  const auto editor = Open();
  navigator.QueuePictureFile(UserPicture("mark.bmp", rasterly_test::MonoBmp(Diagonal(20, 20))));
  editor->PictureFromFile();
  // A layout that ends after item 0's text, and one whole but without its
  // graphic copy.
  const std::string head = "5\r\n6\r\nTrue\r\nFalse\r\nFalse\r\nIPAGothic\r\n10.5\r\nABC\r\n";
  const fs::path cut = staged.app.WriteRaw("DATA/crestpad/logo/logo0004.sav", head);
  navigator.QueueSavedLogo(cut);
  editor->EditSavedLogo();
  EXPECT_EQ(editor->textItem(0).text, "ABC");
  // The size in the file, 10.5, comes back as 10.
  EXPECT_EQ(editor->textItem(0).style, (TextItemStyle{true, false, false, 10, "IPAGothic"}));
  // Item 0's top keeps its default of 40 because the file ends before it.
  EXPECT_EQ(editor->Drawing().layout.texts[0].top, 40) << "the place was not read";
  EXPECT_EQ(editor->Drawing().layout.graphicLeft, 6);
  // Without a graphic copy the sample picture takes over, and no message shows.
  EXPECT_TRUE(editor->graphicSourcePath().empty());
  EXPECT_EQ(editor->Drawing().graphic, editor->samplePicture());
  EXPECT_EQ(editor->view().graphicPicture, editor->samplePicture());
  EXPECT_TRUE(Messages().empty());

  // Item 0 gains top 12, left 3 and vertical 1, and items 1 to 3 follow whole.
  std::string whole = head + "12\r\n3\r\n1\r\n";
  for (int item = 1; item < 4; ++item)
    whole += "False\r\nFalse\r\nFalse\r\nIPAGothic\r\n12\r\nZ\r\n0\r\n0\r\n0\r\n";
  navigator.QueueSavedLogo(staged.app.WriteRaw("DATA/crestpad/logo/logo0005.sav", whole));
  EXPECT_FALSE(platform::IsFile(Folder() / "logo0005.bsv"));
  editor->EditSavedLogo();
  EXPECT_TRUE(editor->textItem(0).vertical);
  EXPECT_EQ(editor->textItem(3).text, "Z");
  EXPECT_TRUE(editor->graphicSourcePath().empty());
  // Going back from the list loads nothing.
  navigator.QueueSavedLogo({});
  editor->EditSavedLogo();
  EXPECT_EQ(editor->textItem(3).text, "Z");
}

TEST_F(EditorTest, ALogoOverTheLimitsIsSavedThinnedOnlyWhenThePreviewIsAccepted) {
  DotPicture black(288, 130);
  // The whole 288×130 store-name area is black.
  black.FillAll();
  navigator.QueuePictureFile(UserPicture("black.bmp", rasterly_test::MonoBmp(black)));
  const auto editor = Open();
  editor->PictureFromFile();
  // The density text changes only when MeasureDensity is called.
  editor->MeasureDensity();
  EXPECT_EQ(editor->densityText(), "169.41%(104.25%)");

  navigator.QueuePreviewAnswer(false);
  // A refused preview writes nothing, leaves the counter file unmade and keeps the editor open.
  editor->SaveAndClose();
  EXPECT_TRUE(navigator.handOvers().empty()) << "the editor stays";
  EXPECT_TRUE(FilesInFolder().empty());
  EXPECT_FALSE(staged.app.Exists("DATA/crestpad/num.dat"));
  ASSERT_EQ(navigator.previews().size(), 1u);

  navigator.QueuePreviewAnswer(true);
  editor->SaveAndClose();
  EXPECT_EQ(navigator.handOvers(), std::vector<MainWindow>{MainWindow::kStart});
  ASSERT_EQ(navigator.previews().size(), 2u);
  // The same drawing gives the same thinned picture, and that picture is what gets saved; the
  // print-rate check then passes.
  EXPECT_EQ(navigator.previews()[1], navigator.previews()[0]);
  EXPECT_EQ(Saved("logo0002.bmp"), navigator.previews()[1]);
  EXPECT_TRUE(
      staged.sender->checks().CheckPrintRate(Folder() / "logo0002.bmp", LogoType::kStoreName));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(EditorTest, AFailedSaveKeepsTheEditorOpen) {
  // The saved-logo folder's graphic copy is a folder: it cannot be written.
  staged.app.WriteRaw("DATA/crestpad/logo/logo0002.bsv/blocking", "x");
  navigator.QueuePictureFile(UserPicture("mark.bmp", rasterly_test::MonoBmp(Diagonal(20, 20))));
  const auto editor = Open();
  editor->PictureFromFile();
  editor->SaveAndClose();
  // The message shows the folder's path as ResolveCase gives it.
  const std::string copy = platform::ResolveCase(Folder()).string() + "/logo0002.bsv";
  EXPECT_EQ(Messages(), std::vector<MessageBox>{Box(
                            ("ロゴの作成に失敗しました。\n" + copy + "\n" +
                             tool::FailureReason(std::make_error_code(std::errc::is_a_directory)))
                                .c_str(),
                            "エラー", MessageIcon::kWarning)});
  EXPECT_TRUE(navigator.handOvers().empty());
  // No bitmap is left behind after the failed save.
  EXPECT_FALSE(platform::IsFile(Folder() / "logo0002.bmp"));
  EXPECT_EQ(editor->graphicSourcePath(), pictures / "mark.bmp") << "the layout stays";
}

TEST_F(EditorTest, BackLeavesWithoutSaving) {
  const auto editor = Open();
  Type(*editor, 0, "Shop");
  editor->Back();
  // Back hands over to the start window and leaves the typed text unsaved.
  EXPECT_EQ(navigator.handOvers(), std::vector<MainWindow>{MainWindow::kStart});
  EXPECT_TRUE(FilesInFolder().empty());
}

}  // namespace
}  // namespace crestpad
