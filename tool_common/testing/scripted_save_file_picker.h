#pragma once
// A SaveFilePicker for tests: answers from a script and records how it was
// shown.

#include <deque>
#include <vector>

#include "tool_common/save_file_picker.h"

namespace tool::testing {

class ScriptedSaveFilePicker : public SaveFilePicker {
 public:
  // The file the next showing picks; nullopt cancels it. A showing without
  // a scripted answer throws std::logic_error.
  void QueueFile(std::optional<std::filesystem::path> file) { script_.push_back(std::move(file)); }

  std::optional<std::filesystem::path> PickSaveFile(const std::string& title,
                                                    const std::filesystem::path& initialFile,
                                                    const std::string& filter) override;

  struct Showing {
    std::string title;
    std::filesystem::path initialFile;
    std::string filter;
  };
  const std::vector<Showing>& showings() const { return showings_; }

 private:
  std::deque<std::optional<std::filesystem::path>> script_;
  std::vector<Showing> showings_;
};

}  // namespace tool::testing
