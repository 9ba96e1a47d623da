// A window cut to the smallest screen: 800 x 600 pixels shown at 1.5 times
// the size (this program's environment), 533 x 400 of room. The client area
// scrolls to the control that takes the focus nearest its start, so that
// the labels left of it and the headings above come into view with it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "tool_common/qt/focus_shown.h"
#include "tool_common/qt/main_form.h"
#include "tool_common/qt/testing/idle_host.h"
#include "tool_common/qt/testing/keys.h"
#include "tool_common/qt/testing/shown_in_window.h"
#include "tool_common/qt/window_placement.h"

namespace tool {
namespace {

// A record editor as the tools design them, larger than the screen: a
// heading, labelled fields down the left, buttons under a column heading
// at the right, a read-only page larger than the room between them, and a
// picture at the top right above the button that brings it along.
class DesignedEditor : public MainForm {
 public:
  explicit DesignedEditor(MainFormHost& host)
      : MainForm(host),
        heading(Text(QStringLiteral("部門の設定"), {16, 8})),
        codeLabel(Text(QStringLiteral("コード"), {16, 52})),
        code(Field({110, 48})),
        nameLabel(Text(QStringLiteral("部門名称"), {16, 92})),
        name(Field({110, 88})),
        lastLabel(Text(QStringLiteral("課税区分"), {16, 744})),
        last(Field({110, 740})),
        page(new QPlainTextEdit(client())),
        buttonsHeading(Text(QStringLiteral("操作"), {920, 150})),
        save(Button(QStringLiteral("登録"), {920, 180})),
        back(Button(QStringLiteral("戻る"), {920, 740})),
        picture(new QLabel(client())),
        view(Button(QStringLiteral("拡大"), {720, 330})) {
    page->setReadOnly(true);
    page->setPlainText(QStringLiteral("ジャーナル\n").repeated(60));
    page->setGeometry(290, 48, 600, 620);
    // Out of the Tab order, so that it does not stand between the fields
    // and the buttons.
    page->setFocusPolicy(Qt::ClickFocus);
    QPixmap logo(300, 200);
    logo.fill(Qt::darkBlue);
    picture->setPixmap(logo);
    picture->setGeometry(700, 8, 300, 200);
    BringAlongIntoView(*view, *picture);
    FitClient(QSize(1040, 800));
  }

  QLabel* heading;
  QLabel* codeLabel;
  QLineEdit* code;
  QLabel* nameLabel;
  QLineEdit* name;
  QLabel* lastLabel;
  QLineEdit* last;
  QPlainTextEdit* page;
  QLabel* buttonsHeading;
  QPushButton* save;
  QPushButton* back;
  QLabel* picture;
  QPushButton* view;

 private:
  QLabel* Text(const QString& text, QPoint place) {
    auto* label = new QLabel(text, client());
    label->move(place);
    label->adjustSize();
    return label;
  }
  QLineEdit* Field(QPoint place) {
    auto* field = new QLineEdit(client());
    field->setGeometry(QRect(place, QSize(120, 26)));
    return field;
  }
  QPushButton* Button(const QString& caption, QPoint place) {
    auto* button = new QPushButton(caption, client());
    button->setGeometry(QRect(place, QSize(90, 30)));
    return button;
  }
};

class SmallestScreenTest : public ::testing::Test {
 protected:
  SmallestScreenTest() {
    editor_.show();
    opened_ = testing::MakeActive(editor_);
  }

  QScrollArea* Area() const { return qobject_cast<QScrollArea*>(editor_.centralWidget()); }

  // Whether the whole widget shows.
  bool Shown(const QWidget& widget) const {
    return testing::ShownRoom(editor_).contains(
        QRect(widget.mapTo(&editor_, QPoint(0, 0)), widget.size()));
  }

  // The area scrolled to its end (right, bottom), as a control there left
  // it.
  void ScrollToEnd() const {
    for (QScrollBar* bar : {Area()->horizontalScrollBar(), Area()->verticalScrollBar()})
      bar->setValue(bar->maximum());
  }

