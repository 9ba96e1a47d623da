#include "vorlin/records/qt/cp932_qstring.h"

#include "platform/cp932.h"

namespace tool {

QString FromCp932(std::string_view cp932) {
  if (auto whole = platform::Cp932ToUtf16(cp932)) {
    return QString::fromStdU16String(*whole);
  }
  // Character by character, so that one bad byte spoils only itself.
  QString text;
  for (std::size_t i = 0; i < cp932.size();) {
    const bool lead = platform::IsCp932LeadByte(static_cast<unsigned char>(cp932[i]));
    const std::size_t width = lead && i + 1 < cp932.size() ? 2 : 1;
    if (auto one = platform::Cp932ToUtf16(cp932.substr(i, width))) {
      text += QString::fromStdU16String(*one);
      i += width;
    } else {
      text += QChar::ReplacementCharacter;
      ++i;  // the byte after a bad lead byte starts afresh
    }
  }
  return text;
}

std::optional<std::string> ToCp932(const QString& text) {
  return platform::Utf16ToCp932(text.toStdU16String());
}

}  // namespace tool
