/*
 * Holds the logo editor's state and answers its widget's events. texts_ keeps each text item's
 * text, vertical flag and style; view_ keeps their places and the pictures shown; selection_ holds
 * the selected item; tool_ handles the selecting and moving that the zoom views share. Text and
 * style events act on the selected item only after tool_ confirms it is a text item. Picture
 * events read a one-bit bitmap and its dimmed twin into loadedPicture_ and dimmedTwin_, which
 * ShowGraphicItem then copies into view_. A saved layout is replayed through LayoutReader onto the
 * same events, and Drawing gathers texts, places and picture for measuring and saving.
 */
#include "crestpad/screens/crestpad_main_form_logic.h"

#include "crestpad/core/layout_file.h"
#include "crestpad/core/picture_file.h"
#include "crestpad/core/saved_logos.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tool_common/fixed_text.h"
#include "tool_common/leading_number.h"

namespace crestpad {
namespace fs = std::filesystem;

namespace {

using tool::FixedText;

// Text items start one below the other at the canvas's left edge.
constexpr int kFirstTextTop = 40;
// Each item starts 24 below the one before it, so item 2 starts at 40 + 24 × 2 = 88.
constexpr int kTextSpacing = 24;
// Default point sizes by item index: 24 for the first item, 18 for the second and 12 for the rest.
// Only the constructor reads them.
constexpr double kDefaultSizes[kMaxTextItems] = {24, 18, 12, 12, 12, 12};
// The bits per pixel of a bitmap file, at byte 28.
constexpr std::size_t kBitCountOffset = 28;

// True when Cp932Characters splits the text into any two-byte piece. An empty text gives false.
bool HasDoubleByteCharacter(const std::string& text) {
  for (const std::string_view character : platform::Cp932Characters(text)) {
    if (character.size() == 2)
      return true;
  }
  return false;
}

}  // namespace

// LoadLayoutFile's fields, applied as the editor's own events apply them.
class CrestpadMainFormLogic::LayoutReader : public LayoutFields {
 public:
  // Most setters write straight into the editor's view or styles. Text and Vertical go through
  // TextChanged and VerticalClicked, so their checks and messages also apply to loaded values.
  explicit LayoutReader(CrestpadMainFormLogic& editor) : editor_(editor) {}

  void GraphicTop(int top) override { editor_.view_.graphic.top = top; }
  void GraphicLeft(int left) override { editor_.view_.graphic.left = left; }
  void Bold(int item, bool on) override { Style(item).bold = on; }
  void Italic(int item, bool on) override { Style(item).italic = on; }
  void Underline(int item, bool on) override { Style(item).underline = on; }
  void FontName(int item, const std::string& name) override { Style(item).fontName = name; }
  void Size(int item, double points) override { Style(item).size = points; }
  // The length and Japanese-font checks use whatever font this reader has set for the item so far.
  void Text(int item, const std::string& text) override { editor_.TextChanged(item, text); }
  // at() throws std::out_of_range for an item index outside the array.
  void Top(int item, int top) override { editor_.view_.texts.at(item).top = top; }
  void Left(int item, int left) override { editor_.view_.texts.at(item).left = left; }
  void Vertical(int item, bool vertical) override { editor_.VerticalClicked(item, vertical); }

 private:
  TextItemStyle& Style(int item) { return editor_.texts_.at(item).style; }

