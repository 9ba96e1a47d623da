#pragma once
// SaveFilePicker on Qt's "save as" dialog, over the active window: an
// existing file is replaced only after the dialog has asked, and a name typed
// without an extension gets the filter's.

#include "tool_common/save_file_picker.h"

namespace tool {

class QtSaveFilePicker final : public SaveFilePicker {
 public:
  std::optional<std::filesystem::path> PickSaveFile(const std::string& title,
                                                    const std::filesystem::path& initialFile,
                                                    const std::string& filter) override;
};

}  // namespace tool
