#pragma once
// The desktop's folder picker, through which the user names a folder (the
// sales tool's export folder). Windows get a Qt picker; tests a scripted one,
// so that no test waits on a modal window. Texts are code page 932.

#include <string>

namespace tool {

class FolderPicker {
 public:
  virtual ~FolderPicker() = default;
  // BrowseForFolder: shows the picker under the title with initialFolder
  // chosen. The folder picked, without a trailing separator; "" when the user
  // cancelled or picked something that is no file-system folder.
  virtual std::string PickFolder(const std::string& title, const std::string& initialFolder) = 0;
};

}  // namespace tool