  CrestpadMainFormLogic& editor_;
};

// Members are built in declaration order, so logo_, selection_ and texts_ exist before tool_
// receives them. The lambda gives tool_ a test that is true while the item's text is non-empty.
CrestpadMainFormLogic::CrestpadMainFormLogic(Navigator& navigator, const LogoRenderer& renderer,
                                             const FontCatalog& fonts)
    : navigator_(navigator),
      renderer_(renderer),
      fonts_(fonts),
      logo_(navigator.session().logo()),
      saving_(navigator.session(), navigator.sender().checks(), renderer),
      tool_(logo_, selection_, [this](int item) { return !texts_.at(item).text.empty(); }) {
  const CrestpadSession& session = navigator.session();
  // The view canvas adds kCanvasBorder on every side, so each dimension is the logo's size plus
  // twice the border.
  view_.canvasWidth = logo_.canvasWidth + 2 * kCanvasBorder;
  view_.canvasHeight = logo_.canvasHeight + 2 * kCanvasBorder;
  // The sample picture also starts as the loaded graphic, so the canvas and Drawing show it until
  // a picture is taken. It is null when it cannot be read.
  sample_ = ReadPictureFile(session.SamplePicture());
  loadedPicture_ = sample_;
  selection_.selectedItem = logo_.graphicItem;
  tool_.HighlightSelection(view_, logo_.graphicItem);
  tool_.EnableSelection(view_, logo_.graphicItem);
  for (int item = 0; item < kMaxTextItems; ++item) {
    texts_[item].style.size = kDefaultSizes[item];
    view_.texts[item] = {0, kFirstTextTop + kTextSpacing * item};
  }
  fontNames_ = fonts.FontNames();
  // Only non-folder entries of the Material folder's *.bmp search are listed. PictureFromMaterial
  // rebuilds the same path from the row.
  for (const platform::FoundEntry& entry :
       platform::FindEntries(session.logoStoreDir() / "Material" / "*.bmp")) {
    if (!entry.isFolder)
      materials_.push_back(entry.name);
  }
  selection_.dragTarget = logo_.graphicItem;
}

std::string CrestpadMainFormLogic::Title() const {
  return FixedText(logo_.editorTitle);
}

// Marked only when the last SetEtcColor index is this item and that item is a text item. Before
// any SetEtcColor, all three of these colours are the system's.
FormColour CrestpadMainFormLogic::inputColour(int item) const {
  if (etcIndex_ && *etcIndex_ == item && tool_.IsTextItem(item))
    return kSelectedColour;
  return std::nullopt;
}

FormColour CrestpadMainFormLogic::materialListColour() const {
  if (etcIndex_ && tool_.IsGraphicItem(*etcIndex_))
    return kSelectedColour;
  return std::nullopt;
}

// Any recorded index that is not the graphic colours the style boxes, whether or not it is a text
// item.
FormColour CrestpadMainFormLogic::styleBoxColour() const {
  if (etcIndex_ && !tool_.IsGraphicItem(*etcIndex_))
    return kStyleBoxColour;
  return std::nullopt;
}

FormColour CrestpadMainFormLogic::selectorColour(int item) const {
  if (view_.highlighted == item)
    return kSelectedColour;
  return std::nullopt;
}

void CrestpadMainFormLogic::ClickGraphicLabel() {
  tool_.SelectGraphicItem(view_);
  SetEtcColor(logo_.graphicItem);
}

void CrestpadMainFormLogic::ClickTextLabel(int item) {
  if (!tool_.IsTextItem(item))
    return;
  tool_.SelectTextItem(view_, item);
  SetEtcColor(item);
}

// The selection changes first, then the style boxes, highlight and colours follow the item. A
// shown graphic switches to its dimmed picture, and the marker moves to the item's place.
void CrestpadMainFormLogic::InputFocused(int item) {
  if (!tool_.IsTextItem(item))
    return;
  selection_.selectedItem = static_cast<int16_t>(item);
  ShowTextStyle(item);
  tool_.HighlightSelection(view_, item);
  SetEtcColor(item);
  tool_.EnableSelection(view_, item);
  if (view_.graphicPicture)
    view_.graphicPicture = view_.dimmedPicture;
  view_.marker = view_.texts[item];
  view_.markerShown = true;
}

// Only the selected item's check box reselects it; the others leave the selection alone.
void CrestpadMainFormLogic::VerticalFocused(int item) {
  if (item == selection_.selectedItem)
    InputFocused(item);
}

// Unlike InputFocused, this moves only the selection and the style boxes; highlight, colours and
// marker stay.
void CrestpadMainFormLogic::KeyPressedInInput(int item) {
  if (!tool_.IsTextItem(item))
    return;
  selection_.selectedItem = static_cast<int16_t>(item);
  ShowTextStyle(item);
}

void CrestpadMainFormLogic::ShowSelectionFromView() {
  const int item = selection_.selectedItem;
  SetEtcColor(item);
  if (tool_.IsTextItem(item))
    ShowTextStyle(item);
}

// The size box shows the number as ShortestNumberText formats it, while ChooseSize keeps the
// user's own text.
void CrestpadMainFormLogic::ShowTextStyle(int item) {
  const TextItemStyle& style = texts_.at(item).style;
  boldShown_ = style.bold;
  italicShown_ = style.italic;
  underlineShown_ = style.underline;
  sizeBoxText_ = tool::ShortestNumberText(style.size);
  fontBoxText_ = style.fontName;
}

// The cut runs before the text is stored and the font check runs after. An over-long Japanese text
// in an unsuitable font therefore ends empty after two messages.
void CrestpadMainFormLogic::TextChanged(int item, std::string text) {
  if (!tool_.IsTextItem(item))
    return;
  EditorTextItem& entry = texts_[item];
  const auto characters = platform::Cp932Characters(text);
  if (characters.size() > static_cast<std::size_t>(kMaxTextCharacters)) {
    ShowMessage("制限文字数２６文字を超えています。", "エラー", true);
    // characters holds views into text, so the end of the last kept character minus the text's
    // start gives the byte length to keep. With a limit of 26, a 30-character mix of one- and
    // two-byte characters keeps the bytes up to the end of the 26th character.
    const std::string_view& last = characters[kMaxTextCharacters - 1];
    text.resize(static_cast<std::size_t>(last.data() + last.size() - text.data()));
  }
  entry.text = std::move(text);
  // The whole text is dropped, not only its double-byte characters, when the item's font cannot
  // write Japanese.
  if (!entry.text.empty() && HasDoubleByteCharacter(entry.text) &&
      !fonts_.IsJapaneseCapable(entry.style.fontName)) {
    entry.text.clear();
    ShowMessage(
        "現在選択されているフォントは日本語対応フォントではありません。\r\n"
        "日本語を入力する場合は、日本語対応フォントを選択してから入力してください。",
        "クレストパッド", false);
  }
}

void CrestpadMainFormLogic::VerticalClicked(int item, bool vertical) {
  if (tool_.IsTextItem(item))
    texts_[item].vertical = vertical;
}

// ^= true flips the stored flag, and the new value also sets the toggle picture.
void CrestpadMainFormLogic::ToggleBold() {
  if (tool_.IsTextItem(selection_.selectedItem))
    boldShown_ = texts_[selection_.selectedItem].style.bold ^= true;
}

void CrestpadMainFormLogic::ToggleItalic() {
  if (tool_.IsTextItem(selection_.selectedItem))
    italicShown_ = texts_[selection_.selectedItem].style.italic ^= true;
}

void CrestpadMainFormLogic::ToggleUnderline() {
  if (tool_.IsTextItem(selection_.selectedItem))
    underlineShown_ = texts_[selection_.selectedItem].style.underline ^= true;
}

// With no text item selected there is nothing to refuse, so true is returned and nothing changes.
bool CrestpadMainFormLogic::ChooseFont(const std::string& fontName) {
  const int item = selection_.selectedItem;
  if (!tool_.IsTextItem(item))
    return true;
  TextItemStyle& style = texts_[item].style;
  // Only a text holding a two-byte character needs a Japanese-capable font. A refusal puts the
  // item's current font back in the box.
  if (HasDoubleByteCharacter(texts_[item].text) && !fonts_.IsJapaneseCapable(fontName)) {
    ShowMessage(
        "選択されたフォントは日本語対応フォントではありません。\r\n"
        "日本語対応フォントを選択してください。",
        "クレストパッド", false);
    fontBoxText_ = style.fontName;
    return false;
  }
  style.fontName = fontName;
  fontBoxText_ = fontName;
  return true;
}

void CrestpadMainFormLogic::ChooseSize(const std::string& sizeText) {
  const int item = selection_.selectedItem;
  const double size = tool::LeadingNumber(sizeText);
  // Sizes below 1 are ignored and leave the style and the box as they were.
  if (!tool_.IsTextItem(item) || size < 1)
    return;
  texts_[item].style.size = size;
  sizeBoxText_ = sizeText;
}

void CrestpadMainFormLogic::PictureFromFile() {
  const auto chosen = navigator_.ChoosePictureFile(navigator_.PicturesFolder());
  if (chosen)
    TakeGraphic(*chosen);
}

void CrestpadMainFormLogic::PictureFromMaterial(int row) {
  if (row < 0 || row >= static_cast<int>(materials_.size()))
    return;
  TakeGraphic(navigator_.session().logoStoreDir() / "Material" /
              materials_[static_cast<std::size_t>(row)]);
}

// An unreadable file returns without a message; a readable one that is not monochrome returns with
// one. No state changes until the picture has decoded.
void CrestpadMainFormLogic::TakeGraphic(const fs::path& file) {
  const auto bytes = ReadPictureFileBytes(file);
  if (!bytes || !IsMonochromeBitmap(*bytes))
    return;
  SharedPicture picture = renderer_.ReadPicture(*bytes);
  if (!picture)
    return;
  // The dimmed twin: the same name ending in "bmb" instead of "bmp"; a
  // picture without one shows itself when a text item is selected.
  std::string twinName = file.string();
  // Replaces the last three characters, so logo.bmp becomes logo.bmb. A name shorter than three
  // characters is replaced from its start.
  twinName.replace(twinName.size() >= 3 ? twinName.size() - 3 : 0, 3, "bmb");
  const fs::path twinFile = twinName;
  SharedPicture twin = platform::IsFile(twinFile) ? ReadPictureFile(twinFile) : nullptr;
  loadedPicture_ = picture;
  // Without a readable twin, the picture serves as its own dimmed version.
  dimmedTwin_ = twin ? twin : picture;
  graphicSourcePath_ = file;
  ShowGraphicItem();
  tool_.SelectGraphicItem(view_);
}

bool CrestpadMainFormLogic::IsMonochromeBitmap(const std::string& bytes) const {
  const auto at = [&bytes](std::size_t i) {
    return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
  };
  // Reads the little-endian 16-bit value at bytes 28 and 29, with missing bytes counted as 0. The
  // bytes 0x01 0x00 give 1 and pass; 0x18 0x00 give 24 and show the message. The << binds before
  // the |.
  if ((at(kBitCountOffset) | at(kBitCountOffset + 1) << 8) == 1)
    return true;
  ShowMessage("モノクロの画像を選択してください。", "データエラー", true);
  return false;
}

SharedPicture CrestpadMainFormLogic::ReadPictureFile(const fs::path& file) const {
  auto bytes = ReadPictureFileBytes(file);
  return bytes ? renderer_.ReadPicture(std::move(*bytes)) : nullptr;
}

void CrestpadMainFormLogic::ShowGraphicItem() {
  if (!loadedPicture_)
    return;
  view_.graphicPicture = loadedPicture_;
  view_.normalPicture = loadedPicture_;
  view_.dimmedPicture = dimmedTwin_;
}

// Everything reverts to the sample and the source path is emptied, which makes SaveAndClose save
// without a graphic.
void CrestpadMainFormLogic::RemoveGraphic() {
  view_.graphicPicture = sample_;
  loadedPicture_ = sample_;
  dimmedTwin_ = sample_;
  view_.dimmedPicture = sample_;
  view_.normalPicture = sample_;
  graphicSourcePath_.clear();
}

void CrestpadMainFormLogic::KeyPressed(int keyCode, int shiftState) {
  tool_.NudgeSelectedItem(view_, keyCode, shiftState);
}

void CrestpadMainFormLogic::MeasureDensity() {
  densityText_ = saving_.MeasureDensity(Drawing());
}

void CrestpadMainFormLogic::EditSavedLogo() {
  const fs::path layout = navigator_.ChooseSavedLogo();
  if (layout.empty())
    return;
  // The result is shown and the graphic selected whether or not loading succeeds; after a failure,
  // that graphic is the sample.
  LoadLayoutFile(layout);
  ShowGraphicItem();
  tool_.SelectGraphicItem(view_);
}

// Fields are applied as they are read, so a read that fails keeps what came before it. A graphic
// copy that is found becomes both the normal and the dimmed picture, since no twin is looked for.
// The view gets it only from a later ShowGraphicItem.
bool CrestpadMainFormLogic::LoadLayoutFile(const fs::path& layout) {
  const auto content = platform::ReadWholeFile(layout);
  LayoutReader reader(*this);
  if (content && ReadLayoutFile(*content, textItemCount(), reader)) {
    const fs::path graphicCopy = GraphicCopyOf(layout);
    if (SharedPicture picture = ReadPictureFile(graphicCopy)) {
      loadedPicture_ = picture;
      dimmedTwin_ = picture;
      graphicSourcePath_ = graphicCopy;
      return true;
    }
  }
  RemoveGraphic();
  return false;
}

void CrestpadMainFormLogic::SaveAndClose() {
  // The graphic goes to the save only when it came from a file; otherwise null is passed, although
  // Drawing still carries loadedPicture_. Only kSaved moves on to the start screen.
  LogoToSave logo{Drawing(), graphicSourcePath_.empty() ? nullptr : loadedPicture_};
  const SaveResult result = saving_.Save(
      logo, [this](const fs::path& picture) { return navigator_.ConfirmThinnedLogo(picture); });
  if (result == SaveResult::kSaved)
    navigator_.HandOver(MainWindow::kStart);
}

LogoDrawing CrestpadMainFormLogic::Drawing() const {
  LogoDrawing drawing;
  drawing.canvasWidth = logo_.canvasWidth;
  drawing.canvasHeight = logo_.canvasHeight;
  drawing.graphic = loadedPicture_;
  drawing.layout.graphicLeft = view_.graphic.left;
  drawing.layout.graphicTop = view_.graphic.top;
  // Only the first textItemCount items are included, with texts and styles from texts_ and places
  // from view_.
  for (int item = 0; item < textItemCount(); ++item) {
    const EditorTextItem& entry = texts_[item];
    drawing.layout.texts.push_back(
        {entry.text, entry.vertical, view_.texts[item].left, view_.texts[item].top, entry.style});
  }
  return drawing;
}

void CrestpadMainFormLogic::ShowMessage(const char* utf8, const char* titleUtf8,
                                        bool exclamation) const {
  navigator_.ui().ShowMessage(
      {FixedText(utf8), FixedText(titleUtf8), tool::MessageButtons::kOk,
       exclamation ? tool::MessageIcon::kWarning : tool::MessageIcon::kNone});
}

}  // namespace crestpad
