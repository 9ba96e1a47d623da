#include "tool_common/failure_words.h"

#include <cerrno>
#include <string_view>
#include <utility>

#include "platform/cp932.h"
#include "tool_common/fixed_text.h"

namespace tool {

namespace {

using platform::EntryError;

// What an entry in the way is, without the ending that says what it keeps
// from being done: nullopt where the error names no entry (or one told
// otherwise: a mount point, content that is wrong).
std::optional<std::string_view> EntryNoun(const std::error_code& error) {
  if (error == std::errc::is_a_directory)
    return "ファイルではなくフォルダ";
  if (error.category() != platform::EntryErrorCategory())
    return std::nullopt;
  switch (static_cast<EntryError>(error.value())) {
    case EntryError::kNamedPipe:
      return "名前付きパイプ";
    case EntryError::kSocket:
      return "ソケット";
    case EntryError::kDevice:
      return "デバイスファイル";
    case EntryError::kLinkBack:
      return "上のフォルダを指すリンク";
    case EntryError::kMountPoint:
    case EntryError::kBadContent:
      break;
  }
  return std::nullopt;
}

// The common errors in the words a Japanese Windows shows them in, so that
// a reason reads in Japanese whatever the locale; a rarer one keeps the
// system's text. (A folder in a file's place is told as an entry.)
std::optional<std::string_view> JapaneseErrorText(const std::error_code& error) {
  const std::error_condition condition = error.default_error_condition();
  if (condition.category() != std::generic_category())
    return std::nullopt;
  switch (condition.value()) {
    case ENOENT:
      return "ファイルまたはフォルダが見つかりません";
    case EACCES:
    case EPERM:
      return "アクセスが拒否されました";
    case EROFS:
      return "読み取り専用のファイルシステムです";
    case EIO:
      return "入出力エラーが発生しました";
    case ENOTDIR:
      return "フォルダではありません";
    case ENAMETOOLONG:
      return "ファイル名が長すぎます";
    case ELOOP:
      return "シンボリックリンクの階層が多すぎます";
    case EBUSY:
      return "ファイルまたはフォルダが使用中です";
    case EEXIST:
      return "同じ名前のファイルまたはフォルダがすでにあります";
    case EXDEV:
      return "別のファイルシステムへは移動できません";
    case ENOTCONN:
      return "ドライブとの接続が切れています";
    case ENXIO:
    case ENODEV:
      return "デバイスが見つかりません";
    case EMFILE:
    case ENFILE:
      return "開いているファイルが多すぎます";
    case EFBIG:
      return "ファイルが大きすぎます";
    default:
      return std::nullopt;
  }
}

// An entry in the way or wrong content as a reason of its own, without what
// it keeps from being done.
std::optional<std::string> EntryText(const std::error_code& error) {
  if (error == EntryError::kBadContent)
    return "内容が正しくありません";
  if (error == EntryError::kMountPoint)
    return "ほかのファイルシステムがマウントされています";
  if (const auto noun = EntryNoun(error))
    return std::string(*noun) + "です";
  return std::nullopt;
}

}  // namespace

std::string DisplayPath(const std::filesystem::path& target) {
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

bool IsDiskFull(const std::error_code& error) {
  return error == std::errc::no_space_on_device ||
         error == std::error_condition(EDQUOT, std::generic_category());
}

std::string WriteFailureReason(const std::error_code& error) {
  if (IsDiskFull(error))
    return "ディスクに空きがありません";
  if (auto entry = EntryText(error))
    return *std::move(entry);
  if (const auto text = JapaneseErrorText(error))
    return std::string(*text);
  return error.message();
}

std::string FailureReason(const std::error_code& error, FileUse use) {
  const std::string cannot = use == FileUse::kRead ? "読み込めません" : "保存できません";
  if (error == EntryError::kMountPoint)
    return "ほかのファイルシステムがマウントされているため" + cannot;
  if (const auto noun = EntryNoun(error))
    return std::string(*noun) + "のため" + cannot;
  if (use == FileUse::kRead && error == std::errc::no_such_file_or_directory)
    return "ファイルがありません";
  return WriteFailureReason(error);
}

std::string FailedFileText(const platform::FileFailure& failure) {
  std::string text = DisplayPath(failure.path);
  if (!failure.linkTarget.empty())
    text += FixedText("（リンク先：") + DisplayPath(failure.linkTarget) + FixedText("）");
  return text;
}

std::string FailureLines(const platform::FileFailure& failure, FileUse use) {
  if (!failure)
    return {};
  return "\n" + FailedFileText(failure) + "\n" + FixedText(FailureReason(failure.error, use));
}

std::optional<std::string> WhatTheEntryIs(const std::error_code& error) {
  if (error == EntryError::kLinkBack)
    return std::nullopt;
  if (const auto noun = EntryNoun(error))
    return std::string(*noun) + "です。";
  return std::nullopt;
}

}  // namespace tool
