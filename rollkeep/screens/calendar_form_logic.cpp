/*
 * Keeps the calendar window's state apart from its widget. The index chooses the title bar's
 * colour and caption, and Pick stores the date that picked later returns.
 */
#include "rollkeep/screens/calendar_form_logic.h"

namespace rollkeep {

CalendarFormLogic::CalendarFormLogic(const tool::TextCatalogue& catalogue, int indexFlag,
                                     std::chrono::year_month_day shown)
    : catalogue_(catalogue), indexFlag_(indexFlag), shown_(shown) {}

std::optional<Rgb> CalendarFormLogic::Colour() const {
  // Index 0 (start date) gets 0,192,0 and index 1 (end date) gets 0,192,192; any other index keeps
  // the widget's own look.
  if (indexFlag_ == 0)
    return Rgb{0, 192, 0};
  if (indexFlag_ == 1)
    return Rgb{0, 192, 192};
  return std::nullopt;
}

std::optional<std::string> CalendarFormLogic::Caption() const {
  if (indexFlag_ != 0 && indexFlag_ != 1)
    return std::nullopt;
  return catalogue_.Caption("Rollkeep", indexFlag_ == 0 ? "StartCalendar" : "EndCalendar");
}

void CalendarFormLogic::Pick(std::chrono::year_month_day date) {
  dateBuffer_ = date;
  isChanged_ = true;
}

// Until Pick runs, the value-initialised dateBuffer_ is never handed out: isChanged_ gates it.
std::optional<std::chrono::year_month_day> CalendarFormLogic::picked() const {
  if (!isChanged_)
    return std::nullopt;
  return dateBuffer_;
}

}  // namespace rollkeep
