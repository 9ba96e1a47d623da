/*
 * Records each calendar request, then answers it with the next queued answer in order. With no
 * answer queued, it throws after recording.
 */
#include "rollkeep/screens/testing/scripted_navigator.h"

#include <stdexcept>

namespace rollkeep::testing {

std::optional<std::chrono::year_month_day> ScriptedNavigator::PickDate(
    int index, std::chrono::year_month_day shown) {
  calendars.emplace_back(index, shown);
  if (calendar_.empty())
    throw std::logic_error("the calendar was shown without a scripted answer");
  const auto picked = calendar_.front();
  calendar_.pop_front();
  return picked;
}

}  // namespace rollkeep::testing
