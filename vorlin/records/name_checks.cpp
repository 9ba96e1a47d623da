/*
 * Each check returns a fixed message for the first problem found and nullopt when the text passes.
 * FileNameProblem first requires the whole name to convert from code page 932, then refuses "..",
 * then walks the bytes one by one.
 */
#include "vorlin/records/name_checks.h"

#include "platform/cp932.h"
#include "tool_common/fixed_text.h"

namespace vorlin {

std::optional<std::string> FileNameProblem(std::string_view name) {
  if (!platform::Cp932ToUtf8(name)) {
    return tool::FixedText("シフトJISでない文字を含んでいます");
  }
  if (name.find("..") != std::string_view::npos) {
    return tool::FixedText("「..」を含んでいます");
  }
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Trail bytes are stepped over, so only single bytes and lead bytes reach the control,
    // separator, ";", "," and wildcard tests.
    const auto byte = static_cast<unsigned char>(name[i]);
    if (platform::IsCp932LeadByte(byte)) {
      ++i;  // the second byte of a double-byte character may be 0x5C and is no separator
      continue;
    }
    // 0x7F counts as a control byte along with 0x00 to 0x1F.
    if (byte < 0x20 || byte == 0x7F)
      return tool::FixedText("制御文字を含んでいます");
    switch (byte) {
      case '/':
      case '\\':
        return tool::FixedText("フォルダの区切りを含んでいます");
      case ';':
      case ',':
        return tool::FixedText("「;」または「,」を含んでいます");
      case '*':
      case '?':
        return tool::FixedText("ワイルドカードを含んでいます");
      default:
        break;
    }
  }
  return std::nullopt;
}

std::optional<std::string> FileCodeProblem(std::string_view code) {
  // An empty code passes, since the loop never runs.
  for (const char c : code) {
    const bool letterOrDigit =
        (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letterOrDigit)
      return tool::FixedText("コードに英数字以外の文字を含んでいます");
  }
  return std::nullopt;
}

std::optional<std::string> ScreenStringProblem(std::string_view screen) {
  if (screen.find(']') != std::string_view::npos) {
    return tool::FixedText("画面名に「]」を含んでいます");
  }
  return std::nullopt;
}

}  // namespace vorlin
