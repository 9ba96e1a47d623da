#pragma once
// A folder that fails from a step of the replacements of stored data on
// (SetReplaceStepHook), as a disk that fails in the middle of a commit: its
// entries can no longer be flushed, nor (where asked) renamed, so that a
// commit fails after its new content is in place and putting the old
// content back fails too. Its read (and write) permission is taken away for
// the scope, for root too on the thread that reaches the step
// (permission_scopes.h).
//
//   ScopedFolderStuckAtStep stuck(dir / "DATA", "swapped");
//   EXPECT_FALSE(folder.Commit());
//   stuck.Release();  // the folder as it was, then look at it

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/testing/permission_scopes.h"
#include "platform/testing/step_action.h"

namespace testing_support {

enum class StuckEntries {
  kNotFlushed,  // renames still go through
  kNeitherFlushedNorRenamed,
};

class ScopedFolderStuckAtStep {
 public:
  // alsoThen: anything else done at that step (null: nothing).
  ScopedFolderStuckAtStep(std::filesystem::path folder, std::string step,
                          StuckEntries stuck = StuckEntries::kNeitherFlushedNorRenamed,
                          std::function<void()> alsoThen = nullptr);
  ScopedFolderStuckAtStep(const ScopedFolderStuckAtStep&) = delete;
  ScopedFolderStuckAtStep& operator=(const ScopedFolderStuckAtStep&) = delete;

  // Whether the step came and the folder then failed as asked.
  bool stuck() const { return stuck_; }
  // The folder as it was again; call it on the thread that reached the step.
  void Release() { entry_.reset(); }

 private:
  std::filesystem::path folder_;
  std::string step_;
  StuckEntries entries_;
  std::function<void()> alsoThen_;
  std::optional<ScopedUnreadableEntry> entry_;
  bool stuck_ = false;
  // Last: it goes first, before the folder is given back.
  std::optional<ScopedStepAction> action_;
};

// How work ran with a folder stuck from a step on.
enum class StuckRun {
  kStuck,         // the step came and the folder failed as asked
  kNeverStuck,    // the folder could not be made to fail here
  kExchangeKept,  // the exchange of two folders could not be refused here
};

// Runs work with folder stuck from step on (ScopedFolderStuckAtStep), and,
// where twoRenames asks, as on a card that cannot exchange two folders
// (RunWithoutExchange); the folder is given back as soon as work returns.
StuckRun RunWithFolderStuck(const std::filesystem::path& folder, const std::string& step,
                            StuckEntries stuck, bool twoRenames, const std::function<void()>& work);

// Why a test skips a run that was not stuck.
const char* WhyNotStuck(StuckRun run);

}  // namespace testing_support
