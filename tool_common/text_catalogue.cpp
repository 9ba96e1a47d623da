/*
 * Looks texts up in the catalogue files through IniText under the profile's catalogue base name
 * and turns an empty result into "NULL". The other lookups build on GetMesText and translate
 * "NULL" into what their callers expect: empty for GetMessage, and nullopt for captions and window
 * titles.
 */
#include "tool_common/text_catalogue.h"

#include <string>

namespace tool {

namespace {

struct MessageKind {
  int kind;
  std::string_view section;
};

// Maps each GetMessage kind to its section. The lookup is a linear scan, so a kind not listed
// here, such as 5 or 100, has no section.
constexpr MessageKind kMessageKinds[] = {
    {0, "Warning Message"},
    {1, "Warning Title"},
    {10, "About Dialog"},
    {20, "Character Pad"},
    {30, "Message Dialog"},
    {40, "PLU Input Dialog"},
    {50, "Print Dialog"},
    {60, "Image Dialog"},
    {70, "Common Dialog"},
    {80, "Image Confirm Dialog"},
    {90, "Communication Wait Dialog"},
};

}  // namespace

// Only the profile's address is kept, so the profile must outlive the catalogue.
TextCatalogue::TextCatalogue(IniText ini, const ToolProfile& profile)
    : ini_(std::move(ini)), profile_(&profile) {}

std::string TextCatalogue::GetMesText(std::string_view section, std::string_view key) const {
  std::string text = ini_.Get(section, key, profile_->catalogueBase);
  // An absent key and an empty value both come back as "NULL".
  return text.empty() ? std::string(kNotConfigured) : text;
}

std::optional<std::string_view> TextCatalogue::MessageSection(int kind) {
  for (const MessageKind& entry : kMessageKinds) {
    if (entry.kind == kind)
      return entry.section;
  }
  return std::nullopt;
}

std::string TextCatalogue::GetMessage(int kind, int number) const {
  const auto section = MessageSection(kind);
  if (!section)
    return {};
  std::string text = GetMesText(*section, "mes" + std::to_string(number));
  // A value that is literally "NULL" in the file also becomes empty here.
  return text == kNotConfigured ? std::string() : text;
}

std::optional<std::string> TextCatalogue::Caption(std::string_view section,
                                                  std::string_view key) const {
  std::string text = GetMesText(section, key);
  if (text == kNotConfigured)
    return std::nullopt;
  return text;
}

std::optional<std::string> TextCatalogue::ButtonCaption(std::string_view key) const {
  return Caption("Command Button", key);
}

// An empty title key means the window keeps its own caption. A key that reads "NULL" falls back to
// the profile's fallback title, or to nullopt when that is empty too.
std::optional<std::string> TextCatalogue::WindowTitle() const {
  if (profile_->windowTitleKey.empty())
    return std::nullopt;
  std::string text = GetMesText("Window Title", profile_->windowTitleKey);
  if (text != kNotConfigured)
    return text;
  if (profile_->windowTitleFallback.empty())
    return std::nullopt;
  return std::string(profile_->windowTitleFallback);
}

std::string TextCatalogue::MessageTitle() const {
  // There is no fallback here: "NULL" goes back to the caller unchanged.
  return GetMesText("Window Title", profile_->messageTitleKey);
}

}  // namespace tool
