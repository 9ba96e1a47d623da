// The render of a logo: the graphic's canvas-sized part with the guide pink
// turned white, text placed by its cells' top-left corners without
// antialiasing, vertical text centred character under character, and the
// fonts and font list of the desktop.
#include "crestpad/render/logo_render.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QPainter>
#include <algorithm>

#include "crestpad/render/qt_font_catalog.h"
#include "crestpad/render/whole_bitmap.h"
#include "platform/files.h"
#include "platform/testing/temp_dir.h"
#include "rasterly/rasterly.h"
#include "rasterly/tests/test_pictures.h"
#include "tool_common/fixed_text.h"

namespace crestpad {
namespace {

using tool::FixedText;

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

rasterly_test::BmpLayout TwentyFourBits() {
  rasterly_test::BmpLayout layout;
  layout.bitCount = 24;
  return layout;
}

LogoDrawing Drawing(int width = 288, int height = 130) {
  LogoDrawing drawing;
  drawing.canvasWidth = width;
  drawing.canvasHeight = height;
  return drawing;
}

TextItem Text(const char* utf8, int left, int top, double size = 24) {
  TextItem item;
  item.text = FixedText(utf8);
  item.left = left;
  item.top = top;
  item.style.size = size;
  return item;
}

// The smallest rectangle holding every pixel that is not white.
QRect Ink(const QImage& image, QRect within = QRect()) {
  if (within.isNull())
    within = image.rect();
  QRect ink;
  for (int y = within.top(); y <= within.bottom(); ++y) {
    for (int x = within.left(); x <= within.right(); ++x) {
      if (image.pixel(x, y) != kWhite)
        ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

TEST(LogoRender, DrawsTheGraphicsCanvasSizedPartWithItsPinkTurnedWhite) {
  // A 24-bit picture of 300 x 140: black, with a pink dot at (1, 0), a red
  // one at (2, 0), and red beyond the canvas's 288 x 130.
  const std::string bmp =
      rasterly_test::BuildBmp(300, 140, TwentyFourBits(), [](int x, int y) -> uint32_t {
        if (x == 1 && y == 0)
          return 0xFFC6C6;
        if ((x == 2 && y == 0) || x >= 288 || y >= 130)
          return 0xFF0000;
        return 0x000000;
      });
  LogoDrawing drawing = Drawing();
  drawing.graphic = std::make_shared<Picture>(Picture{bmp, 300, 140});
  drawing.layout.graphicLeft = 10;
  const QImage canvas = RenderLogoCanvas(drawing);
  ASSERT_EQ(canvas.size(), QSize(288, 130));
  EXPECT_EQ(canvas.pixel(9, 0), kWhite) << "left of the graphic";
  EXPECT_EQ(canvas.pixel(10, 0), kBlack);
  EXPECT_EQ(canvas.pixel(11, 0), kWhite) << "pink prints white";
  EXPECT_EQ(canvas.pixel(12, 0), 0xFFFF0000) << "other colours stay for the one-bit copy";
  EXPECT_EQ(canvas.pixel(287, 129), kBlack) << "the graphic reaches past the right edge";

  // Only the picture's top-left 288 x 130 is drawn, clipped to the canvas.
  drawing.layout.graphicLeft = -10;
  drawing.layout.graphicTop = -5;
  const QImage moved = RenderLogoCanvas(drawing);
  EXPECT_EQ(moved.pixel(0, 0), kBlack) << "picture row 5 at the canvas top";
  EXPECT_EQ(moved.pixel(277, 124), kBlack);
  EXPECT_EQ(moved.pixel(278, 50), kWhite) << "picture column 288 is not drawn";
  EXPECT_EQ(moved.pixel(50, 125), kWhite) << "picture row 130 is not drawn";

  // A picture smaller than the canvas leaves the rest white.
  drawing.graphic = std::make_shared<Picture>(
      Picture{rasterly_test::BuildBmp(4, 4, TwentyFourBits(), [](int, int) { return 0u; }), 4, 4});
  drawing.layout.graphicLeft = 0;
  drawing.layout.graphicTop = 0;
  EXPECT_EQ(Ink(RenderLogoCanvas(drawing)), QRect(0, 0, 4, 4));
}

TEST(LogoRender, PlacesTextByItsCellsTopLeftCornerInBlackAndWhite) {
  LogoDrawing drawing = Drawing();
  drawing.layout.texts = {Text("みるとな Shop", 0, 0)};
  const QImage atCorner = RenderLogoCanvas(drawing);
  drawing.layout.texts[0].left = 30;
  drawing.layout.texts[0].top = 40;
  const QImage moved = RenderLogoCanvas(drawing);

  const QRect ink = Ink(atCorner);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_EQ(Ink(moved), ink.translated(30, 40));
  const SceneText text = SceneTextOf(drawing.layout.texts[0], QPoint(30, 40), 1.0);
  EXPECT_TRUE(TextBounds(text).contains(Ink(moved))) << "the bounds hold the ink";
  for (int y = 0; y < moved.height(); ++y) {
    for (int x = 0; x < moved.width(); ++x) {
      const QRgb pixel = moved.pixel(x, y);
      ASSERT_TRUE(pixel == kWhite || pixel == kBlack) << "antialiased at " << x << "," << y;
    }
  }
  // An empty text draws nothing; so does a logo without items.
  drawing.layout.texts = {Text("", 0, 0)};
  EXPECT_TRUE(Ink(RenderLogoCanvas(drawing)).isEmpty());
}

TEST(LogoRender, PutsAVerticalTextsCharactersOneBelowTheOtherOnOneAxis) {
  TextItem item = Text("AiW", 20, 10);
  item.vertical = true;
  const SceneText text = SceneTextOf(item, QPoint(20, 10), 1.0);
  const std::vector<TextCell> cells = TextCells(text);
  ASSERT_EQ(cells.size(), 3u);
  const QFontMetrics metrics(text.font);
  EXPECT_EQ(cells[0].place, QPoint(20, 10));
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) {
      EXPECT_EQ(cells[i].place.y(), cells[i - 1].place.y() + metrics.height());
    }
    // Each cell centred on the first one's axis, to the nearest pixel.
    const double centre = cells[i].place.x() + metrics.horizontalAdvance(cells[i].character) / 2.0;
    EXPECT_NEAR(centre, 20 + metrics.horizontalAdvance("A") / 2.0, 1.0) << i;
  }
  LogoDrawing drawing = Drawing();
  drawing.layout.texts = {item};
  const QImage canvas = RenderLogoCanvas(drawing);
  for (const TextCell& cell : cells) {
    const QRect row(0, cell.place.y(), 288, metrics.height());
    EXPECT_FALSE(Ink(canvas, row).isEmpty()) << cell.character.toStdString();
  }
  EXPECT_TRUE(TextBounds(text).contains(Ink(canvas)));
}

TEST(LogoRender, TakesTheDesignFontsAsTheDesktopsIpaFontsAtNinetySixDotsPerInch) {
  TextItemStyle style;  // "ＭＳ Ｐゴシック"
  style.size = 24;
  style.bold = true;
  style.underline = true;
  const QFont font = CanvasFont(style);
  EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("IPAPGothic"));
  EXPECT_EQ(font.pixelSize(), 32);
  EXPECT_TRUE(font.bold() && font.underline() && !font.italic());
  style.fontName = FixedText("ＭＳ ゴシック");
  EXPECT_EQ(QFontInfo(CanvasFont(style)).family(), QStringLiteral("IPAGothic"));
  // A view scaled by 1.5 shows a 9-point item at 13 points.
  style.size = 9;
  EXPECT_EQ(ScaledStyle(style, 1.5).size, 13);
  EXPECT_EQ(ScaledStyle(style, 2.0).size, 18);
}

// A text in a style, drawn as a view draws it: at the size the view's factor
// gives, on a window the desktop scales.
QImage Styled(const char* utf8, TextItemStyle style, double factor, double desktopScale) {
  TextItem item = Text(utf8, 0, 0);
  item.style = style;
  LogoScene scene;
  const SceneText text = SceneTextOf(item, QPoint(0, 0), factor);
  const QRect bounds = TextBounds(text);
  scene.canvas = QSize(bounds.width() + bounds.height(), bounds.height());
  scene.texts = {text};
  QImage image((QSizeF(scene.canvas) * desktopScale).toSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(desktopScale, desktopScale);
  PaintScene(painter, scene);
  return image;
}

int InkCount(const QImage& image) {
  int ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      ink += image.pixel(x, y) != kWhite ? 1 : 0;
  }
  return ink;
}

// The mean column of the ink in rows top to bottom (exclusive).
double InkColumn(const QImage& image, int top, int bottom) {
  double sum = 0;
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != kWhite) {
        sum += x;
        ++count;
      }
    }
  }
  return count > 0 ? sum / count : 0;
}

