#pragma once
// CalendarForm, the modal calendar of the viewer's date buttons. Its logic
// is CalendarFormLogic; the window only shows it. The calendar offers the
// days of 2000 to 2099, the years the archive can hold.

#include <QDialog>
#include <chrono>
#include <optional>

#include "rollkeep/screens/calendar_form_logic.h"

class QCalendarWidget;

namespace rollkeep {

class CalendarForm : public QDialog {
 public:
  CalendarForm(const tool::TextCatalogue& catalogue, int indexFlag,
               std::chrono::year_month_day shown, QWidget* parent = nullptr);

  // Shows the window modally: the picked date, or nullopt.
  static std::optional<std::chrono::year_month_day> Pick(const tool::TextCatalogue& catalogue,
                                                         int indexFlag,
                                                         std::chrono::year_month_day shown,
                                                         QWidget* parent);

  CalendarFormLogic& logic() { return logic_; }
  QCalendarWidget* calendar() const { return calendar_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Take(const QDate& date);
  // The day the calendar frames as current. Turning to another month (the
  // arrows, the month menu, a year typed in the title) moves the frame but
  // not the selected date, which the calendar keeps until a day is picked.
  QDate CurrentDay() const;

  CalendarFormLogic logic_;
  QCalendarWidget* calendar_;
};

}  // namespace rollkeep
