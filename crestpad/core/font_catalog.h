#pragma once
// The fonts the logo's text items can take, as the desktop has them. Names
// are code page 932.

#include <string>
#include <vector>

namespace crestpad {

class FontCatalog {
 public:
  virtual ~FontCatalog() = default;

  // EnumTrueTypeFonts: the scalable font families, in the desktop's order.
  virtual std::vector<std::string> FontNames() const = 0;
  // Whether the font the desktop draws for the name writes Japanese; a text
  // with a double-byte character needs such a font.
  virtual bool IsJapaneseCapable(const std::string& fontName) const = 0;
};

}  // namespace crestpad
