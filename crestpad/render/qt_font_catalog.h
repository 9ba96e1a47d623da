#pragma once
// The logo maker's FontCatalog on the desktop's font database.

#include <QString>

#include "crestpad/core/font_catalog.h"

namespace crestpad {

class QtFontCatalog : public FontCatalog {
 public:
  // The smoothly scalable families whose names code page 932 can carry (the
  // layout file stores them), as FontListOf orders them; the desktop's
  // aliases of its default fonts are no families of their own.
  std::vector<std::string> FontNames() const override;
  // Whether the family the desktop draws for the name writes Japanese.
  bool IsJapaneseCapable(const std::string& fontName) const override;
};

// A family as the font database lists it ("C059 [urw]" when several
// foundries make it), whether it writes Japanese, and whether it is an alias
// that the desktop draws with another family ("Sans Serif", "Serif" and
// "Monospace", fontconfig's generic names, which Qt lists beside the real
// families).
struct ListedFamily {
  QString name;
  bool writesJapanese = false;
  bool alias = false;
};

// The font list: the real families that write Japanese first, then the rest,
// each group in the database's order, each family once and named without its
// foundry; aliases and names that code page 932 cannot carry are left out.
std::vector<std::string> FontListOf(const std::vector<ListedFamily>& families);

}  // namespace crestpad