// Bold, italic and underline show at every size the editor and the views
// reach, up to the largest size offered (48 points) in the 2x view on a
// desktop scaled by 1.5: the font engine draws glyphs too large for its
// cache from outlines, which it does not embolden where the face has no bold.
TEST(LogoRender, EveryStyleShowsAtEverySizeTheViewsReach) {
  for (const double desktopScale : {1.0, 1.5}) {
    for (const double factor : {1.0, 1.5, 2.0}) {
      for (const double points : {8.0, 12.0, 24.0, 36.0, 48.0}) {
        SCOPED_TRACE(::testing::Message()
                     << points << " points x " << factor << " on a desktop x " << desktopScale);
        TextItemStyle style;
        style.size = points;
        const QImage regular = Styled("店名 Shop", style, factor, desktopScale);
        TextItemStyle bold = style;
        bold.bold = true;
        const int regularInk = InkCount(regular);
        const int boldInk = InkCount(Styled("店名 Shop", bold, factor, desktopScale));
        EXPECT_GT(boldInk, regularInk * 11 / 10)
            << "regular " << regularInk << ", bold " << boldInk;

        // An upright stroke leans right in italics: its top half lies
        // further right than its bottom half.
        TextItemStyle italic = style;
        italic.italic = true;
        const QImage upright = Styled("l", style, factor, desktopScale);
        const QImage leaning = Styled("l", italic, factor, desktopScale);
        const int half = upright.height() / 2;
        const double uprightLean =
            InkColumn(upright, 0, half) - InkColumn(upright, half, upright.height());
        const double italicLean =
            InkColumn(leaning, 0, half) - InkColumn(leaning, half, leaning.height());
        EXPECT_GT(italicLean, uprightLean + upright.height() / 30.0) << "italic";

        TextItemStyle underline = style;
        underline.underline = true;
        EXPECT_GT(InkCount(Styled("店名 Shop", underline, factor, desktopScale)), regularInk)
            << "underline";
      }
    }
  }
}

