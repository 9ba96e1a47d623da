#include "platform/testing/step_action.h"

#include <atomic>
#include <utility>

#include "platform/replacement_work.h"

namespace testing_support {

namespace {

// The action of the scope that is alive; the hook is a plain function.
std::atomic<const std::function<void(std::string_view)>*> current{nullptr};

void CallTheAction(std::string_view step) {
  if (const auto* action = current.load())
    (*action)(step);
}

}  // namespace

ScopedStepAction::ScopedStepAction(std::function<void(std::string_view step)> action)
    : action_(std::move(action)) {
  current = &action_;
  platform::SetReplaceStepHook(CallTheAction);
}

ScopedStepAction::~ScopedStepAction() {
  platform::SetReplaceStepHook(nullptr);
  current = nullptr;
}

}  // namespace testing_support
