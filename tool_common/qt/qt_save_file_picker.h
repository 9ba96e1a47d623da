#pragma once
// SaveFilePicker on Qt's "save as" dialog, over the active window: an
// existing file is replaced only after the picker has asked (its own
// question, in plain text: Qt's own would read the file's name as markup),
// and a name typed without an extension gets the filter's.

#include <QString>
#include <functional>

#include "tool_common/save_file_picker.h"

class QWidget;

namespace tool {

// Whether the file the question names is replaced: asked over the dialog
// with the question's text and title; true for yes.
using ReplaceQuestion =
    std::function<bool(QWidget& dialog, const QString& text, const QString& title)>;

class QtSaveFilePicker final : public SaveFilePicker {
 public:
  // askReplace: the question (a message box, はい / いいえ, いいえ the
  // default, unless given; tests answer it without a box). No returns to the
  // dialog.
  explicit QtSaveFilePicker(ReplaceQuestion askReplace = {});

  std::optional<std::filesystem::path> PickSaveFile(const std::string& title,
                                                    const std::filesystem::path& initialFile,
                                                    const std::string& filter) override;

 private:
  ReplaceQuestion askReplace_;
};

}  // namespace tool
