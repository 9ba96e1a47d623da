#pragma once
// Something done at the steps of the replacements of stored data
// (SetReplaceStepHook) for one scope, in this process and on any of its
// threads: a test pulls a card, or takes a folder away, at the moment the
// step names. One scope at a time.
//
//   ScopedStepAction pull([&](std::string_view step) {
//     if (step == "old set aside") slot.Pull();
//   });

#include <functional>
#include <string_view>

namespace testing_support {

class ScopedStepAction {
 public:
  explicit ScopedStepAction(std::function<void(std::string_view step)> action);
  // The hook removed.
  ~ScopedStepAction();
  ScopedStepAction(const ScopedStepAction&) = delete;
  ScopedStepAction& operator=(const ScopedStepAction&) = delete;

 private:
  std::function<void(std::string_view step)> action_;
};

}  // namespace testing_support
