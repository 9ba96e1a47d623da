#include "crestpad/render/qt_font_catalog.h"

#include <QFontDatabase>
#include <QFontInfo>

#include "crestpad/render/logo_scene.h"
#include "tool_common/qt/cp932_qstring.h"

namespace crestpad {

std::vector<std::string> QtFontCatalog::FontNames() const {
  std::vector<std::string> names;
  for (const QString& family : QFontDatabase::families()) {
    if (!QFontDatabase::isSmoothlyScalable(family) || QFontDatabase::isPrivateFamily(family))
      continue;
    if (auto name = tool::ToCp932(family); name && (names.empty() || names.back() != *name))
      names.push_back(std::move(*name));
  }
  return names;
}

bool QtFontCatalog::IsJapaneseCapable(const std::string& fontName) const {
  TextItemStyle style;
  style.fontName = fontName;
  const QString drawn = QFontInfo(CanvasFont(style)).family();
  return QFontDatabase::writingSystems(drawn).contains(QFontDatabase::Japanese);
}

}  // namespace crestpad
