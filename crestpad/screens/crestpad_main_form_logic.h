#pragma once
// CrestpadMainForm, the logo editor: the user composes one logo of the
// session's logo type from a graphic (a monochrome picture from a file or
// the Material folder) and four or six one-line text items, each with its
// own font, size, bold, italic, underline and vertical setting, placed on a
// canvas of the logo's size. From here the print density is measured, the
// zoom views open, a saved logo is called up, and the logo is saved. Every
// showing starts afresh. This is the window's logic; the widget
// (crestpad_main_form.h) only shows it. Texts are code page 932.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "crestpad/core/font_catalog.h"
#include "crestpad/core/logo_layout.h"
#include "crestpad/core/logo_renderer.h"
#include "crestpad/core/logo_saving.h"
#include "crestpad/screens/item_tool.h"
#include "crestpad/screens/navigator.h"

namespace crestpad {

// A colour as 0xRRGGBB; nullopt for the system's (window or button face).
using FormColour = std::optional<uint32_t>;
// The marks of the selection: the selected input box, selector label and
// (for the graphic) Material list; the font and size boxes of a text item.
inline constexpr uint32_t kSelectedColour = 0xFFFF80;
inline constexpr uint32_t kStyleBoxColour = 0xC0C0FF;

// A text item as the editor holds it; its place is the editor view's.
struct EditorTextItem {
  std::string text;       // InputText (i)
  bool vertical = false;  // ChkVertical (i)
  TextItemStyle style;    // TextStyles (i): what the canvas shows and the render draws
};

class CrestpadMainFormLogic {
 public:
  // The opening: the sample picture as the canvas and the graphic's picture,
  // the graphic selected, the styles' defaults (24, 18 and 12 points), the
  // font list, the Material list. The navigator, renderer and fonts outlive
  // the logic.
  CrestpadMainFormLogic(Navigator& navigator, const LogoRenderer& renderer,
                        const FontCatalog& fonts);
  CrestpadMainFormLogic(const CrestpadMainFormLogic&) = delete;
  CrestpadMainFormLogic& operator=(const CrestpadMainFormLogic&) = delete;

  const LogoTypeValues& logo() const { return logo_; }
  // Label14: "ロゴデータ作成　店名" or "ロゴデータ作成　領収証".
  std::string Title() const;
  int textItemCount() const { return logo_.lastTextItem + 1; }
  const EditorTextItem& textItem(int item) const { return texts_.at(item); }
  int selectedItem() const { return selection_.selectedItem; }
  // The canvas's background, the logo type's sample picture (null when it
  // cannot be read: the canvas is white).
  const SharedPicture& samplePicture() const { return sample_; }
  // GraphicSourcePath: the file the graphic came from; empty for none.
  const std::filesystem::path& graphicSourcePath() const { return graphicSourcePath_; }
  // The editor's items on the canvas, and the item handling the zoom views share.
  LogoView& view() { return view_; }
  const LogoView& view() const { return view_; }
  ItemTool& itemTool() { return tool_; }

  // SetEtcColor's colours.
  FormColour inputColour(int item) const;
  FormColour materialListColour() const;
  FormColour styleBoxColour() const;  // Combo1 and Combo2
  // The selector labels' colours (HighlightSelection).
  FormColour selectorColour(int item) const;
  // Combo1 and Combo2 show these texts; typing into them changes nothing.
  const std::string& fontBoxText() const { return fontBoxText_; }
  const std::string& sizeBoxText() const { return sizeBoxText_; }
  // The style toggles' pictures: on or off.
  bool boldShown() const { return boldShown_; }
  bool italicShown() const { return italicShown_; }
  bool underlineShown() const { return underlineShown_; }
  // Combo1's list and File1's (the Material folder's "*.bmp" files).
  const std::vector<std::string>& fontNames() const { return fontNames_; }
  const std::vector<std::string>& materials() const { return materials_; }
  // Text13: the print rate measured last ("0.00%" at opening).
  const std::string& densityText() const { return densityText_; }

  // Selecting: Label4 (the graphic), SelectText (i) (the widget then moves
  // the focus to InputText (i)), an input box taking the focus, a vertical
  // check box taking it (only its selected item's), a key pressed in an
  // input box.
  void ClickGraphicLabel();
  void ClickTextLabel(int item);
  void InputFocused(int item);
  void VerticalFocused(int item);
  void KeyPressedInInput(int item);

