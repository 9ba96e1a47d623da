/*
 * Keeps the export-folder dialog's text apart from its widgets. The constructor seeds the text
 * from the session's CsvOutDir, Browse replaces it with a picked folder, and Accept checks that it
 * names an existing folder before the session stores it. Errors reach the user as an OK-only error
 * message under the profile's fixed title.
 */
#include "tallyview/screens/sel_data_dir_form_logic.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "tool_common/fixed_text.h"

namespace tallyview {

SelDataDirFormLogic::SelDataDirFormLogic(TallyviewSession& session, tool::FolderPicker& folders)
    : session_(session), folders_(folders), text_(session.state.csvOutDir) {}

std::string SelDataDirFormLogic::Explanation() {
  return tool::FixedText("　本ツールでは、売上データをCSVファイルとして保存することができます。") +
         "\r\n" + tool::FixedText("　売上データを保存するフォルダをここで指定してください｡ ");
}

bool SelDataDirFormLogic::Browse() {
  std::string folder =
      folders_.PickFolder(tool::FixedText("フォルダを選択してください"), session_.state.csvOutDir);
  // An empty result from the picker counts as cancelled, and the text stays as it was.
  if (folder.empty())
    return false;
  text_ = std::move(folder);
  return true;
}

SelDataDirFormLogic::Outcome SelDataDirFormLogic::Accept() {
  if (text_.empty())
    return Outcome::kClose;
  // A text that cannot be turned from code page 932 into a path is refused just like a missing
  // folder.
  const std::optional<std::filesystem::path> folder = platform::PathFromCp932(text_);
  if (!folder || !platform::IsFolder(*folder)) {
    // Said now, not at the first export into it.
    ShowError(tool::FixedText("保存先のフォルダがありません。\n") + text_);
    return Outcome::kStay;
  }
  // When it cannot be kept, the folder holds for this run and the user learns so.
  if (!session_.StoreCsvOutDir(text_))
    session_.ShowCsvOutDirNotStored();
  return Outcome::kClose;
}

void SelDataDirFormLogic::ShowError(const std::string& text) const {
  session_.ui().ShowMessage({text, tool::FixedText(session_.profile().fixedTitle),
                             tool::MessageButtons::kOk, tool::MessageIcon::kError});
}

}  // namespace tallyview
