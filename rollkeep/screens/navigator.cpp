/*
 * Reads a catalogue text by section and key, turning the kNotConfigured marker into nullopt so
 * callers keep their own caption.
 */
#include "rollkeep/screens/navigator.h"

namespace rollkeep {

std::optional<std::string> CatalogueCaption(const tool::TextCatalogue& catalogue,
                                            std::string_view section, std::string_view key) {
  std::string text = catalogue.GetMesText(section, key);
  if (text == tool::kNotConfigured)
    return std::nullopt;
  return text;
}

}  // namespace rollkeep
