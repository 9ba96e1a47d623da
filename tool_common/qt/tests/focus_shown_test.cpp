// The focus is drawn wherever it is, from the moment a window shows: on a
// button, a box and a text box without a Tab first, on lists and grids
// whether or not they have a current entry, on a text view that is only
// read (no cursor shows there), and in a window shown again.
#include "tool_common/qt/focus_shown.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "tool_common/qt/testing/focus_drawn.h"
#include "tool_common/qt/testing/keys.h"

namespace tool {
namespace {

using tool::testing::FocusDrawn;

QListWidget* List(QWidget* parent, int current) {
  auto* list = new QListWidget(parent);
  list->addItems({QStringLiteral("ＰＬＵの設定"), QStringLiteral("部門の設定")});
  list->setCurrentRow(current);
  return list;
}

QTableWidget* Grid(QWidget* parent) {
  auto* grid = new QTableWidget(3, 2, parent);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 2; ++column)
      grid->setItem(row, column, new QTableWidgetItem(QString::number(row * 10 + column)));
  }
  grid->setCurrentCell(1, 0);
  return grid;
}

// A page of text that can only be read, as the journal shows it.
QPlainTextEdit* ReadOnlyText(QWidget* parent) {
  auto* text =
      new QPlainTextEdit(QStringLiteral("いらっしゃいませ\n小計    ￥305\n合計    ￥329"), parent);
  text->setReadOnly(true);
  return text;
}

// A window with the control at (20, 20), a list, a grid or a text view 160 x
// 120 pixels and another control at the size it asks for, and a button
// beside it.
struct Window {
  explicit Window(const std::function<QWidget*(QWidget*)>& make)
      : control(make(&window)), other(new QPushButton(QStringLiteral("戻る"), &window)) {
    const bool view = qobject_cast<QAbstractScrollArea*>(control) != nullptr;
    control->setGeometry(QRect(QPoint(20, 20), view ? QSize(160, 120) : control->sizeHint()));
    other->setGeometry(200, 20, 80, 30);
    window.resize(300, 180);
  }

  bool Show() {
    window.show();
    return tool::testing::MakeActive(window);
  }

  QWidget window;
  QWidget* control;
  QPushButton* other;
};

TEST(FocusShown, EveryControlShowsTheFocusFromTheWindowsShowingAndWhenShownAgain) {
  ShowTheFocusAlways();
  struct Case {
    const char* what;
    std::function<QWidget*(QWidget*)> make;
  };
  const Case cases[] = {
      {"a push button", [](QWidget* p) { return new QPushButton(QStringLiteral("全項目"), p); }},
      {"a check box", [](QWidget* p) { return new QCheckBox(QStringLiteral("縦書き"), p); }},
      {"a text box", [](QWidget* p) { return new QLineEdit(QStringLiteral("2024/03/30"), p); }},
      {"a list without a current entry", [](QWidget* p) { return List(p, -1); }},
      {"a list with its current entry chosen", [](QWidget* p) { return List(p, 1); }},
      {"a grid with its current row chosen", [](QWidget* p) { return Grid(p); }},
      {"a text view only read", [](QWidget* p) { return ReadOnlyText(p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window w(c.make);
    w.control->setFocus();
    ASSERT_TRUE(w.Show());
    ASSERT_TRUE(w.control->hasFocus());
    EXPECT_TRUE(FocusDrawn(*w.control)) << "as the window shows";

    // The mouse takes the focus elsewhere; the window hides behind another
    // and comes back with the focus where it was.
    QTest::mouseClick(w.other, Qt::LeftButton);
    w.control->setFocus(Qt::OtherFocusReason);
    w.window.hide();
    ASSERT_TRUE(w.Show());
    ASSERT_TRUE(w.control->hasFocus());
    EXPECT_TRUE(FocusDrawn(*w.control)) << "as the window shows again";
  }
}

// The ring round a list stays round it as it moves and grows, and goes with
// the focus and with the list.
TEST(FocusShown, TheRingFollowsTheListAndTheFocus) {
  ShowTheFocusAlways();
  Window w([](QWidget* p) { return List(p, 0); });
  w.control->setFocus();
  ASSERT_TRUE(w.Show());
  w.control->setGeometry(30, 40, 120, 100);
  EXPECT_TRUE(FocusDrawn(*w.control)) << "moved and resized";

  const auto ringShown = [&w] {
    const QRect around = w.control->geometry().adjusted(-1, -1, 1, 1);
    const QImage picture = w.window.grab(around).toImage();
    // The pixel just left of the list's middle, outside its edge.
    return picture.pixelColor(0, picture.height() / 2) ==
           w.control->palette().color(QPalette::Active, QPalette::Highlight);
  };
  EXPECT_TRUE(ringShown());
  w.other->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(ringShown()) << "the focus went on";
  w.control->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(ringShown());
  w.control->hide();
  EXPECT_FALSE(ringShown()) << "the list hidden";
}

}  // namespace
}  // namespace tool
