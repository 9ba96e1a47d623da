#pragma once
// CalendarForm, the small modal window with one month calendar in which the
// user picks the start or the end date: a clicked day, or Enter on the
// calendar's current day, is taken; the close box takes none. This is the
// window's logic; the widget (calendar_form.h) only shows it.

#include <chrono>
#include <optional>
#include <string>

#include "tool_common/text_catalogue.h"

namespace rollkeep {

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

class CalendarFormLogic {
 public:
  // Load, for the box of the index (IndexFlag: 0 the start date, 1 the end
  // date), showing the date.
  CalendarFormLogic(const tool::TextCatalogue& catalogue, int indexFlag,
                    std::chrono::year_month_day shown);

  // SetCalendarDisplayText: the calendar's colour and the window's caption
  // for the box; nullopt where the look stays (another index, or no
  // catalogue text).
  std::optional<Rgb> Colour() const;
  std::optional<std::string> Caption() const;

  std::chrono::year_month_day shown() const { return shown_; }
  // DateClick, and Enter on the calendar's current day: the date is taken
  // and the window closes.
  void Pick(std::chrono::year_month_day date);

  bool isChanged() const { return isChanged_; }
  // The picked date (DateBuffer), nullopt when none was picked.
  std::optional<std::chrono::year_month_day> picked() const;

 private:
  const tool::TextCatalogue& catalogue_;
  int indexFlag_;
  std::chrono::year_month_day shown_;
  std::chrono::year_month_day dateBuffer_{};
  bool isChanged_ = false;
};

}  // namespace rollkeep