  testing::IdleHost host_;
  DesignedEditor editor_{host_};
  bool opened_ = false;
};

TEST_F(SmallestScreenTest, TheScreenIsThe800By600OneAtOneAndAHalf) {
  EXPECT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(533, 400));
}

// Tab to each control, from the area scrolled to its far end: the control
// shows whole, and with it what lies left of it and above it as far as the
// room holds, its label and the heading over it.
TEST_F(SmallestScreenTest, TheFocusBringsTheLabelsLeftOfItAndTheHeadingsAboveItIntoView) {
  ASSERT_TRUE(opened_);
  ASSERT_TRUE(Area()) << "cut to the screen";
  struct Case {
    const char* what;
    QWidget* focused;
    std::vector<QWidget*> shown;
  };
  const Case cases[] = {
      {"the first field", editor_.code, {editor_.heading, editor_.codeLabel}},
      {"the second field", editor_.name, {editor_.heading, editor_.nameLabel, editor_.codeLabel}},
      {"the lowest field", editor_.last, {editor_.lastLabel}},
      {"the first button", editor_.save, {editor_.buttonsHeading}},
      {"a button that brings a picture along", editor_.view, {editor_.picture}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    editor_.back->setFocus(Qt::TabFocusReason);
    ScrollToEnd();
    ASSERT_TRUE(testing::TabTo(*c.focused));
    EXPECT_TRUE(Shown(*c.focused));
    for (const QWidget* text : c.shown) {
      const auto* label = qobject_cast<const QLabel*>(text);
      EXPECT_TRUE(Shown(*text)) << (label ? label->text().toStdString() : "the picture");
    }
  }
}

// A read-only page larger than the room, focused, shows from its start as
// much as the room holds, and its end once its own scrolling reaches it:
// its first lines and its last can be read by the keyboard.
TEST_F(SmallestScreenTest, AFocusedPageLargerThanTheRoomShowsFromItsStart) {
  ASSERT_TRUE(opened_);
  ASSERT_TRUE(Area()) << "cut to the screen";
  QPlainTextEdit& page = *editor_.page;
  ASSERT_GT(page.width(), testing::ShownRoom(editor_).width());
  ASSERT_GT(page.height(), testing::ShownRoom(editor_).height());
  ScrollToEnd();
  page.setFocus(Qt::TabFocusReason);
  // From its start, with the ring that shows the focus round it.
  const QRect place(page.mapTo(&editor_, QPoint(0, 0)), page.size());
  const QPoint ring(kFocusRingWidth, kFocusRingWidth);
  EXPECT_EQ(place.topLeft(), testing::ShownRoom(editor_).topLeft() + ring);
  EXPECT_EQ(testing::ShownRoom(editor_).bottomRight(),
            (place & testing::ShownRoom(editor_)).bottomRight());

  // Its own scrolling at its end (End in a page that is only read) shows
  // its end, its last lines; back at its start, its start.
  ASSERT_TRUE(testing::TypeKey(Qt::Key_End));
  ASSERT_EQ(page.verticalScrollBar()->value(), page.verticalScrollBar()->maximum());
  const QRect atEnd(page.mapTo(&editor_, QPoint(0, 0)), page.size());
  EXPECT_EQ(atEnd.bottom() + kFocusRingWidth, testing::ShownRoom(editor_).bottom());
  EXPECT_EQ(atEnd.left() - kFocusRingWidth, testing::ShownRoom(editor_).left())
      << "across, it stays";
  ASSERT_TRUE(testing::TypeKey(Qt::Key_Home));
  ASSERT_EQ(page.verticalScrollBar()->value(), 0);
  const QRect atStart(page.mapTo(&editor_, QPoint(0, 0)), page.size());
  EXPECT_EQ(atStart.topLeft(), testing::ShownRoom(editor_).topLeft() + ring);
}

// A click leaves the area where it stands when the control shows whole, so
// that the control stays under the pointer; one cut by the area's edge
// scrolls into view as little as it takes.
TEST_F(SmallestScreenTest, AClickScrollsOnlyAsFarAsItTakes) {
  ASSERT_TRUE(opened_);
  ASSERT_TRUE(Area()) << "cut to the screen";
  QScrollBar& across = *Area()->horizontalScrollBar();
  QScrollBar& down = *Area()->verticalScrollBar();
  editor_.save->setFocus(Qt::TabFocusReason);
  across.setValue(60);
  down.setValue(20);
  ASSERT_TRUE(Shown(*editor_.name));
  QTest::mouseClick(editor_.name, Qt::LeftButton, {}, QPoint(8, 8));
  ASSERT_EQ(QApplication::focusWidget(), editor_.name);
  EXPECT_EQ(across.value(), 60);
  EXPECT_EQ(down.value(), 20);

  // The first field cut by the area's left edge, its left quarter out of
  // view.
  across.setValue(editor_.code->x() + editor_.code->width() / 4);
  QTest::mouseClick(editor_.code, Qt::LeftButton, {}, QPoint(editor_.code->width() - 8, 8));
  ASSERT_EQ(QApplication::focusWidget(), editor_.code);
  EXPECT_EQ(across.value(), editor_.code->x() - kFocusRingWidth);
  EXPECT_EQ(down.value(), 20);
}

// Home and End, where the focused control leaves them (a button), show the
// area's start and its end, for what no control brings into view; where
// the control takes them (a field), they move its cursor alone.
TEST_F(SmallestScreenTest, HomeAndEndTheControlLeavesShowTheAreasStartAndEnd) {
  ASSERT_TRUE(opened_);
  ASSERT_TRUE(Area()) << "cut to the screen";
  QScrollBar& across = *Area()->horizontalScrollBar();
  QScrollBar& down = *Area()->verticalScrollBar();
  ASSERT_TRUE(testing::TabTo(*editor_.save));
  ASSERT_FALSE(Shown(*editor_.heading));
  ASSERT_TRUE(testing::TypeKey(Qt::Key_Home));
  EXPECT_EQ(across.value(), 0);
  EXPECT_EQ(down.value(), 0);
  EXPECT_TRUE(Shown(*editor_.heading));
  ASSERT_TRUE(testing::TypeKey(Qt::Key_End));
  EXPECT_EQ(across.value(), across.maximum());
  EXPECT_EQ(down.value(), down.maximum());
  EXPECT_EQ(QApplication::focusWidget(), editor_.save) << "the focus stays";

  ASSERT_TRUE(testing::TabTo(*editor_.name));
  editor_.name->setText(QStringLiteral("食品"));
  editor_.name->setCursorPosition(0);
  const int shownAcross = across.value();
  const int shownDown = down.value();
  ASSERT_TRUE(testing::TypeKey(Qt::Key_End));
  EXPECT_EQ(editor_.name->cursorPosition(), 2);
  EXPECT_EQ(across.value(), shownAcross);
  EXPECT_EQ(down.value(), shownDown);
}

}  // namespace
}  // namespace tool
