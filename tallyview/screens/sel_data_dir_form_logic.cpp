#include "tallyview/screens/sel_data_dir_form_logic.h"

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
  if (folder.empty())
    return false;
  text_ = std::move(folder);
  return true;
}

bool SelDataDirFormLogic::Accept() {
  if (text_.empty() || session_.StoreCsvOutDir(text_))
    return true;
  // The folder holds for this run; the user learns that it was not kept.
  session_.ui().ShowMessage(
      {tool::FixedText("設定ファイルに保存先のフォルダを書き込めませんでした。\n") +
           tool::NarrowPath(session_.presetFile()),
       tool::FixedText(session_.profile().fixedTitle), tool::MessageButtons::kOk,
       tool::MessageIcon::kError});
  return false;
}

}  // namespace tallyview
