/*
 * Carries out an installation and composes what the user reads at the end. Install checks the
 * target, writes the installation mark, copies the program folder, and writes the menu entry, each
 * step only after the previous one succeeded. EntryOfAnotherInstallation decides, together with
 * menuEntry, whether the entry is left with another installation, and FinishingNotes then says how
 * to start the suite either way.
 */
#include "installer/installation.h"

#include <string_view>
#include <system_error>

#include "installer/desktop_entry.h"
#include "installer/font_check.h"
#include "installer/install_target.h"
#include "installer/program_copy.h"
#include "platform/files.h"
#include "tool_common/failure_words.h"

namespace installer {

namespace fs = std::filesystem;

namespace {

// One argument for a POSIX shell, in single quotes.
std::string ShellQuoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    // A single quote closes the quoting, adds an escaped quote and reopens it, so it's becomes
    // 'it'\''s'.
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  return quoted + "'";
}

std::string WriteMark(const fs::path& target) {
  std::error_code ec;
  // Creates the target and its parents, so the mark is the first file written into the folder.
  fs::create_directories(target, ec);
  if (ec)
    return "フォルダを作れません「" + target.string() + "」：" + tool::WriteFailureReason(ec);
  if (!platform::WriteWholeFile(target / kInstallationMark, "QR-M910 PC suite\n", ec))
    return "インストール先に書き込めません「" + target.string() + "」：" +
           tool::WriteFailureReason(ec);
  return {};
}

}  // namespace

std::optional<fs::path> EntryOfAnotherInstallation(const fs::path& target,
                                                   const fs::path& applicationsFolder) {
  const std::optional<fs::path> folder = EntryProgramFolder(applicationsFolder);
  std::error_code ec;
  // When the target does not exist yet, equivalent sets ec and reports false; an entry folder that
  // no longer holds the mark is treated as no other installation, so the entry is rewritten.
  if (!folder || fs::equivalent(*folder, target, ec) ||
      !fs::exists(*folder / kInstallationMark, ec))
    return std::nullopt;
  return folder;
}

std::string TakeOverQuestion(const fs::path& entryFolder, const fs::path& target) {
  return "デスクトップのメニュー「ミルトナ」は、いま「" + entryFolder.string() +
         "」にインストールされたツールを起動します。\n\n"
         "このメニューを、これからインストールする「" +
         target.string() +
         "」のツールに切り替えますか？\n\n"
         "はい：「" +
         target.string() + "」に切り替えます。「" + entryFolder.string() +
         "」のツールとデータは残りますが、メニューからは起動できなくなります。\n"
         "いいえ：メニューは「" +
         entryFolder.string() + "」のままにします。";
}

InstallOutcome Install(const fs::path& medium, const fs::path& target,
                       const fs::path& applicationsFolder, MenuEntry menuEntry) {
  const TargetVerdict verdict = CheckTarget(medium, target);
  // A refused target is returned before anything is written into it.
  if (verdict != TargetVerdict::kFresh && verdict != TargetVerdict::kUpdate)
    return {false, RefusalText(verdict, target)};
  // With kTakeOver no other installation is looked up, so the entry is always written.
  const std::optional<fs::path> other = menuEntry == MenuEntry::kKeep
                                            ? EntryOfAnotherInstallation(target, applicationsFolder)
                                            : std::nullopt;
  // Each step only after the one before it has succeeded.
  std::string failure = WriteMark(target);
  if (failure.empty())
    failure = CopyProgramFolder(medium, target);
  // The entry is rewritten only when it is not being kept for another installation.
  if (failure.empty() && !other)
    failure = WriteDesktopEntry(target, applicationsFolder);
  if (!failure.empty())
    return {false, failure};
  // The font notes are empty when no font is missing, so they can always be appended.
  return {true, FinishingNotes(target, other) + MissingFontNotes(MissingFonts())};
}

std::string FinishingNotes(const fs::path& target, const std::optional<fs::path>& entryFolder) {
  // The rule path is shell-quoted because the target may hold spaces or quotes that would break
  // the copy command.
  const std::string rule = ShellQuoted((target / kUdevRuleFile).string());
  const std::string start =
      entryFolder
          ? "デスクトップのメニュー「ミルトナ」は、これまでどおり「" + entryFolder->string() +
                "」のツールを起動します。このインストールのメニューは、次のコマンドで起動できま"
                "す。\n  " +
                ShellQuoted((target / "menu").string()) + "\n"
          : std::string(
                "メニュー「ミルトナ」は、デスクトップのアプリケーション一覧から起動できま"
                "す。\n");
  return "インストールが完了しました。\n"
         "インストール先：" +
         target.string() + "\n" + start +
         "\n"
         "■ USBケーブルでレジスタと接続するとき\n"
         "レジスタのUSB機器を使えるようにするため、管理者権限で一度だけ次のコマンドを実行し、"
         "USBケーブルを差し直してください。\n"
         "  sudo cp " +
         rule +
         " /etc/udev/rules.d/\n"
         "  sudo udevadm control --reload-rules\n"
         "  sudo udevadm trigger\n"
         "\n"
         "■ シリアルケーブル（RS-232）で接続するとき\n"
         "次のコマンドでユーザーを dialout グループに加え、ログインし直してください。\n"
         "  sudo usermod -aG dialout \"$USER\"\n"
         "\n"
         "■ デスクトップに必要なもの\n"
         "ヘルプと操作説明書を開くには xdg-utils（xdg-open）とウェブブラウザとPDFビューアが、"
         "売上集計の「フォルダを開く」にはファイルマネージャが要ります。"
         "足りないときは、たとえば次のコマンドでインストールしてください。\n"
         "  sudo apt install xdg-utils firefox-esr evince\n";
}

}  // namespace installer
