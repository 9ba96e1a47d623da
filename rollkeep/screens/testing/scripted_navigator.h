#pragma once
// A Navigator for the logic tests: records hand-overs, the end and the
// window's enabling, and answers the calendar from a script.

#include <chrono>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "rollkeep/screens/navigator.h"

namespace rollkeep::testing {

class ScriptedNavigator : public Navigator {
 public:
  using Navigator::Navigator;

  // The calendar's next answer: the picked date, or nullopt for its close
  // box. A showing without a scripted answer throws std::logic_error.
  void QueueCalendar(std::optional<std::chrono::year_month_day> picked) {
    calendar_.push_back(picked);
  }

  void HandOver(MainWindow next) override { handOvers.push_back(next); }
  void End() override { ++ends; }
  void SetWindowEnabled(bool enabled) override { enabledChanges.push_back(enabled); }
  std::optional<std::chrono::year_month_day> PickDate(int index,
                                                      std::chrono::year_month_day shown) override;

  std::vector<MainWindow> handOvers;
  int ends = 0;
  std::vector<bool> enabledChanges;
  // Each calendar shown: the box's index and the date it showed.
  std::vector<std::pair<int, std::chrono::year_month_day>> calendars;

 private:
  std::deque<std::optional<std::chrono::year_month_day>> calendar_;
};

}  // namespace rollkeep::testing
