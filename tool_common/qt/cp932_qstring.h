#pragma once
// Code page 932 to and from the window layer's Unicode text.

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace tool {

// Bytes that are not code page 932 show as U+FFFD; nothing else is lost.
QString FromCp932(std::string_view cp932);

// Nullopt when the text holds a character that code page 932 cannot carry.
std::optional<std::string> ToCp932(const QString& text);

}  // namespace tool
