/*
 * Turns a file failure into the lines a message shows below its own text: the file's display path,
 * then a reason. The reason is chosen first from the entry-error category, then from standard
 * error conditions, and otherwise from WriteFailureReason.
 */
#include "tool_common/store_failure.h"

#include "tool_common/disk_full.h"
#include "tool_common/fixed_text.h"
#include "tool_common/open_failure_message.h"

namespace tool {

namespace {

// What the entry is, without the ending that says what cannot be done.
std::string EntryKind(platform::EntryError error) {
  switch (error) {
    case platform::EntryError::kMountPoint:
      return "ほかのファイルシステムがマウントされているため";
    case platform::EntryError::kNamedPipe:
      return "名前付きパイプのため";
    case platform::EntryError::kSocket:
      return "ソケットのため";
    case platform::EntryError::kDevice:
      return "デバイスファイルのため";
    case platform::EntryError::kLinkBack:
      return "上のフォルダを指すリンクのため";
    case platform::EntryError::kBadContent:
      // Bad content describes the file's contents rather than the kind of entry, so FailureReason
      // answers it before EntryKind is ever asked.
      break;
  }
  return {};
}

}  // namespace

std::string FailureReason(const std::error_code& error, FileUse use) {
  const std::string cannot = use == FileUse::kRead ? "読み込めません" : "保存できません";
  if (error.category() == platform::EntryErrorCategory()) {
    const auto entry = static_cast<platform::EntryError>(error.value());
    if (entry == platform::EntryError::kBadContent)
      return "内容が正しくありません";
    return EntryKind(entry) + cannot;
  }
  // A folder in a file's place gets the same words for both uses, ending with whether it could not
  // be read or not be saved.
  if (error == std::errc::is_a_directory)
    return "ファイルではなくフォルダのため" + cannot;
  // A missing file has its own words only for a read; for a write it falls through to
  // WriteFailureReason.
  if (use == FileUse::kRead && error == std::errc::no_such_file_or_directory)
    return "ファイルがありません";
  return WriteFailureReason(error);
}

std::string FailureLines(const platform::FileFailure& failure, FileUse use) {
  if (!failure)
    return {};
  // Starts with a line break so the result can be appended directly to a message's own text.
  return "\n" + DisplayPath(failure.path) + "\n" + FixedText(FailureReason(failure.error, use));
}

}  // namespace tool
