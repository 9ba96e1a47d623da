#pragma once
// A FolderPicker for tests: answers from a script and records how it was shown.

#include <deque>
#include <string>
#include <vector>

#include "tool_common/folder_picker.h"

namespace tool::testing {

class ScriptedFolderPicker : public FolderPicker {
 public:
  // The folder the next showing picks; "" cancels it. A showing without a
  // scripted answer throws std::logic_error.
  void QueueFolder(std::string folder) { script_.push_back(std::move(folder)); }

  std::string PickFolder(const std::string& title, const std::string& initialFolder) override;

  struct Showing {
    std::string title;
    std::string initialFolder;
  };
  const std::vector<Showing>& showings() const { return showings_; }

 private:
  std::deque<std::string> script_;
  std::vector<Showing> showings_;
};

}  // namespace tool::testing
