// The logo maker's readers of its saved files: a saved layout (".sav") read
// for up to six text items, and the saved-logo counter "num.dat". The input's
// first byte chooses the text items (0 to 6) and the numbers in use, then
// come the layout, a NUL byte and the counter's content (none: no counter).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "crestpad/core/layout_file.h"
#include "crestpad/core/logo_layout.h"
#include "crestpad/core/logo_numbers.h"
#include "platform/files.h"
#include "platform/testing/fuzz_check.h"
#include "platform/testing/temp_dir.h"

namespace {

using crestpad::LogoLayout;
using testing_support::FuzzCheck;

// Takes the values into a layout, checking that they come in the file's
// order and within the reader's promises.
class CheckedLayout : public crestpad::LayoutFields {
 public:
  explicit CheckedLayout(int textItems) { layout_.texts.resize(textItems); }

  void GraphicTop(int top) override {
    Next(-1, 0);
    layout_.graphicTop = Place(top);
  }
  void GraphicLeft(int left) override {
    Next(-1, 1);
    layout_.graphicLeft = Place(left);
  }
  void Bold(int item, bool on) override { Next(item, 0).style.bold = on; }
  void Italic(int item, bool on) override { Next(item, 1).style.italic = on; }
  void Underline(int item, bool on) override { Next(item, 2).style.underline = on; }
  void FontName(int item, const std::string& name) override {
    FuzzCheck(!name.empty());
    Next(item, 3).style.fontName = name;
  }
  void Size(int item, double points) override {
    FuzzCheck(points >= 1 && points <= 2048 && points == static_cast<int>(points));
    Next(item, 4).style.size = points;
  }
  void Text(int item, const std::string& text) override { Next(item, 5).text = text; }
  void Top(int item, int top) override { Next(item, 6).top = Place(top); }
  void Left(int item, int left) override { Next(item, 7).left = Place(left); }
  void Vertical(int item, bool vertical) override { Next(item, 8).vertical = vertical; }

  const LogoLayout& layout() const { return layout_; }
  int handed() const { return handed_; }

 private:
  static int Place(int value) {
    FuzzCheck(value >= -32768 && value <= 32767);
    return value;
  }
  // The field the file's order puts next: the graphic's two (item -1), then
  // nine per item.
  crestpad::TextItem& Next(int item, int field) {
    const int expected = item < 0 ? field : 2 + 9 * item + field;
    FuzzCheck(expected == handed_++);
    FuzzCheck(item < static_cast<int>(layout_.texts.size()));
    return item < 0 ? scratch_ : layout_.texts[static_cast<std::size_t>(item)];
  }

  LogoLayout layout_;
  crestpad::TextItem scratch_;
  int handed_ = 0;
};

void ReadLayout(std::string_view content, int textItems) {
  CheckedLayout read(textItems);
  const bool whole = crestpad::ReadLayoutFile(content, textItems, read);
  FuzzCheck(whole == (read.handed() == 2 + 9 * textItems));
  if (!whole)
    return;
  // What was read is saved and read again unchanged.
  CheckedLayout again(textItems);
  FuzzCheck(crestpad::ReadLayoutFile(crestpad::FormatLayoutFile(read.layout()), textItems, again));
  FuzzCheck(again.layout() == read.layout());
}

void TakeNumber(const std::filesystem::path& counter, std::optional<std::string_view> content,
                int usedEvery) {
  std::filesystem::remove(counter);
  if (content)
    platform::WriteWholeFile(counter, *content);
  const auto inUse = [usedEvery](int number) { return usedEvery > 0 && number % usedEvery == 0; };
  const auto number = crestpad::NextLogoNumber(counter, inUse);
  if (usedEvery == 1) {
    FuzzCheck(!number);
    return;
  }
  FuzzCheck(number && *number >= 1 && *number <= crestpad::kHighestLogoNumber && !inUse(*number));
  FuzzCheck(platform::ReadWholeFile(counter) == crestpad::LogoNumberText(*number) + "\r\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const testing_support::TempDir folder;
  if (size == 0)
    return 0;
  const int textItems = data[0] % (crestpad::kMaxTextItems + 1);
  const int usedEvery = data[0] / (crestpad::kMaxTextItems + 1) % 4;  // none, all, every 2nd, 3rd
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t split = input.find('\0');
  ReadLayout(input.substr(0, split), textItems);
  TakeNumber(
      folder / "num.dat",
      split == std::string_view::npos ? std::nullopt : std::optional(input.substr(split + 1)),
      usedEvery);
  return 0;
}
