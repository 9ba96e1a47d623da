#pragma once
// The logo maker's FontCatalog on the desktop's font database.

#include "crestpad/core/font_catalog.h"

namespace crestpad {

class QtFontCatalog : public FontCatalog {
 public:
  // The smoothly scalable families whose names code page 932 can carry (the
  // layout file stores them), in the database's order.
  std::vector<std::string> FontNames() const override;
  // Whether the family the desktop draws for the name writes Japanese.
  bool IsJapaneseCapable(const std::string& fontName) const override;
};

}  // namespace crestpad
