#pragma once
// Code page 932 to and from the window layer's Unicode text.

#include <QString>
#include <optional>
#include <string>
#include <string_view>

class QLineEdit;

namespace tool {

// Bytes that are not code page 932 show as U+FFFD; nothing else is lost.
QString FromCp932(std::string_view cp932);

// Nullopt when the text holds a character that code page 932 cannot carry.
std::optional<std::string> ToCp932(const QString& text);

// The text without the characters code page 932 cannot hold.
QString WithoutUntypable(const QString& text);

// Takes the characters that code page 932 cannot hold out of the box's text
// (typed or pasted), the caret staying behind what it followed; true when
// there were any, for the caller to refuse them with a beep.
bool RemoveUntypable(QLineEdit& box);

}  // namespace tool
