// Build step: draws the picture of every special character that the
// installation's Code.ini names, as a one-bit BMP, and writes the Qt resource
// file that compiles them into the program. The register's own glyphs are not
// known to the PC, so each picture shows the register code in hexadecimal in
// a framed box: two digits in 16 x 16 dots for a single-byte code, two rows of
// two digits in 24 x 24 dots for a double-byte code.
//
//   draw_pad_pictures <folder of Code.ini> <output folder>

#include <array>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "rasterly/mono_bitmap.h"
#include "vorlin/records/code_tables.h"

namespace {

constexpr int kDigitWidth = 5;
constexpr int kDigitHeight = 7;

// Hex digits 0 to F in 5 x 7 dots, one row per entry, the leftmost dot in bit 4.
constexpr std::array<std::array<uint8_t, kDigitHeight>, 16> kDigits = {{
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E},  // 0
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},  // 1
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F},  // 2
    {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},  // 3
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02},  // 4
    {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},  // 5
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E},  // 6
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},  // 7
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E},  // 8
    {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},  // 9
    {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},  // A
    {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E},  // B
    {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E},  // C
    {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C},  // D
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F},  // E
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10},  // F
}};

// A white square of size dots with a black frame.
class Picture {
 public:
  explicit Picture(int size) {
    bitmap_.width = size;
    bitmap_.height = size;
    bitmap_.rows.assign(bitmap_.Stride() * static_cast<std::size_t>(size), 0xFF);
    for (int i = 0; i < size; ++i) {
      Ink(i, 0);
      Ink(i, size - 1);
      Ink(0, i);
      Ink(size - 1, i);
    }
  }

  void Digit(int value, int left, int top) {
    for (int row = 0; row < kDigitHeight; ++row) {
      for (int column = 0; column < kDigitWidth; ++column) {
        if (kDigits[value][row] & (0x10 >> column))
          Ink(left + column, top + row);
      }
    }
  }

  const rasterly::MonoBitmap& bitmap() const { return bitmap_; }

 private:
  // Rows are stored bottom row first; a clear bit is black.
  void Ink(int x, int y) {
    const std::size_t row = static_cast<std::size_t>(bitmap_.height - 1 - y);
    bitmap_.rows[row * bitmap_.Stride() + static_cast<std::size_t>(x / 8)] &=
        static_cast<uint8_t>(~(0x80 >> (x % 8)));
  }

  rasterly::MonoBitmap bitmap_;
};

rasterly::MonoBitmap Draw(int32_t code) {
  if (!vorlin::IsDoubleByteCode(code)) {
    Picture picture(16);
    picture.Digit((code >> 4) & 0xF, 2, 4);
    picture.Digit(code & 0xF, 9, 4);
    return picture.bitmap();
  }
  Picture picture(24);
  picture.Digit((code >> 12) & 0xF, 6, 4);
  picture.Digit((code >> 8) & 0xF, 13, 4);
  picture.Digit((code >> 4) & 0xF, 6, 13);
  picture.Digit(code & 0xF, 13, 13);
  return picture.bitmap();
}

// Picture names become file names here: plain names only.
bool IsPlainName(std::string_view name) {
  if (name.empty() || name.front() == '.')
    return false;
  for (const char c : name) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-' || c == '.';
    if (!plain)
      return false;
  }
  return true;
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: draw_pad_pictures <folder of Code.ini> <output folder>\n";
    return 2;
  }
  const std::filesystem::path source = argv[1];
  const std::filesystem::path output = argv[2];
  const vorlin::CodeTables tables = vorlin::LoadCodeTables(tool::IniText(source, 1100));
  std::filesystem::create_directories(output);

  std::string qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/pad-pictures\">\n";
  std::set<std::string> written;
  for (const auto* table : {&tables.single, &tables.wide}) {
    for (const vorlin::CodeEntry& entry : *table) {
      if (entry.picture.empty())
        continue;
      const std::string name = Upper(entry.picture);
      if (!IsPlainName(name)) {
        std::cerr << "draw_pad_pictures: the picture name \"" << entry.picture
                  << "\" is not a plain file name\n";
        return 1;
      }
      if (!written.insert(name).second)
        continue;
      if (!platform::WriteWholeFile(output / name, rasterly::EncodeMonoBmp(Draw(entry.code)))) {
        std::cerr << "draw_pad_pictures: cannot write " << (output / name) << "\n";
        return 1;
      }
      qrc += "  <file>" + name + "</file>\n";
    }
  }
  qrc += "</qresource>\n</RCC>\n";
  if (written.empty()) {
    std::cerr << "draw_pad_pictures: " << source << " names no picture\n";
    return 1;
  }
  if (!platform::WriteWholeFile(output / "pad_pictures.qrc", qrc)) {
    std::cerr << "draw_pad_pictures: cannot write the resource file\n";
    return 1;
  }
  return 0;
}
