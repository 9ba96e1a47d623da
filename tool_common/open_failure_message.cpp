/*
 * Builds the warning box for a file or folder that could not be opened. ViewerOf sorts the target
 * into a noun, the kind of program that shows it and an optional example package. Reason turns
 * that and the failure kind into advice, and OpenFailureMessage joins a heading, the displayed
 * path and that advice.
 */
#include "tool_common/open_failure_message.h"

#include <string>
#include <string_view>

#include "platform/paths.h"
#include "tool_common/failure_words.h"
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
  // The error_code overload keeps is_directory from throwing; on an error it yields false, so a
  // missing target falls through to the extension test.
  std::error_code ec;
  const std::string extension = target.extension().string();
  const auto is = [&extension](std::string_view name) {
    return platform::EqualsIgnoringAsciiCase(extension, name);
  };
  // A target without an extension counts as a folder even when it does not exist, such as a
  // missing "export"; a missing "notes.txt" gets the generic program and no package.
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
      // Advice on a missing target depends on the noun alone: a folder can be made or chosen,
      // while a missing file calls for reinstalling.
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
      // kFailed leaves the switch for the shared text below, which names the program and adds the
      // example when there is one.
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

}  // namespace tool
