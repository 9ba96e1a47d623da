#pragma once
// The layout file of a saved logo (".sav"): code page 932, one value per line,
// CR LF after each. Lines 1 and 2 are the graphic's top and left; then nine
// lines per text item: bold, italic, underline ("True" or "False"), font face
// name, font size in points, text, top, left and vertical (0 or 1). Numbers
// are decimal with "." as the decimal mark and a fraction only when they have
// one; numbers and truth values may carry blanks around them, names and texts
// are taken as they stand.

#include <string>
#include <string_view>

#include "crestpad/core/logo_layout.h"

namespace crestpad {

std::string FormatLayoutFile(const LogoLayout& layout);

// Where the values of a layout file go, field by field in the file's order,
// so that a reader can apply each one as it comes (as the editor does: a text
// is checked against the font read before it).
class LayoutFields {
 public:
  virtual ~LayoutFields() = default;
  virtual void GraphicTop(int top) = 0;
  virtual void GraphicLeft(int left) = 0;
  virtual void Bold(int item, bool on) = 0;
  virtual void Italic(int item, bool on) = 0;
  virtual void Underline(int item, bool on) = 0;
  virtual void FontName(int item, const std::string& name) = 0;
  virtual void Size(int item, double points) = 0;
  virtual void Text(int item, const std::string& text) = 0;
  virtual void Top(int item, int top) = 0;
  virtual void Left(int item, int left) = 0;
  virtual void Vertical(int item, bool vertical) = 0;
};

// Hands the values of textItems items to fields. Places and sizes are rounded
// to whole numbers, halves to the even one. False when a line is missing or
// does not convert: the fields before it have been handed over, none after
// it. A value converts when it is a number (a place within 16 bits, a size of
// 1 to 2048 points, a vertical 0 or 1), "True" or "False", a font name that is
// not empty, and a name or text that is code page 932.
bool ReadLayoutFile(std::string_view content, int textItems, LayoutFields& fields);

}  // namespace crestpad
