// The calendar: its look for each date box, the date a click or Enter takes,
// and its close box, which takes none.
#include "rollkeep/screens/calendar_form.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QTest>

#include "rollkeep/screens/testing/screen_test.h"
#include "tool_common/fixed_text.h"
#include "tool_common/qt/testing/whole_text_check.h"

namespace rollkeep {
namespace {

using namespace std::chrono;
using tool::FixedText;

class CalendarFormTest : public testing::LogicTest {
 protected:
  const tool::TextCatalogue& catalogue() const { return suite.session->catalogue(); }
};

TEST_F(CalendarFormTest, TakesTheLookOfItsDateBox) {
  const CalendarFormLogic start(catalogue(), 0, 2024y / April / 2);
  EXPECT_EQ(start.Colour(), (Rgb{0, 192, 0}));
  EXPECT_EQ(start.Caption(), FixedText("開始日の選択"));
  const CalendarFormLogic end(catalogue(), 1, 2024y / April / 2);
  EXPECT_EQ(end.Colour(), (Rgb{0, 192, 192}));
  EXPECT_EQ(end.Caption(), FixedText("終了日の選択"));
  const CalendarFormLogic other(catalogue(), 2, 2024y / April / 2);
  EXPECT_EQ(other.Colour(), std::nullopt);
  EXPECT_EQ(other.Caption(), std::nullopt);
  EXPECT_EQ(other.picked(), std::nullopt);
}

TEST_F(CalendarFormTest, AClickedDayIsTakenAndClosesTheWindow) {
  CalendarForm form(catalogue(), 1, 2024y / April / 2);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("終了日の選択"));
  EXPECT_EQ(form.calendar()->selectedDate(), QDate(2024, 4, 2));
  EXPECT_EQ(form.calendar()->minimumDate(), QDate(2000, 1, 1));
  EXPECT_EQ(form.calendar()->maximumDate(), QDate(2099, 12, 31));
  EXPECT_EQ(tool::testing::ClippedTexts(form), std::vector<std::string>{});
  form.show();
  emit form.calendar()->clicked(QDate(2024, 3, 15));
  EXPECT_EQ(form.logic().picked(), 2024y / March / 15);
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_FALSE(form.isVisible());
}

TEST_F(CalendarFormTest, EnterTakesTheCurrentDayAndTheCloseBoxTakesNone) {
  CalendarForm enter(catalogue(), 0, 2024y / April / 2);
  enter.show();
  enter.calendar()->setSelectedDate(QDate(2024, 4, 20));
  QWidget* view = enter.calendar()->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview"));
  ASSERT_NE(view, nullptr);
  QTest::keyClick(view, Qt::Key_Return);
  EXPECT_EQ(enter.logic().picked(), 2024y / April / 20);

  CalendarForm closed(catalogue(), 0, 2024y / April / 2);
  closed.show();
  closed.reject();
  EXPECT_EQ(closed.logic().picked(), std::nullopt);
}

}  // namespace
}  // namespace rollkeep
