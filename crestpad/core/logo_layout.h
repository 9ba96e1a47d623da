#pragma once
// What a logo is made of: one graphic (a picture placed on the canvas) and
// four or six one-line text items, each with its own place and style. Places
// are canvas pixels, one per printed dot; texts and font names are code page
// 932. The editor keeps its items in these forms, the render draws them and
// the layout file stores them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace crestpad {

// The most text items a logo has (the receipt logo's six).
inline constexpr int kMaxTextItems = 6;
// An input box holds at most this many characters.
inline constexpr int kMaxTextCharacters = 26;

// The font face every text item starts with: the input boxes' design font.
inline constexpr std::string_view kDefaultFontName =
    "\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";  // ＭＳ Ｐゴシック

struct TextItemStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  double size = 12;  // points
  std::string fontName{kDefaultFontName};

  friend bool operator==(const TextItemStyle&, const TextItemStyle&) = default;
};

struct TextItem {
  std::string text;       // one line, at most kMaxTextCharacters characters
  bool vertical = false;  // one character below the other
  int left = 0;
  int top = 0;
  TextItemStyle style;

  friend bool operator==(const TextItem&, const TextItem&) = default;
};

struct LogoLayout {
  int graphicLeft = 0;
  int graphicTop = 0;
  std::vector<TextItem> texts;  // items 0 to the logo type's last text item

  friend bool operator==(const LogoLayout&, const LogoLayout&) = default;
};

// A picture as it was read from its file: the file's bytes (a graphic copy
// is a byte copy of them) and its size in pixels.
struct Picture {
  std::string bytes;
  int width = 0;
  int height = 0;
};
// Pictures are shared between the editor's buffers and views, never changed.
using SharedPicture = std::shared_ptr<const Picture>;

// What the render draws into a white canvas of the logo's size: the graphic's
// whole picture at the layout's graphic place, then the text items.
struct LogoDrawing {
  int canvasWidth = 0;
  int canvasHeight = 0;
  SharedPicture graphic;  // null: no picture
  LogoLayout layout;
};

}  // namespace crestpad