  // The text of InputText (i) changed. More than 26 characters are cut with
  // a message; a double-byte character while the item's font cannot write
  // Japanese empties the text with a message. textItem(i).text is then what
  // the box shows.
  void TextChanged(int item, std::string text);
  // ChkVertical (i) clicked.
  void VerticalClicked(int item, bool vertical);
  // ImageB, ImageI, ImageU: only while a text item is selected.
  void ToggleBold();
  void ToggleItalic();
  void ToggleUnderline();
  // Combo1: the font of the selected text item. False when it is refused (a
  // Japanese text in a font that cannot write it): the box shows the item's
  // font again and takes the focus.
  bool ChooseFont(const std::string& fontName);
  // Combo2: the size of the selected text item.
  void ChooseSize(const std::string& sizeText);

  // Command1 "ファイルから選択", File1 and Command14 "取消": the graphic.
  void PictureFromFile();
  void PictureFromMaterial(int row);
  void RemoveGraphic();

  // Shift and an arrow key anywhere in the window.
  void KeyPressed(int keyCode, int shiftState);

  // CmdCalcBRate "印刷密度".
  void MeasureDensity();
  // EditSelect "編集/削除": the saved-logo list; a chosen logo is loaded.
  void EditSavedLogo();
  // CmdSaveBack "保存終了": the save; once saved, the start screen.
  void SaveAndClose();
  // CmdBack "終了" and the close box: the start screen, nothing saved.
  void Back() { navigator_.HandOver(MainWindow::kStart); }
  void Help() { navigator_.ShowHelpFile(); }

  // LoadLayoutFile: the saved layout onto the items, and the graphic copy
  // beside it as the graphic; false when it stopped at a line that is
  // missing or does not convert, or found no graphic copy: what was read
  // stays, the graphic is the background's.
  bool LoadLayoutFile(const std::filesystem::path& layout);
  // What the render draws: the items of the editor view and the graphic's
  // picture (Picture1).
  LogoDrawing Drawing() const;
  // SetEtcColor: the input boxes' and lists' colours for the item.
  void SetEtcColor(int index) { etcIndex_ = index; }
  // A zoom view was left: SetEtcColor for the item selected there and, for a
  // text item, its style in the toggles and the font and size boxes, which
  // the next style chosen goes to.
  void ShowSelectionFromView();

 private:
  class LayoutReader;

  // ShowTextStyle: the toggles and the two boxes show the item's style.
  void ShowTextStyle(int item);
  // ShowGraphicItem: the loaded picture and its dimmed twin on the canvas.
  void ShowGraphicItem();
  // The picture file as the graphic, with its dimmed twin ("bmb") when
  // there is one; nothing changes when it is no monochrome picture.
  void TakeGraphic(const std::filesystem::path& file);
  // IsMonochromeBitmap: one bit per pixel, else the message; a file that
  // cannot be read is refused without one.
  bool IsMonochromeBitmap(const std::string& bytes) const;
  SharedPicture ReadPictureFile(const std::filesystem::path& file) const;
  void ShowMessage(const char* utf8, const char* titleUtf8, bool exclamation) const;

  Navigator& navigator_;
  const LogoRenderer& renderer_;
  const FontCatalog& fonts_;
  const LogoTypeValues& logo_;
  LogoSaving saving_;
  ItemSelection selection_;
  std::array<EditorTextItem, kMaxTextItems> texts_;
  ItemTool tool_;
  LogoView view_;
  SharedPicture sample_;
  SharedPicture loadedPicture_;  // Picture1
  SharedPicture dimmedTwin_;     // Picture3
  std::filesystem::path graphicSourcePath_;
  std::optional<int> etcIndex_;  // SetEtcColor's; none at opening
  std::string fontBoxText_ = "Font";
  std::string sizeBoxText_ = "Size";
  bool boldShown_ = false;
  bool italicShown_ = false;
  bool underlineShown_ = false;
  std::vector<std::string> fontNames_;
  std::vector<std::string> materials_;
  std::string densityText_ = "0.00%";
};

}  // namespace crestpad
