#pragma once
// The logo maker's FontCatalog on the desktop's font database.

#include <QString>

#include "crestpad/core/font_catalog.h"

namespace crestpad {

class QtFontCatalog : public FontCatalog {
 public:
  // The smoothly scalable families whose names code page 932 can carry (the
  // layout file stores them), as FontListOf orders them.
  std::vector<std::string> FontNames() const override;
  // Whether the family the desktop draws for the name writes Japanese.
  bool IsJapaneseCapable(const std::string& fontName) const override;
};

// A family as the font database lists it ("C059 [urw]" when several
// foundries make it), and whether it writes Japanese.
struct ListedFamily {
  QString name;
  bool writesJapanese = false;
};

// The font list: the families that write Japanese first, then the rest, each
// group in the database's order, each family once and named without its
// foundry; names that code page 932 cannot carry are left out.
std::vector<std::string> FontListOf(const std::vector<ListedFamily>& families);

}  // namespace crestpad
