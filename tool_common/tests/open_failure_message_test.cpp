/*
 * Tests OpenFailureMessage, which builds an OK-only warning for a file or folder that could not be
 * opened, its title and text in code page 932. The test converts both back to UTF-8 and looks for
 * phrases. It expects the path, whether it is a file or a folder, and what to install for that
 * file type or failure, such as a browser for HTML, a viewer for PDF or xdg-utils.
 */
#include "tool_common/open_failure_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/testing/temp_dir.h"
#include "tool_common/fixed_text.h"

namespace tool {
namespace {

namespace fs = std::filesystem;
using platform::OpenFailure;

// A text that is not code page 932 becomes a marker, so it fails the comparisons visibly instead
// of throwing.
std::string Utf8(const std::string& cp932) {
  return platform::Cp932ToUtf8(cp932).value_or("<not code page 932>");
}

TEST(OpenFailureMessage, NamesTheFileOrFolderAndWhatToInstall) {
  const testing_support::TempDir temp;
  // The first three targets exist on disk. The last two do not, yet one is still told as a folder
  // and the other as a file.
  const fs::path page = temp.Write("QR_M910Manual1.html", "<html>");
  const fs::path manual = temp.Write("QR_M910Manual.PDF", "%PDF");
  const fs::path folder = temp.MakeFolder("出力");
  struct Case {
    fs::path target;
    OpenFailure failure;
    std::string title;
    std::vector<std::string> told;
  };
  const Case cases[] = {
      {page,
       OpenFailure::kNoProgram,
       "ファイルを開けません",
       {"次のファイルを開けませんでした。\n" + page.string() + "\n\n",
        "ウェブブラウザをインストール", "sudo apt install firefox-esr"}},
      {manual,
       OpenFailure::kNoProgram,
       "ファイルを開けません",
       {manual.string(), "PDFビューアをインストール", "sudo apt install evince"}},
      {folder,
       OpenFailure::kFailed,
       "フォルダを開けません",
       {"次のフォルダを開けませんでした。\n" + folder.string(), "ファイルマネージャ"}},
      {manual,
       OpenFailure::kNoOpener,
       "ファイルを開けません",
       {manual.string(), "xdg-open がありません", "sudo apt install xdg-utils"}},
      {temp / "UserData",
       OpenFailure::kMissing,
       "フォルダを開けません",
       {(temp / "UserData").string(), "このフォルダがありません"}},
      {temp / "install.html",
       OpenFailure::kMissing,
       "ファイルを開けません",
       {"このファイルがありません", "インストールしてください"}},
  };
  for (const Case& c : cases) {
    const MessageBox box = OpenFailureMessage(c.target, c.failure);
    EXPECT_EQ(Utf8(box.title), c.title) << c.target;
    EXPECT_EQ(box.buttons, MessageButtons::kOk);
    EXPECT_EQ(box.icon, MessageIcon::kWarning);
    for (const std::string& words : c.told)
      EXPECT_NE(Utf8(box.text).find(words), std::string::npos)
          << Utf8(box.text) << "\nlacks " << words;
  }
}

TEST(OpenFailureMessage, APathThatCodePage932CannotCarryStillShows) {
  // ą is outside code page 932 and shows as ?, while the rest of the path, kanji included, is
  // kept.
  const MessageBox box = OpenFailureMessage("/home/zofią/売上", OpenFailure::kMissing);
  EXPECT_NE(Utf8(box.text).find("/home/zofi?/売上\n"), std::string::npos) << Utf8(box.text);
}

}  // namespace
}  // namespace tool
