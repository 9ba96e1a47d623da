#pragma once
// SelDataDirForm, the option dialog in which the user names the export folder
// of the CSV files. This is the dialog's logic; the widget
// (sel_data_dir_form.h) only shows it. Texts are code page 932.

#include <string>

#include "tallyview/core/tallyview_session.h"
#include "tool_common/folder_picker.h"

namespace tallyview {

class SelDataDirFormLogic {
 public:
  // The load: the text box shows CsvOutDir. The session and the picker
  // outlive the logic.
  SelDataDirFormLogic(TallyviewSession& session, tool::FolderPicker& folders);

  // LabelTxt: what the dialog is for, two lines joined by CR LF.
  static std::string Explanation();

  // TextOutDirPath's text.
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  // CmdDir: the folder picker on CsvOutDir; a folder picked replaces the text
  // (nothing is stored yet). True when the text changed.
  bool Browse();
  enum class Outcome { kClose, kStay };
  // Cmd_OK: a text that names an existing folder becomes CsvOutDir and goes
  // into preset.ini as it stands (when preset.ini cannot be written, a
  // message says so and the folder holds for this run); an empty one changes
  // nothing. Either way the dialog closes. A text that names no folder is
  // refused with a message, and the dialog stays with it.
  Outcome Accept();

 private:
  void ShowError(const std::string& text) const;

  TallyviewSession& session_;
  tool::FolderPicker& folders_;
  std::string text_;
};

}  // namespace tallyview
