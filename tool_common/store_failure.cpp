#include "tool_common/store_failure.h"

#include "tool_common/disk_full.h"
#include "tool_common/fixed_text.h"
#include "tool_common/open_failure_message.h"

namespace tool {

namespace {

std::string EntryReason(platform::EntryError error) {
  switch (error) {
    case platform::EntryError::kMountPoint:
      return "ほかのファイルシステムがマウントされているため保存できません";
    case platform::EntryError::kNamedPipe:
      return "名前付きパイプのため保存できません";
    case platform::EntryError::kSocket:
      return "ソケットのため保存できません";
    case platform::EntryError::kDevice:
      return "デバイスファイルのため保存できません";
    case platform::EntryError::kLinkBack:
      return "上のフォルダを指すリンクのため保存できません";
    case platform::EntryError::kBadContent:
      return "内容が正しくありません";
  }
  return "保存できません";
}

}  // namespace

std::string FailureReason(const std::error_code& error) {
  if (error.category() == platform::EntryErrorCategory())
    return EntryReason(static_cast<platform::EntryError>(error.value()));
  if (error == std::errc::is_a_directory)
    return "ファイルではなくフォルダのため保存できません";
  return WriteFailureReason(error);
}

std::string FailureLines(const platform::FileFailure& failure) {
  if (!failure)
    return {};
  return "\n" + DisplayPath(failure.path) + "\n" + FixedText(FailureReason(failure.error));
}

}  // namespace tool
