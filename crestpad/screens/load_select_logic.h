#pragma once
// LoadSelect, the saved-logo list "ロゴデータの編集・削除": modal over the
// editor, it lists the saved logos of the session's logo type with a preview
// of the chosen one; "編集" leaves the chosen layout for the editor to open
// (SelectedLayoutPath), "削除" deletes the chosen logo's files without asking,
// "戻る" goes back without a choice. This is the window's logic; the dialog
// (load_select.h) only shows it.

#include <filesystem>
#include <string>
#include <vector>

#include "crestpad/core/crestpad_session.h"

namespace crestpad {

class LoadSelectLogic {
 public:
  // Load: the sample picture in the preview, the saved layouts listed, no
  // layout chosen.
  explicit LoadSelectLogic(const CrestpadSession& session);

  // File1: the saved layouts' names ("logo0002.sav"), in name order.
  const std::vector<std::string>& entries() const { return entries_; }
  // The list's selection, the entry it highlights; -1 for none.
  int selectedEntry() const { return selectedEntry_; }
  // The picture the preview shows: the sample, or the chosen logo's ".bmp".
  const std::filesystem::path& preview() const { return preview_; }
  // SelectedLayoutPath: the layout chosen by "編集"; empty otherwise.
  const std::filesystem::path& selectedLayoutPath() const { return selectedLayoutPath_; }

  // File1: the entry the list highlights, however the user reached it, is
  // chosen and its picture previewed.
  void SelectEntry(int row);
  // "編集": true when the window closes with the chosen layout; without a
  // choice the message "ファイルが選択されていません。" and the window stays.
  bool Edit();
  // "削除": the chosen logo's picture, graphic copy and layout deleted (a file
  // that cannot be deleted is passed over), the list read anew and the entry
  // now at that place chosen (the one before it when the last was deleted;
  // the sample picture when none is left).
  void Delete();
  // "戻る": no layout chosen; the window closes.
  void Cancel() { selectedLayoutPath_.clear(); }

 private:
  std::filesystem::path EntryPath(int row) const;

  const CrestpadSession& session_;
  std::vector<std::string> entries_;
  int selectedEntry_ = -1;
  std::filesystem::path preview_;
  std::filesystem::path selectedLayoutPath_;
};

}  // namespace crestpad
