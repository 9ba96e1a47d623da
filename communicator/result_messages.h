#pragma once
// The result messages of "msgdat/message.dat": line N (from 1) is the message
// of result code N, its first character the icon digit (1 error, 2 question,
// 3 warning, 4 information), the rest the text, in code page 932.

#include <filesystem>
#include <optional>
#include <string>

namespace communicator {

enum class MessageIcon { kError = 1, kQuestion = 2, kWarning = 3, kInformation = 4 };

struct ResultMessage {
  MessageIcon icon = MessageIcon::kError;
  std::string text;  // code page 932
};

// Nullopt when the table cannot be read, has no line for the code or the line
// has no valid icon digit.
std::optional<ResultMessage> ReadResultMessage(const std::filesystem::path& table, int code);

}  // namespace communicator