TEST(LogoRender, ListsTheScalableFontsAndKnowsWhichWriteJapanese) {
  const QtFontCatalog catalog;
  const std::vector<std::string> names = catalog.FontNames();
  for (const char* ipa : {"IPAGothic", "IPAPGothic"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), ipa), names.end()) << ipa;
    EXPECT_TRUE(catalog.IsJapaneseCapable(ipa)) << ipa;
  }
  EXPECT_TRUE(catalog.IsJapaneseCapable(std::string(kDefaultFontName)));
  // The Latin fonts that come with the desktop, where it has them, after the Japanese ones.
  const auto ipa = std::find(names.begin(), names.end(), "IPAGothic");
  for (auto name = names.begin(); name != names.end(); ++name) {
    if (name->starts_with("DejaVu") || name->starts_with("Liberation")) {
      EXPECT_FALSE(catalog.IsJapaneseCapable(*name)) << *name;
      EXPECT_GT(name, ipa) << *name;
    }
    EXPECT_EQ(name->find(" ["), std::string::npos) << *name;
    EXPECT_EQ(std::count(names.begin(), names.end(), *name), 1) << *name;
  }
  // The desktop's aliases of its default fonts, which the database lists
  // beside the families, are none.
  for (const char* alias : {"Sans Serif", "Serif", "Monospace"})
    EXPECT_EQ(std::find(names.begin(), names.end(), alias), names.end()) << alias;
}

// The database names a family made by several foundries once per foundry.
TEST(LogoRender, TheFontListPutsTheJapaneseFamiliesFirstEachOnceWithoutItsFoundryOrAliases) {
  const std::vector<ListedFamily> listed = {
      {QStringLiteral("DejaVu Sans"), false},
      {QStringLiteral("C059 [UKWN]"), false},
      {QStringLiteral("IPAGothic"), true},
      {QStringLiteral("C059 [urw]"), false},
      {QStringLiteral("D050000L [URW ]"), false},
      {QStringLiteral("Noto Sans CJK JP [GOOG]"), true},
      {QStringLiteral("IPAPGothic"), true},
      {QStringLiteral("Noto Sans CJK JP [ADBO]"), true},
      {QStringLiteral("Emoji \U0001F600"), false},  // code page 932 cannot carry the name
      {QStringLiteral("IPAゴシック"), true},
      {QStringLiteral("Sans Serif"), false, true},  // aliases: drawn with another family
      {QStringLiteral("Serif"), true, true},
  };
  EXPECT_EQ(FontListOf(listed), (std::vector<std::string>{"IPAGothic", "Noto Sans CJK JP",
                                                          "IPAPGothic", FixedText("IPAゴシック"),
                                                          "DejaVu Sans", "C059", "D050000L"}));
}

