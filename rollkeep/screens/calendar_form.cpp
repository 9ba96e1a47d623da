#include "rollkeep/screens/calendar_form.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLocale>
#include <QTableView>
#include <algorithm>

#include "rollkeep/core/journal_dates.h"
#include "tool_common/qt/cp932_qstring.h"
#include "tool_common/qt/form_fonts.h"
#include "tool_common/qt/form_geometry.h"

namespace rollkeep {

namespace {

QDate ToQDate(std::chrono::year_month_day date) {
  return QDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
               static_cast<int>(static_cast<unsigned>(date.day())));
}

std::chrono::year_month_day FromQDate(const QDate& date) {
  return std::chrono::year_month_day{std::chrono::year(date.year()),
                                     std::chrono::month(static_cast<unsigned>(date.month())),
                                     std::chrono::day(static_cast<unsigned>(date.day()))};
}

}  // namespace

CalendarForm::CalendarForm(const tool::TextCatalogue& catalogue, int indexFlag,
                           std::chrono::year_month_day shown, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      logic_(catalogue, indexFlag, shown) {
  setWindowTitle(QStringLiteral("Start Date"));
  calendar_ = new QCalendarWidget(this);
  // The month and day names of a Japanese desktop, weeks from Sunday.
  calendar_->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
  calendar_->setFirstDayOfWeek(Qt::Sunday);
  calendar_->setFont(tool::DesignFont(tool::DesignFace::kProportionalGothic, 9));
  calendar_->setMinimumDate(ToQDate(kMinDate));
  calendar_->setMaximumDate(ToQDate(kMaxDate));
  calendar_->setSelectedDate(ToQDate(shown));
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  // The design's place, or the calendar's own size where its texts need more.
  const QRect place = tool::TwipsRect(0, 0, 2910, 3120);
  calendar_->setGeometry(QRect(place.topLeft(), place.size().expandedTo(calendar_->sizeHint())));
  setFixedSize(calendar_->size());

  // SetCalendarDisplayText: the colour of the calendar's title bar.
  if (const auto colour = logic_.Colour()) {
    if (QWidget* bar =
            calendar_->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"))) {
      // The bar is drawn in its palette's highlight colour.
      QPalette palette = bar->palette();
      palette.setColor(QPalette::Highlight, QColor(colour->red, colour->green, colour->blue));
      bar->setPalette(palette);
    }
  }
  if (const auto caption = logic_.Caption())
    setWindowTitle(tool::FromCp932(*caption));

  connect(calendar_, &QCalendarWidget::clicked, this, &CalendarForm::Take);
  calendar_->installEventFilter(this);
  if (QWidget* view = calendar_->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview")))
    view->installEventFilter(this);
}

std::optional<std::chrono::year_month_day> CalendarForm::Pick(const tool::TextCatalogue& catalogue,
                                                              int indexFlag,
                                                              std::chrono::year_month_day shown,
                                                              QWidget* parent) {
  CalendarForm form(catalogue, indexFlag, shown, parent);
  form.exec();
  return form.logic().picked();
}

void CalendarForm::Take(const QDate& date) {
  logic_.Pick(FromQDate(date));
  accept();
}

QDate CalendarForm::CurrentDay() const {
  const QDate selected = calendar_->selectedDate();
  const auto* view = calendar_->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
  const QModelIndex current = view ? view->currentIndex() : QModelIndex();
  if (!current.isValid())
    return selected;
  // The cells run day by day in reading order, seven to a row (after the
  // week numbers, where they are shown); the shown month's first day is the
  // first "1" among them (the days of the month before are 22 and on).
  const QAbstractItemModel& cells = *view->model();
  const int firstDayColumn = std::max(cells.columnCount() - 7, 0);
  if (current.column() < firstDayColumn)
    return selected;
  for (int row = 0; row < cells.rowCount(); ++row) {
    for (int column = firstDayColumn; column < cells.columnCount(); ++column) {
      if (cells.index(row, column).data().toString() != QLatin1String("1"))
        continue;
      const QDate first(calendar_->yearShown(), calendar_->monthShown(), 1);
      const QDate day = first.addDays(7 * (current.row() - row) + (current.column() - column));
      return day.isValid() ? std::clamp(day, calendar_->minimumDate(), calendar_->maximumDate())
                           : selected;
    }
  }
  return selected;
}

bool CalendarForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Return in the title's year box reaches here after the calendar has
      // turned to the typed year.
      Take(CurrentDay());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void CalendarForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  tool::CenterForm(*this);
}

}  // namespace rollkeep
