#include "tool_common/qt/cp932_qstring.h"

#include <QLineEdit>

#include "platform/cp932.h"

namespace tool {

namespace {

// Single bytes that code page 932 leaves unassigned but that Windows carries
// through its text boxes, mapped as Windows maps them: a register line may
// hold them (0xA0 is one of the register's special characters).
struct CarriedByte {
  unsigned char byte;
  char16_t unit;
};
constexpr CarriedByte kCarriedBytes[] = {
    {0x80, u'\u0080'}, {0xA0, u'\uF8F0'}, {0xFD, u'\uF8F1'}, {0xFE, u'\uF8F2'}, {0xFF, u'\uF8F3'}};

}  // namespace

QString FromCp932(std::string_view cp932) {
  if (auto whole = platform::Cp932ToUtf16(cp932)) {
    return QString::fromStdU16String(*whole);
  }
  // Character by character, so that one bad byte spoils only itself.
  QString text;
  for (std::size_t i = 0; i < cp932.size();) {
    const auto byte = static_cast<unsigned char>(cp932[i]);
    const bool lead = platform::IsCp932LeadByte(byte);
    const std::size_t width = lead && i + 1 < cp932.size() ? 2 : 1;
    if (auto one = platform::Cp932ToUtf16(cp932.substr(i, width))) {
      text += QString::fromStdU16String(*one);
      i += width;
      continue;
    }
    QChar shown = QChar::ReplacementCharacter;
    for (const CarriedByte& carried : kCarriedBytes) {
      if (width == 1 && carried.byte == byte)
        shown = QChar(carried.unit);
    }
    text += shown;
    ++i;  // the byte after a bad lead byte starts afresh
  }
  return text;
}

std::optional<std::string> ToCp932(const QString& text) {
  if (auto whole = platform::Utf16ToCp932(text.toStdU16String()))
    return whole;
  std::string bytes;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i].unicode();
    bool carried = false;
    for (const CarriedByte& entry : kCarriedBytes) {
      if (entry.unit == unit) {
        bytes.push_back(static_cast<char>(entry.byte));
        carried = true;
      }
    }
    if (carried)
      continue;
    const auto one = platform::Utf16ToCp932(std::u16string(1, unit));
    if (!one)
      return std::nullopt;  // also a surrogate: nothing outside the BMP is code page 932
    bytes += *one;
  }
  return bytes;
}

QString WithoutUntypable(const QString& text) {
  if (ToCp932(text))
    return text;
  QString kept;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype width = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(i, width);
    if (ToCp932(character))
      kept += character;
    i += width - 1;
  }
  return kept;
}

bool RemoveUntypable(QLineEdit& box) {
  const QString text = box.text();
  const QString kept = WithoutUntypable(text);
  if (kept == text)
    return false;
  const int caret = static_cast<int>(WithoutUntypable(text.left(box.cursorPosition())).size());
  box.setText(kept);
  box.setCursorPosition(caret);
  return true;
}

}  // namespace tool
