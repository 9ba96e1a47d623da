#include "tool_common/open_failure_message.h"

#include <string>
#include <string_view>

#include "platform/cp932.h"
#include "platform/paths.h"
#include "tool_common/fixed_text.h"

namespace tool {

namespace fs = std::filesystem;

namespace {

// The program that shows a kind of target, and a Debian package that has one.
struct Viewer {
  std::string_view noun;     // ファイル or フォルダ
  std::string_view program;  // what shows it
  std::string_view package;  // empty: no example
};

Viewer ViewerOf(const fs::path& target) {
  std::error_code ec;
  const std::string extension = target.extension().string();
  const auto is = [&extension](std::string_view name) {
    return platform::EqualsIgnoringAsciiCase(extension, name);
  };
  if (fs::is_directory(target, ec) || extension.empty())
    return {"フォルダ", "ファイルマネージャ", "nautilus"};
  if (is(".html") || is(".htm"))
    return {"ファイル", "ウェブブラウザ", "firefox-esr"};
  if (is(".pdf"))
    return {"ファイル", "PDFビューア", "evince"};
  return {"ファイル", "このファイルを開くプログラム", ""};
}

std::string Reason(const Viewer& viewer, platform::OpenFailure failure) {
  const std::string noun(viewer.noun);
  const std::string program(viewer.program);
  const std::string example =
      viewer.package.empty() ? "" : "\n  例：sudo apt install " + std::string(viewer.package);
  switch (failure) {
    case platform::OpenFailure::kMissing:
      return "この" + noun + "がありません。\n" +
             (noun == "フォルダ" ? "フォルダを作るか、別のフォルダを指定してください。"
                                 : "ソフトウェアをもう一度インストールしてください。");
    case platform::OpenFailure::kNoOpener:
      return "ファイルやフォルダを開く xdg-open がありません。\n"
             "xdg-utils をインストールしてください。\n"
             "  sudo apt install xdg-utils";
    case platform::OpenFailure::kNoProgram:
      return "この種類の" + noun + "を開くプログラムがありません。\n" + program +
             "をインストールしてください。" + example;
    case platform::OpenFailure::kFailed:
      break;
  }
  return program + "で開けませんでした。\n" + program +
         "がインストールされ、デスクトップでこの種類の" + noun +
         "を開くプログラムになっているか確かめてください。" + example;
}

}  // namespace

MessageBox OpenFailureMessage(const fs::path& target, platform::OpenFailure failure) {
  const Viewer viewer = ViewerOf(target);
  const std::string noun(viewer.noun);
  return MessageBox{FixedText("次の" + noun + "を開けませんでした。\n") + DisplayPath(target) +
                        "\n\n" + FixedText(Reason(viewer, failure)),
                    FixedText(noun + "を開けません"), MessageButtons::kOk, MessageIcon::kWarning};
}

std::string DisplayPath(const fs::path& target) {
  const std::string utf8 = target.string();
  if (auto whole = platform::Utf8ToCp932(utf8))
    return *whole;
  std::string shown;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 1;
    const auto converted = platform::Utf8ToCp932(std::string_view(utf8).substr(i, length));
    shown += converted ? *converted : "?";
    i += length;
  }
  return shown;
}

}  // namespace tool
