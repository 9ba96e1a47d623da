#include "crestpad/render/qt_font_catalog.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <algorithm>
#include <iterator>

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

// Qt lists fontconfig's generic families under these names beside the real
// families (each resolves to one of them).
bool IsGenericAlias(const QString& family) {
  constexpr const char* kGenericNames[] = {"Serif", "Sans Serif", "Monospace"};
  const bool generic =
      std::any_of(std::begin(kGenericNames), std::end(kGenericNames),
                  [&family](const char* name) { return family == QLatin1String(name); });
  // Asking what a family is drawn with loads its font: only these names are asked.
  return generic && WithoutFoundry(QFontInfo(QFont(family)).family()) != family;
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
    families.push_back({family,
                        QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese),
                        IsGenericAlias(family)});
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