TEST(LogoRender, SavesTheCanvasAsABitmapTheRasterLibraryCopiesToOneBit) {
  const testing_support::TempDir folder;
  LogoDrawing drawing = Drawing(288, 180);
  drawing.layout.texts = {Text("ロゴ", 5, 5)};
  const QtLogoRenderer renderer;
  platform::FileFailure failure;
  ASSERT_TRUE(renderer.SaveCanvasPicture(drawing, folder / "temp$.bmp", failure));
  const std::string from = (folder / "temp$.bmp").string();
  const std::string to = (folder / "work.bmp").string();
  ASSERT_EQ(CopyMonoBitmap(from.c_str(), to.c_str()), 0);
  QImage mono;
  ASSERT_TRUE(mono.load(QString::fromStdString(to)));
  EXPECT_EQ(mono.convertToFormat(QImage::Format_RGB32), RenderLogoCanvas(drawing));
  EXPECT_FALSE(renderer.SaveCanvasPicture(drawing, folder / "missing/temp$.bmp", failure));
  EXPECT_EQ(failure.path, folder / "missing/temp$.bmp");
  EXPECT_EQ(failure.error, std::errc::no_such_file_or_directory);

  // Pictures are read with their size; other bytes are none.
  const SharedPicture picture =
      renderer.ReadPicture(rasterly_test::MonoBmp(rasterly_test::DotPicture(40, 25)));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(QSize(picture->width, picture->height), QSize(40, 25));
  EXPECT_EQ(renderer.ReadPicture("no picture"), nullptr);
}

// Qt's reader takes a bitmap whose file ends before its last row and leaves
// the missing rows as the memory held them; such a picture is no picture.
TEST(LogoRender, ABitmapThatEndsBeforeItsLastRowIsNoPicture) {
  rasterly_test::DotPicture logo(288, 130);
  logo.FillRows(0, 2);
  rasterly_test::BmpLayout topDown;
  topDown.height = -130;
  topDown.palette = {{255, 255, 255, 0}, {0, 0, 0, 0}};
  const auto white = [](int, int) { return 0xFFFFFFu; };
  struct Case {
    const char* what;
    std::string whole;
  };
  const Case cases[] = {
      {"one bit", rasterly_test::MonoBmp(logo)},
      {"one bit, top row first",
       rasterly_test::BuildBmp(288, 130, topDown, [](int, int) { return 0u; })},
      {"24 bits", rasterly_test::BuildBmp(288, 130, TwentyFourBits(), white)},
      {"OS/2 header", rasterly_test::Os2MonoBmp(logo)},
  };
  const QtLogoRenderer renderer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SharedPicture whole = renderer.ReadPicture(c.whole);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(QSize(whole->width, whole->height), QSize(288, 130));
    EXPECT_FALSE(BitmapEndsBeforeItsRows(c.whole));
    const uint32_t pixelOffset =
        static_cast<uint8_t>(c.whole[10]) | static_cast<uint8_t>(c.whole[11]) << 8;
    // The headers with eight bytes of rows; the last row's last byte missing.
    for (const std::size_t kept : {std::size_t{pixelOffset} + 8, c.whole.size() - 1}) {
      const std::string cut = c.whole.substr(0, kept);
      EXPECT_TRUE(BitmapEndsBeforeItsRows(cut)) << kept;
      EXPECT_TRUE(DecodePictureBytes(cut).isNull()) << kept;
      EXPECT_EQ(renderer.ReadPicture(cut), nullptr) << kept;
    }
  }
  // Pictures that are no bitmaps of plain rows are left to their readers.
  for (const std::string& other :
       {std::string("no picture"), std::string("BM"), rasterly_test::Pcx(logo)})
    EXPECT_FALSE(BitmapEndsBeforeItsRows(other));
}

}  // namespace
}  // namespace crestpad
