// The calendar: its look for each date box, the date a click or Enter takes,
// and its close box, which takes none.
#include "rollkeep/screens/calendar_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "rollkeep/screens/testing/screen_test.h"
#include "tool_common/fixed_text.h"
#include "tool_common/qt/testing/whole_text_check.h"

namespace rollkeep {
namespace {

using namespace std::chrono;
using tool::FixedText;

// Uses LogicTest's staged installation, so each form reads the session's own catalogue.
class CalendarFormTest : public testing::LogicTest {
 protected:
  const tool::TextCatalogue& catalogue() const { return suite.session->catalogue(); }
};

// Box 0 and box 1 each get their own colour and caption. Any other index gets neither, and starts
// with nothing picked.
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

// The clicked signal is emitted directly with a date. The form takes that date, accepts, and
// hides.
TEST_F(CalendarFormTest, AClickedDayIsTakenAndClosesTheWindow) {
  CalendarForm form(catalogue(), 1, 2024y / April / 2);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("終了日の選択"));
  EXPECT_EQ(form.calendar()->selectedDate(), QDate(2024, 4, 2));
  // The calendar's range is 2000-01-01 to 2099-12-31.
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
  // The inner view is found by its Qt object name, because Return must reach the widget that holds
  // the keyboard.
  QWidget* view = enter.calendar()->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview"));
  ASSERT_NE(view, nullptr);
  QTest::keyClick(view, Qt::Key_Return);
  EXPECT_EQ(enter.logic().picked(), 2024y / April / 20);

  CalendarForm closed(catalogue(), 0, 2024y / April / 2);
  closed.show();
  // reject is the close box's path, and the logic's picked date stays nullopt.
  closed.reject();
  EXPECT_EQ(closed.logic().picked(), std::nullopt);
}

// After the calendar turned to another month (its arrows, its month menu, a
// year typed in its title), Return takes the day it frames there.
TEST_F(CalendarFormTest, ReturnTakesTheFramedDayAfterTheCalendarTurned) {
  // Reports a missing child by name through EXPECT_NE and returns null, so the failing case is
  // named in the output.
  const auto child = [](QCalendarWidget& calendar, const char* name) {
    auto* found = calendar.findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  };
  const auto view = [child](QCalendarWidget& calendar) {
    return child(calendar, "qt_calendar_calendarview");
  };
  struct Case {
    const char* how;
    std::function<void(QCalendarWidget&)> turn;  // ends with the Return that takes
    year_month_day taken;
  };
  // Every case starts on 2024-04-02. The next-month arrow gives May 2. Right then two months back
  // gives April 3, then February 3. The August menu gives August 2. Typing 2031 gives 2031-04-02.
  const Case cases[] = {
      {"the next-month arrow",
       [&](QCalendarWidget& calendar) {
         QTest::mouseClick(child(calendar, "qt_calendar_nextmonth"), Qt::LeftButton);
         QTest::keyClick(view(calendar), Qt::Key_Return);
       },
       2024y / May / 2},
      {"the previous-month arrow twice, after a day to the right",
       [&](QCalendarWidget& calendar) {
         QTest::keyClick(view(calendar), Qt::Key_Right);
         for (int i = 0; i < 2; ++i)
           QTest::mouseClick(child(calendar, "qt_calendar_prevmonth"), Qt::LeftButton);
         // The keypad Enter key takes the framed day as Return does.
         QTest::keyClick(view(calendar), Qt::Key_Enter, Qt::KeypadModifier);
       },
       2024y / February / 3},
      {"the month menu",
       [&](QCalendarWidget& calendar) {
         // The menu runs its own loop: August is chosen in it by the mouse.
         QTimer::singleShot(0, [] {
           // This timer runs inside the loop of the menu opened by the month button, so the active
           // popup is that menu.
           auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
           ASSERT_NE(menu, nullptr);
           for (QAction* month : menu->actions()) {
             if (month->text() == QStringLiteral("8月"))
               QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(month).center());
           }
         });
         // The click returns only after the menu's loop ends with August chosen, so the Return
         // that follows reaches the turned calendar.
         QTest::mouseClick(child(calendar, "qt_calendar_monthbutton"), Qt::LeftButton);
         QTest::keyClick(view(calendar), Qt::Key_Return);
       },
       2024y / August / 2},
      {"a year typed in the title",
       [&](QCalendarWidget& calendar) {
         QTest::mouseClick(child(calendar, "qt_calendar_yearbutton"), Qt::LeftButton);
         auto* year = qobject_cast<QSpinBox*>(child(calendar, "qt_calendar_yearedit"));
         ASSERT_NE(year, nullptr);
         // After the year button click, the year editor must hold the focus, or the typed keys
         // would go elsewhere.
         ASSERT_TRUE(year->hasFocus());
         year->selectAll();
         QTest::keyClicks(year, "2031");
         // Return in the year editor takes the day itself; no Return goes to the view in this
         // case.
         QTest::keyClick(year, Qt::Key_Return);
       },
       2031y / April / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    CalendarForm form(catalogue(), 0, 2024y / April / 2);
    form.show();
    // Waits until the form is exposed, so mouse clicks land on a shown widget.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    c.turn(*form.calendar());
    // Each case checks the taken date and the accepted result on a fresh form.
    EXPECT_EQ(form.logic().picked(), c.taken);
    EXPECT_EQ(form.result(), QDialog::Accepted);
  }
}

}  // namespace
}  // namespace rollkeep
