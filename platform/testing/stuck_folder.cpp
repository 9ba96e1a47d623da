/*
 * Installs a step action that, the first time the named step comes, makes the folder unreadable
 * through ScopedUnreadableEntry and runs any extra action; RunWithFolderStuck wraps this around
 * work, optionally with exchanges refused, and reports the outcome.
 */
#include "platform/testing/stuck_folder.h"

#include <sys/stat.h>

#include <utility>

#include "platform/testing/without_exchange.h"

namespace testing_support {

ScopedFolderStuckAtStep::ScopedFolderStuckAtStep(std::filesystem::path folder, std::string step,
                                                 StuckEntries entries,
                                                 std::function<void()> alsoThen)
    : folder_(std::move(folder)),
      step_(std::move(step)),
      entries_(entries),
      alsoThen_(std::move(alsoThen)) {
  action_.emplace([this](std::string_view reached) {
    // A set entry_ means the step already came, so later steps of that name change nothing.
    if (reached != step_ || entry_)
      return;
    // Search stays, so that the entries can still be looked at.
    const mode_t removed = entries_ == StuckEntries::kNotFlushed ? 0444 : 0666;
    // For a folder of 0755, kNotFlushed gives 0311, so renames still go through; the other kind
    // gives 0755 & ~0666 = 0111, search only.
    entry_.emplace(folder_, S_IFDIR, removed, entries_ == StuckEntries::kNotFlushed ? 0300 : 0);
    stuck_ = entry_->unreadable();
    if (alsoThen_)
      alsoThen_();
  });
}

StuckRun RunWithFolderStuck(const std::filesystem::path& folder, const std::string& step,
                            StuckEntries stuck, bool twoRenames,
                            const std::function<void()>& work) {
  bool stuckThen = false;
  const auto run = [&] {
    ScopedFolderStuckAtStep scope(folder, step, stuck);
    work();
    // Released before stuck() is read, so the folder is given back as soon as work returns.
    scope.Release();
    stuckThen = scope.stuck();
  };
  if (twoRenames) {
    if (!RunWithoutExchange(run))
      return StuckRun::kExchangeKept;
  } else {
    run();
  }
  return stuckThen ? StuckRun::kStuck : StuckRun::kNeverStuck;
}

const char* WhyNotStuck(StuckRun run) {
  // Every run but kExchangeKept, kStuck too, gets the second text.
  return run == StuckRun::kExchangeKept ? "the exchange of two folders cannot be refused here"
                                        : "the folder cannot be made to fail here";
}

}  // namespace testing_support
