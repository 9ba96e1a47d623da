#include "crestpad/render/qt_font_catalog.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <algorithm>

#include "crestpad/render/logo_scene.h"
#include "tool_common/qt/cp932_qstring.h"

namespace crestpad {

namespace {

// "C059 [urw]" is the family "C059" of the foundry "urw".
QString WithoutFoundry(const QString& listed) {
  const qsizetype foundry = listed.lastIndexOf(QLatin1String(" ["));
  if (foundry > 0 && listed.endsWith(QLatin1Char(']')))
    return listed.left(foundry);
  return listed;
}

}  // namespace

std::vector<std::string> FontListOf(const std::vector<ListedFamily>& families) {
  std::vector<std::string> names;
  for (const bool japanese : {true, false}) {
    for (const ListedFamily& family : families) {
      if (family.writesJapanese != japanese || family.alias)
        continue;
      auto name = tool::ToCp932(WithoutFoundry(family.name));
      if (name && !name->empty() && std::find(names.begin(), names.end(), *name) == names.end())
        names.push_back(std::move(*name));
    }
  }
  return names;
}

std::vector<std::string> QtFontCatalog::FontNames() const {
  std::vector<ListedFamily> families;
  for (const QString& family : QFontDatabase::families()) {
    if (!QFontDatabase::isSmoothlyScalable(family) || QFontDatabase::isPrivateFamily(family))
      continue;
    // A real family is drawn with itself; an alias resolves to another.
    const QString drawn = QFontInfo(QFont(family)).family();
    families.push_back({family,
                        QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese),
                        WithoutFoundry(drawn) != WithoutFoundry(family)});
  }
  return FontListOf(families);
}

bool QtFontCatalog::IsJapaneseCapable(const std::string& fontName) const {
  TextItemStyle style;
  style.fontName = fontName;
  const QString drawn = QFontInfo(CanvasFont(style)).family();
  return QFontDatabase::writingSystems(drawn).contains(QFontDatabase::Japanese);
}

}  // namespace crestpad
