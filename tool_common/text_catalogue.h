#pragma once
// The text catalogue: captions, titles and messages by section and key, read
// through GetIniText on the tool's catalogue base name. "NULL" stands for a
// text that is not configured, so that a caption can keep its design text.

#include <optional>
#include <string>
#include <string_view>

#include "tool_common/ini_text.h"
#include "tool_common/tool_profile.h"

namespace tool {

inline constexpr std::string_view kNotConfigured = "NULL";

class TextCatalogue {
 public:
  TextCatalogue(IniText ini, const ToolProfile& profile);

  // GetMesText: the text, or "NULL" when no catalogue file supplies one.
  std::string GetMesText(std::string_view section, std::string_view key) const;

  // GetMessage: key "mes<number>" of the section the kind names; empty for an
  // unknown kind (nothing is read) and for a text that is not configured.
  std::string GetMessage(int kind, int number) const;

  // The section of a GetMessage kind, nullopt for a kind not in the table.
  static std::optional<std::string_view> MessageSection(int kind);

  // A caption of a window's control: the text, or nullopt when it is not
  // configured, and then the control keeps its design caption.
  std::optional<std::string> Caption(std::string_view section, std::string_view key) const;

  // SetButtonCaption: the caption for key of "Command Button"; nullopt when not
  // configured, and then the control keeps its design caption.
  std::optional<std::string> ButtonCaption(std::string_view key) const;

  // SetWindowTitle: the window caption from "Window Title"; the tool's fallback
  // title when not configured; nullopt when the window keeps its own caption.
  std::optional<std::string> WindowTitle() const;

  // The title of the communicator's and SD card's messages ("NULL" when not configured).
  std::string MessageTitle() const;

  const IniText& ini() const { return ini_; }
  const ToolProfile& profile() const { return *profile_; }

 private:
  IniText ini_;
  const ToolProfile* profile_;
};

}  // namespace tool
