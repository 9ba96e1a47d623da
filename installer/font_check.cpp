/*
 * Checks through fontconfig whether the two font families the suite draws and prints with are
 * known, and turns the missing ones into a notice for the user. FontconfigHasFamily lists the
 * fonts that match a family pattern in a freshly loaded configuration. MissingFonts applies a
 * predicate to each of kFamilies, FontconfigHasFamily unless another is passed in.
 * MissingFontNotes formats the result for the finishing notes.
 */
#include "installer/font_check.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace installer {
namespace {

constexpr const char* kFamilies[] = {"IPAGothic", "IPAPGothic"};

// Lets a unique_ptr release a fontconfig object through the free function given as the template
// argument.
template <auto Free>
struct Deleter {
  template <typename T>
  void operator()(T* object) const {
    Free(object);
  }
};

}  // namespace

bool FontconfigHasFamily(const std::string& family) {
  // A configuration of its own, so that nothing of fontconfig's stays loaded.
  const std::unique_ptr<FcConfig, Deleter<FcConfigDestroy>> config(FcInitLoadConfigAndFonts());
  const std::unique_ptr<FcPattern, Deleter<FcPatternDestroy>> pattern(FcPatternCreate());
  const std::unique_ptr<FcObjectSet, Deleter<FcObjectSetDestroy>> objects(
      FcObjectSetBuild(FC_FAMILY, nullptr));
  // A failed allocation, or a family that cannot be added to the pattern, counts as the family
  // being absent.
  if (!config || !pattern || !objects ||
      !FcPatternAddString(pattern.get(), FC_FAMILY,
                          reinterpret_cast<const FcChar8*>(family.c_str())))
    return false;
  const std::unique_ptr<FcFontSet, Deleter<FcFontSetDestroy>> fonts(
      FcFontList(config.get(), pattern.get(), objects.get()));
  // A null font set and a set with zero fonts both mean the family is not known.
  return fonts && fonts->nfont > 0;
}

std::vector<std::string> MissingFonts(const std::function<bool(const std::string&)>& installed) {
  std::vector<std::string> missing;
  for (const char* family : kFamilies) {
    if (!installed(family))
      missing.emplace_back(family);
  }
  return missing;
}

std::string MissingFontNotes(const std::vector<std::string>& missing) {
  // Empty when nothing is missing, so the caller can append the result unconditionally.
  if (missing.empty())
    return {};
  std::string families;
  // The separator goes only between names, so with both missing the text reads
  // "IPAGothic、IPAPGothic".
  for (const std::string& family : missing)
    families += (families.empty() ? "" : "、") + family;
  return "\n■ 日本語フォント\n"
         "画面と印刷（売上日報など）に使うIPAフォント（" +
         families +
         "）が見つかりません。管理者権限で次のコマンドを実行して、インストールしてください。\n"
         "  sudo apt install " +
         std::string(kFontPackage) + "\n";
}

}  // namespace installer
