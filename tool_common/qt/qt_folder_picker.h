#pragma once
// FolderPicker on the desktop's folder dialog, over the active window.

#include "tool_common/folder_picker.h"

namespace tool {

class QtFolderPicker final : public FolderPicker {
 public:
  std::string PickFolder(const std::string& title, const std::string& initialFolder) override;
};

}  // namespace tool
