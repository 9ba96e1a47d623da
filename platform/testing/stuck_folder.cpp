#include "platform/testing/stuck_folder.h"

#include <sys/stat.h>

#include <utility>

namespace testing_support {

ScopedFolderStuckAtStep::ScopedFolderStuckAtStep(std::filesystem::path folder, std::string step,
                                                 StuckEntries entries,
                                                 std::function<void()> alsoThen)
    : folder_(std::move(folder)),
      step_(std::move(step)),
      entries_(entries),
      alsoThen_(std::move(alsoThen)) {
  action_.emplace([this](std::string_view reached) {
    if (reached != step_ || entry_)
      return;
    // Search stays, so that the entries can still be looked at.
    const mode_t removed = entries_ == StuckEntries::kNotFlushed ? 0444 : 0666;
    entry_.emplace(folder_, S_IFDIR, removed, entries_ == StuckEntries::kNotFlushed ? 0300 : 0);
    stuck_ = entry_->unreadable();
    if (alsoThen_)
      alsoThen_();
  });
}

}  // namespace testing_support
